// How long a class's worksheets take: thirty students, five problems each, every student's
// numbers drawn and solved by the tutor, the sheets and the key drawn into a PDF on the disk.
// The teacher waits for it, so it must stay within a second.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "core/normal_table.h"
#include "core/problem_bank.h"
#include "core/tutor_state.h"
#include "teacher/worksheet_file.h"
#include "tutor/worksheet.h"
#include "widgets/drawing/program_art.h"

namespace {

void WriteClassWorksheet(benchmark::State& run) {
  static lumetra::TutorState state;
  lumetra::InitProblemBank(state);
  lumetra::InitNormalTable(state);
  lumetra::WorksheetChoice choice{{17, 25, 28, 3, 21}, {}, 2027, "Quiz", "3 January 2027"};
  for (int i = 1; i <= 30; ++i) choice.Students.push_back("Student " + std::to_string(i));
  QTemporaryDir folder;
  const QString path = folder.filePath("class.pdf");
  for (auto _ : run) {
    const lumetra::WorksheetPlan plan = lumetra::PlanWorksheet(state, choice);
    const lumetra::WorksheetOutcome written = lumetra::SaveWorksheetPdf(state, plan, path);
    if (!written.Ok) run.SkipWithError(written.Message.toStdString().c_str());
  }
}
BENCHMARK(WriteClassWorksheet)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  lumetra::NameTheProgramsFace();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
