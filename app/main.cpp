#include <QApplication>
#include <QMessageBox>
#include <iostream>
#include <random>

#include "app/command_line.h"
#include "app/file_size_signal.h"
#include "app/focus_ring_style.h"
#include "app/kept_icon_style.h"
#include "app/measuring.h"
#include "app/session_end.h"
#include "app/start_up.h"
#include "app/window_hub.h"
#include "core/tutor_state.h"
#include "widgets/controls/twips.h"
#include "widgets/drawing/program_art.h"
#include "widgets/settings/text_size.h"
#include "widgets/settings/window_settings.h"
#include "workspace/mdiform1.h"

namespace {

QStringList Arguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  lumetra::IgnoreFileSizeSignal();
  QCoreApplication::setOrganizationName("Lumetra");
  QCoreApplication::setApplicationName("Lumetra");
  QCoreApplication::setApplicationVersion(LUMETRA_VERSION);

  // Help, the version and the teacher password need no window, nor a display.
  lumetra::CommandLine line = lumetra::ReadCommandLine(Arguments(argc, argv));
  using Request = lumetra::CommandLine::Request;
  if (line.request != Request::Run && !line.UnknownOption && !line.ShowInWindow) {
    QCoreApplication terminal(argc, argv);
    return lumetra::AnswerWithoutWindow(line, std::cout, std::cerr);
  }

  // An option unknown to the program may be one of Qt's own (-platform, -style): the
  // application takes those away before the command line is read again.
  QApplication app(argc, argv);
  // The keyboard focus shows on every background of the program; the boxes' icons are made once.
  QApplication::setStyle(
      new lumetra::KeptIconStyle(new lumetra::FocusRingStyle(QApplication::style()->name())));
  line = lumetra::ReadCommandLine(QApplication::arguments());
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
