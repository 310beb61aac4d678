#pragma once

#include <QSize>

class QLabel;

namespace lumetra {

// The documented places of labels were measured for a narrower font than the one this system
// draws with. A label whose text would not fit its box first takes more room, up to `room`
// (wider, then taller), and only then a smaller size, so no text is ever cut off.
void FitLabel(QLabel* label, QSize room, qreal smallestPoints = 7.5);

}  // namespace lumetra
