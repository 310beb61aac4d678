#pragma once

#include <QSize>
#include <array>
#include <functional>
#include <optional>

class QMenu;
class QWidget;

namespace lumetra {

class UserDialogs;

// The text sizes a student can choose, as factors of the documented sizes.
inline constexpr std::array<double, 4> TextSizeSteps{1.0, 1.25, 1.5, 2.0};
inline constexpr double SmallestTextScale = 1.0;
inline constexpr double LargestTextScale = 2.0;

// Sets the text size of the run (kept to 100 % .. 200 %) and grows the application's type with it.
// Once, before the first window is made.
void SetTextScale(double factor);

// The text size that suits a screen: the largest step at which the problem windows, laid out at
// that size (`windowsAt100` is their room at 100 %), take no more than two thirds of the available
// width and three quarters of its height; never below 100 %.
double DefaultTextScale(QSize available, QSize windowsAt100);

// The largest step at which the problem windows (`windowsAt100` at 100 %) fit the available
// area whole; never below 100 %.
double LargestFittingTextScale(QSize available, QSize windowsAt100);

// The text size of a run: the command line's for this run, else the one the student chose as far
// as the screen has room for it (a size chosen on a larger screen gives way to the largest that
// fits), else the screen's.
double StartTextScale(std::optional<double> commandLine, std::optional<double> remembered,
                      double screenDefault, double largestFitting = LargestTextScale);

// Reads a text size given as a factor ("1.5") or a percentage ("150%"); nothing when the text is
// not a size from 100 % to 200 %.
std::optional<double> ReadTextScale(const QString& text);

// The "Text Size" submenu of a Program menu: one checked item per step. Choosing one remembers
// it; it is used from the next start, since the open windows are laid out for this run's size.
// A step above what `largestFitting` gives (asked each time the menu opens, for the screen the
// frame is on) is greyed, with a tip that says why.
QMenu* AddTextSizeMenu(QMenu* program, UserDialogs& dialogs, std::function<double()> largestFitting);

}  // namespace lumetra
