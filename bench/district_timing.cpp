// Times what a teacher and a student wait for when the record file is a district's: 10 000,
// 100 000 and 1 000 000 records made in a scratch folder. For each size: the greeting's last
// "Next" to the workspace painted (the real program, started as a whole process with --records),
// and in a child process of its own for each file, so that its peak memory is the windows' own:
// a menu click to the first paint of the users' report, the class view and My Progress, a click
// on the report's last name, the class view's first sort by name and by a skill, and the export.
// The child's peak memory (the report and the class view over it, sorted by name, among its
// steps) is given above that of the same child with an empty file.
//
//   district_timing <lumetra>                          the table, one row per figure and size
//   district_timing --windows <record file> <label>    the child: one file's window figures
//
// Prints one row per figure, tab-separated: key/size, median, unit, spread.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QListView>
#include <QTableView>

#include "app/window_hub.h"
#include "bench/child_process.h"
#include "bench/first_paint_watch.h"
#include "core/shared_state.h"
#include "core/sign_in_answers.h"
#include "core/tutor_state.h"
#include "core/user_record.h"
#include "teacher/class_export.h"
#include "teacher/classview.h"
#include "teacher/report.h"
#include "tests/support/record_bytes.h"
#include "tests/support/temporary_folder.h"
#include "workspace/generic.h"
#include "workspace/mdiform1.h"

namespace {

using lumetra::bench::Quantile;

constexpr int Repeats = 7;

void Row(const std::string& key, const std::vector<double>& values, const char* unit) {
  std::printf("%s\t%.3f\t%s\tquartiles %.1f..%.1f\n", key.c_str(), Quantile(values, 0.5), unit,
              Quantile(values, 0.25), Quantile(values, 0.75));
  std::fflush(stdout);
}

// ---- The district's file ----

// A name as a school's file holds them, in no order: two syllable-made words from a fixed
// pseudo-random sequence, so every run has the same file.
class Names {
 public:
  std::string Next() {
    static const char* const syllables[] = {"ka", "mi", "to", "ra", "ne", "so", "lu", "vi", "da", "ce",
                                            "jo", "an", "el", "or", "ip", "us", "be", "fa", "go", "hu"};
    std::string name;
    for (int word = 0; word < 2; ++word) {
      const int length = 2 + static_cast<int>(Draw() % 3);
      for (int i = 0; i < length; ++i) name += syllables[Draw() % 20];
      name[word == 0 ? 0 : name.size() - static_cast<std::size_t>(2 * length)] -= 'a' - 'A';
      if (word == 0) name += ' ';
    }
    return name.substr(0, 20);
  }
  std::uint32_t Draw() { return state_ = state_ * 1664525u + 1013904223u, state_ >> 8; }

 private:
  std::uint32_t state_ = 12345;
};

// count records of students and a few teachers, with their sign-in answers, and one damaged record
// in ten thousand.
void WriteDistrict(const std::string& path, int count) {
  std::ofstream records(path, std::ios::binary);
  std::ofstream answers(lumetra::SignInAnswersPath(path), std::ios::binary);
  Names names;
  for (int n = 1; n <= count; ++n) {
    const std::string name = names.Next();
    std::array<int, 11> statuses{};
    for (int& status : statuses) status = static_cast<int>(names.Draw() % 5);
    if (n % 10'000 == 0) statuses[0] = 32767;
    const std::string bytes = lumetra::testing::RecordBytes(name, "09-01-2026", statuses);
    records << bytes;
    const int mode = n % 500 == 0 ? lumetra::TeacherMode : lumetra::StudentMode;
    const lumetra::SignInLine line = lumetra::MakeSignInLine(std::string_view(bytes).substr(0, 20), mode, n % 2 ? "yes" : "no");
    answers.write(reinterpret_cast<const char*>(line.data()), line.size());
  }
}

// ---- The child: one file's windows ----

void Settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

double Milliseconds(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

// A teacher signed in on the file, the workspace open.
struct TeacherRun {
  explicit TeacherRun(const std::string& file) {
    state.UserName = "Teacher Tom";
    state.UserMode = lumetra::TeacherMode;
    state.InClass = "no";
    state.TodayDate = "09-01-2026";
    state.RecordPath = file;
    frame.show();
    hub.OpenProblemWindows();
    Settle();
    generic = frame.findChild<lumetra::Generic*>();
  }

  // The menu item of the workspace to the first paint of the window it opens (closed then).
  std::vector<double> MenuToPaint(const char* item) {
    QAction* action = generic->findChild<QAction*>(item);
    std::vector<double> times;
    for (int i = 0; i < Repeats; ++i) {
      lumetra::FirstPaintWatch watch(frame, [](QWidget&) { return true; });
      action->trigger();
      times.push_back(watch.WaitMilliseconds());
      Settle();
    }
    return times;
  }

  lumetra::TutorState state;
  lumetra::WindowHub hub{state};
  lumetra::MDIForm1& frame = hub.Frame();
  lumetra::Generic* generic = nullptr;
};

// A click on one of the last names of the report, to the record shown and painted.
std::vector<double> NameClicks(TeacherRun& run) {
  lumetra::Report report(run.hub);
  report.show();
  Settle();
  QAbstractItemModel* names = report.StudentList->model();
  std::vector<double> times;
  for (int i = 0; i < Repeats && names->rowCount() > 0; ++i) {
    const QModelIndex name = names->index(std::max(0, names->rowCount() - 1 - i), 0);
    QElapsedTimer clock;
    clock.start();
    report.StudentList->setCurrentIndex(name);
    report.repaint();
    times.push_back(Milliseconds(clock));
  }
  return times;
}

// The first click on a heading of a newly opened class view, to the table painted again.
std::vector<double> FirstSorts(TeacherRun& run, int column) {
  std::vector<double> times;
  for (int i = 0; i < Repeats; ++i) {
    lumetra::ClassView view(run.hub);
    view.show();
    Settle();
    QElapsedTimer clock;
    clock.start();
    view.ClassTable->horizontalHeader()->setSortIndicator(column, i % 2 ? Qt::DescendingOrder : Qt::AscendingOrder);
    view.ClassTable->viewport()->repaint();
    times.push_back(Milliseconds(clock));
  }
  return times;
}

std::vector<double> Exports(TeacherRun& run, const std::string& file) {
  std::vector<double> times;
  const QString target = QString::fromStdString(file + ".csv");
  for (int i = 0; i < Repeats; ++i) {
    QElapsedTimer clock;
    clock.start();
    if (!lumetra::ExportClass(run.hub, target).Ok) std::fprintf(stderr, "the export failed\n");
    times.push_back(Milliseconds(clock));
  }
  std::filesystem::remove(target.toStdString());
  return times;
}

// The most a teacher holds at once: the report, and over it the class view it opens, sorted by name.
void ReportAndClass(TeacherRun& run) {
  lumetra::Report report(run.hub);
  report.show();
  lumetra::ClassView view(run.hub);
  view.show();
  Settle();
  view.ClassTable->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
  view.ClassTable->viewport()->repaint();
}

int WindowFigures(int argc, char** argv, const std::string& file, const std::string& label) {
  QApplication app(argc, argv);
  TeacherRun run(file);
  Row("ReportOpens/" + label, run.MenuToPaint("ItemPractice"), "ms");
  Row("NameClick/" + label, NameClicks(run), "ms");
  Row("ClassViewOpens/" + label, run.MenuToPaint("ItemClass"), "ms");
  Row("SortByName/" + label, FirstSorts(run, 0), "ms");
  Row("SortBySkill/" + label, FirstSorts(run, 1), "ms");
  Row("CsvExport/" + label, Exports(run, file), "ms");
  Row("ProgressOpens/" + label, run.MenuToPaint("ItemProgress"), "ms");
  ReportAndClass(run);
  return 0;
}

// ---- The driver ----

// The child's rows as they came, and its peak memory in megabytes.
double RunWindows(const std::string& self, const std::string& file, const std::string& label, bool print) {
  const lumetra::bench::Run child = lumetra::bench::Start(self, {"--windows", file, label});
  if (!child.Ok) std::fprintf(stderr, "the window figures of %s failed\n", label.c_str());
  if (print) std::fputs(child.Output.c_str(), stdout);
  return static_cast<double>(child.PeakKilobytes) / 1024.0;
}

std::vector<double> SignIns(const std::string& lumetra, const std::string& file) {
  std::vector<double> times;
  for (int i = 0; i < Repeats; ++i) {
    const lumetra::bench::Run run = lumetra::bench::Start(lumetra, {"--time-sign-in", "--records", file});
    const std::int64_t took = lumetra::bench::Reading(run.Output, "sign-in");
    if (run.Ok && took > 0) times.push_back(static_cast<double>(took) / 1e6);
  }
  return times;
}

int Driver(const std::string& self, const std::string& lumetra) {
  lumetra::testing::InTemporaryFolder scratch;
  for (const char* home : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
    const std::filesystem::path folder = scratch.Folder() / home;
    std::filesystem::create_directories(folder);
    ::setenv(home, folder.c_str(), 1);
  }
  const std::string empty = (scratch.Folder() / "empty.dat").string();
  std::ofstream(empty, std::ios::binary).flush();
  const double baseline = RunWindows(self, empty, "empty", false);
  const struct {
    int Count;
    const char* Label;
  } sizes[] = {{10'000, "10k"}, {100'000, "100k"}, {1'000'000, "1M"}};
  for (const auto& size : sizes) {
    std::fprintf(stderr, "  district of %s records\n", size.Label);
    const std::string file = (scratch.Folder() / (std::string("district-") + size.Label + ".dat")).string();
    WriteDistrict(file, size.Count);
    Row(std::string("SignInToWorkspace/") + size.Label, SignIns(lumetra, file), "ms");
    const double peak = RunWindows(self, file, size.Label, true);
    Row(std::string("TeacherMemoryAboveEmpty/") + size.Label, {peak - baseline}, "MB");
    std::filesystem::remove(file);
    std::filesystem::remove(lumetra::SignInAnswersPath(file));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--windows") {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    return WindowFigures(qtArgc, argv, argv[2], argv[3]);
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <lumetra>\n", argv[0]);
    return 2;
  }
  return Driver(std::filesystem::canonical("/proc/self/exe").string(), std::filesystem::absolute(argv[1]).string());
}
