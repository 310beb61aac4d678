#pragma once

#include <cstdint>
#include <functional>

class QWidget;

namespace lumetra {

// The system's monotonic clock in nanoseconds: the same clock in every process, so a program
// that starts this one can compare its own reading with one printed here.
std::int64_t MonotonicNanoseconds();

// Ends the run right after the first window has been painted, having printed
// "first-paint <MonotonicNanoseconds()>" on standard output. For measuring start-up from outside;
// the bare Qt program of the benchmarks does the same, so both are timed alike.
void ExitAfterFirstPaint();

// Runs then once the window has been painted for the first time, on the next turn of the event
// loop: for start-up work that the first picture need not wait for. Nothing runs when the window
// goes before it is painted.
void AfterFirstPaint(QWidget& window, std::function<void()> then);

}  // namespace lumetra
