#pragma once

#include <QString>
#include <array>

#include "widgets/drawing/formula_drawing.h"

namespace lumetra {

class DrawingSurface;

// The example of the z-score and percentile tutors: an IQ of 130 on the IQ scale (mean 100,
// SD 15), two standard deviations above the mean.

// The data labels: score, mean, SD.
std::array<QString, 3> IQ130Data();
// The caption over the graph.
QString IQ130GraphCaption();
// The worked z-score, as a screen reader reads it.
QString IQ130WorkedWords();

// z = (X − X̄) / SD
FormulaTerm ZScoreFormula();
// z = (130 − 100) / 15 = 2
FormulaTerm IQ130Worked();
// The curve with the share below z = 2 in green and the share above it in red, on a clean
// picture: a second round through the tutor draws it again without printing over the first.
void DrawIQ130Curve(DrawingSurface& picture);

}  // namespace lumetra
