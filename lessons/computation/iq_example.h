#pragma once

#include <array>

#include "widgets/drawing/formula_drawing.h"

namespace lumetra {

class DrawingSurface;

// The example of the z-score and percentile tutors: an IQ of 130 on the IQ scale (mean 100,
// SD 15), two standard deviations above the mean.

// The data labels: score, mean, SD.
inline constexpr std::array<const char*, 3> IQ130Data{"Score : 130", "Mean :  100", "SD :  15"};
// The caption over the graph.
inline constexpr const char* IQ130GraphCaption = "The graph  for this problem is illustrated as follows:";
inline constexpr const char* IQ130WorkedWords = "z = (130 - 100) / 15 = 2";

// z = (X − X̄) / SD
FormulaTerm ZScoreFormula();
// z = (130 − 100) / 15 = 2
FormulaTerm IQ130Worked();
// The curve with the share below z = 2 in green and the share above it in red, on a clean
// picture: a second round through the tutor draws it again without printing over the first.
void DrawIQ130Curve(DrawingSurface& picture);

}  // namespace lumetra
