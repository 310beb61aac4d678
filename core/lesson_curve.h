#pragma once

#include <cmath>

namespace lumetra {

// The constants with which every lesson and demonstration draws the normal density. The drawings
// use exactly these values, not full-precision pi and e.
constexpr double LessonPi = 3.14;
constexpr double LessonE = 2.718;

// The height of the normal density with this mean and standard deviation at z, as the lessons
// draw it. A standard deviation of 0 or less is drawn as 1.
inline double LessonDensity(double z, double mean = 0.0, double sd = 1.0) {
  if (!(sd > 0.0)) sd = 1.0;
  const double deviation = std::fabs(z - mean);
  return 1.0 / (sd * std::sqrt(2.0 * LessonPi)) *
         std::pow(LessonE, -(deviation * deviation) / (2.0 * sd * sd));
}

}  // namespace lumetra
