#pragma once

#include <QColor>

namespace lumetra {

// Text colours that keep the windows' scheme and stand out from their faces as accessibility
// rules ask (WCAG 2.1 AA: 4.5:1, 3:1 for large type).

// Red text on white: 5.9:1, where pure red gave 4.0:1.
inline const QColor ReadableRed{204, 0, 0};
// The lessons' red titles, 18-point bold, lightened to stand out from their teal: 3.2:1, where
// pure red gave 1.2:1.
inline const QColor TitleRed{255, 204, 204};

}  // namespace lumetra
