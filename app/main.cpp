#include <QApplication>
#include <QMessageBox>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/file_size_signal.h"
#include "app/focus_ring_style.h"
#include "app/kept_icon_style.h"
#include "app/measuring.h"
#include "app/run_language.h"
#include "app/session_end.h"
#include "app/start_up.h"
#include "app/worksheet_command.h"
#include "app/window_hub.h"
#include "core/tutor_state.h"
#include "widgets/controls/twips.h"
#include "widgets/drawing/program_art.h"
#include "widgets/settings/text_size.h"
#include "widgets/settings/window_settings.h"
#include "workspace/mdiform1.h"

namespace {

// The arguments as the system gives them: their bytes, which a file name keeps.
std::vector<std::string> Arguments(int argc, char** argv) { return {argv, argv + argc}; }

}  // namespace

int main(int argc, char** argv) {
  lumetra::IgnoreFileSizeSignal();
  QCoreApplication::setOrganizationName("Lumetra");
  QCoreApplication::setApplicationName("Lumetra");
  QCoreApplication::setApplicationVersion(LUMETRA_VERSION);

  // Help, the version and the teacher password need no window, nor a display.
  lumetra::CommandLine line = lumetra::ReadCommandLine(Arguments(argc, argv));
  using Request = lumetra::CommandLine::Request;
  if (line.request != Request::Run && line.request != Request::Worksheets && !line.UnknownOption &&
      !line.ShowInWindow) {
    QCoreApplication terminal(argc, argv);
    lumetra::SpeakTheRunsLanguage(line);
    line = lumetra::ReadCommandLine(Arguments(argc, argv));
    return lumetra::AnswerWithoutWindow(line, std::cout, std::cerr);
  }

  // The worksheets are drawn with the program's type but on no screen: they need no display.
  if (line.request == Request::Worksheets && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // An option unknown to the program may be one of Qt's own (-platform, -style): the
  // application takes those away before the command line is read again.
  QApplication app(argc, argv);
  // The keyboard focus shows on every background of the program; the boxes' icons are made once.
  QApplication::setStyle(
      new lumetra::KeptIconStyle(new lumetra::FocusRingStyle(QApplication::style()->name())));
  line = lumetra::ReadCommandLine(Arguments(argc, argv));
  lumetra::SpeakTheRunsLanguage(line);
  line = lumetra::ReadCommandLine(Arguments(argc, argv));
  if (line.request == Request::Worksheets) {
    lumetra::NameTheProgramsFace();
    return lumetra::WriteWorksheetsCommand(line, std::cout, std::cerr);
  }
  if (line.request != Request::Run) {
    if (line.ShowInWindow) QMessageBox::critical(nullptr, "Lumetra", line.Error);
    return lumetra::AnswerWithoutWindow(line, std::cout, std::cerr);
  }
  QGuiApplication::setDesktopFileName("org.lumetra.Lumetra");
  lumetra::NameTheProgramsFace();

  // Every window is laid out at the run's text size, so it is settled before the first one.
  lumetra::SetTextScale(lumetra::StartTextScale(line.Scale, lumetra::RememberedTextScale(),
                                                lumetra::MDIForm1::ScreenTextScale(),
                                                lumetra::MDIForm1::LargestTextScaleFor()));

  lumetra::TutorState state;
  state.RecordPath = line.RecordPath;
  state.VariantRandom.seed(line.Seed ? *line.Seed : std::random_device{}());
  // A run ended by the system (log-out, shut-down, a signal) keeps the student's progress.
  lumetra::SessionEnd sessionEnd(state);
  // The title and the greeting come first; the frame and the windows in it are made once the
  // user has signed in.
  lumetra::WindowHub windows(state);
  lumetra::StartUp start(windows, [] { QApplication::quit(); });
  lumetra::MeasureIfAsked(line, start);
  start.Begin();
  return QApplication::exec();
}
