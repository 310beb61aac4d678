#pragma once

#include <QFont>
#include <QSize>
#include <functional>

class QFontMetrics;
class QLabel;

namespace lumetra {

// The documented places of labels were measured for a narrower font than the one this system
// draws with. A label whose text would not fit its box first takes more room, up to `room`
// (wider, then taller), and only then a smaller size, so no text is ever cut off.
void FitLabel(QLabel* label, QSize room, qreal smallestPoints = 7.5);

// The font, made smaller in small steps down to smallestPoints, until what it sets is no wider
// than room pixels; width measures the text in a font's metrics.
QFont FittedFont(QFont font, const std::function<int(const QFontMetrics&)>& width, int room,
                 qreal smallestPoints = 6.5);

}  // namespace lumetra
