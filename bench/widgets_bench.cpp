// The drawing the windows do when they open: the z-table tool fills its list of 300 rows, and a
// lesson draws the normal curve as 161 filled strips on its drawing surface.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>

#include "core/lesson_curve.h"
#include "core/normal_table.h"
#include "core/tutor_state.h"
#include "tests/support/silent_ports.h"
#include "tool_engines/ztable_lookup.h"
#include "widgets/controls/twips.h"
#include "widgets/drawing/drawing_surface.h"

namespace {

lumetra::TutorState& TableState() {
  static lumetra::TutorState state;
  static bool loaded = false;
  if (!loaded) {
    lumetra::InitNormalTable(state);
    loaded = true;
  }
  return state;
}

// The rows of the z-table tool's list, computed from the normal table.
void ComputeZTableRows(benchmark::State& run) {
  lumetra::testing::SilentDialogs dialogs;
  for (auto _ : run) benchmark::DoNotOptimize(lumetra::ZTableRows(TableState(), dialogs));
}
BENCHMARK(ComputeZTableRows)->Unit(benchmark::kMicrosecond);

// The list filled as the tool does when it opens: the table built, the rows computed and added.
void FillZTableList(benchmark::State& run) {
  lumetra::testing::SilentDialogs dialogs;
  lumetra::TutorState state;
  for (auto _ : run) {
    QListWidget list;
    lumetra::InitNormalTable(state);
    for (const std::string& row : lumetra::ZTableRows(state, dialogs)) {
      list.addItem(QString::fromStdString(row));
    }
    benchmark::DoNotOptimize(list.count());
  }
}
BENCHMARK(FillZTableList)->Unit(benchmark::kMicrosecond);

// The lessons' normal curve from z = -4 to 4: strips 0.05 wide, each a filled box from the axis
// up to the density, in the units of the curve frame (a tenth of the width, an eighth of the height).
void DrawNormalStrips(lumetra::DrawingSurface& surface, const QColor& colour) {
  const double unitX = surface.ScaleWidth() / 10;
  const double unitY = surface.ScaleHeight() / 8;
  surface.SetFillStyle(lumetra::DrawingSurface::FillStyle::Solid);
  surface.SetForeColor(colour);
  surface.SetFillColor(colour);
  constexpr double Step = 0.05;
  for (int i = 0; i <= 160; ++i) {
    const double z = -4 + i * Step;
    const double d = lumetra::LessonDensity(z);
    surface.Box((5 + z) * unitX, (5 - 10 * d) * unitY, (5 + z + Step) * unitX, 5 * unitY);
  }
}

// A lesson's picture box: cleared, then the red curve drawn.
void DrawNormalCurve(benchmark::State& run) {
  lumetra::DrawingSurface surface;
  surface.ResizeArea(lumetra::TwipsSize(4095, 3855));
  for (auto _ : run) {
    surface.Clear();
    DrawNormalStrips(surface, Qt::red);
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
}
BENCHMARK(DrawNormalCurve)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
