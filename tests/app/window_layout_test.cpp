// Where the frame and its windows open, on the screen the tests run on (the offscreen platform;
// ctest runs the FrameOnScreen cases again on screens of other sizes), and at a text size.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "app/feedback_windows.h"
#include "app/message_boxes.h"
#include "app/window_hub.h"
#include "core/tutor_state.h"
#include "tests/support/every_window.h"
#include "tests/support/fake_ports.h"
#include "tests/support/in_language.h"
#include "tests/support/window_places.h"
#include "widgets/controls/twips.h"
#include "widgets/controls/window_places.h"
#include "widgets/settings/program_settings.h"
#include "widgets/settings/text_size.h"
#include "widgets/settings/window_settings.h"
#include "workspace/generic.h"
#include "workspace/greeting.h"
#include "workspace/mdiform1.h"
#include "workspace/situate.h"

namespace lumetra {
namespace {

// The tests of one process share the settings: each program starts without a text size or a
// frame place remembered by an earlier test.
struct NothingRemembered {
  // Runs as the base class of Program, hence before the frame member is constructed, and the frame
  // takes up its remembered place in its constructor.
  NothingRemembered() {
    for (const char* key : {"Windows/TextSize", "Windows/Frame", "Windows/FrameMaximized"}) {
      ProgramSettings::Remove(key);
    }
  }
};

// Sets the text size for one test.
class TextSizeForTheTest {
 public:
  // The scale holds for the whole process and windows take it up as they are built, so this object
  // has to be declared before the Program it applies to. Its destructor goes back to 1.0 even when
  // an ASSERT ends the test early.
  explicit TextSizeForTheTest(double factor) { SetTextScale(factor); }
  ~TextSizeForTheTest() { SetTextScale(1.0); }
};

// A signed-in student's frame with the situation and the workspace open.
class Program : private NothingRemembered {
 public:
  // The mode and the skill are set before the problem windows open, since a problem is chosen as
  // they open.
  Program() {
    state.UserMode = StudentMode;
    state.UserRec.PercentSkill = Start;
    frame.show();
    windows.OpenProblemWindows();
  }

  // A child window's frame is named after its content with "Window" added: "Generic" is found as
  // "GenericWindow".
  QMdiSubWindow* Window(const char* name) { return frame.findChild<QMdiSubWindow*>(QString(name) + "Window"); }
  // Starts at (0, 0) because the geometry of a child window is measured from the corner of this
  // viewport, so the two can be compared directly.
  QRect ClientArea() { return QRect(QPoint(), frame.Area()->viewport()->size()); }
  // Searches the workspace only, so a control of the same name in another window is not picked up.
  QWidget* Control(const char* name) { return frame.findChild<Generic*>()->findChild<QWidget*>(name); }

  TutorState state;
  MDIForm1 frame;
  testing::RecordingDialogs dialogs;
  testing::FakeFeedbackView response;
  WindowHub windows{state, frame, dialogs, response};
};

QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

TEST(FrameOnScreen, HoldsTheSituationAndTheWorkspaceWithoutOverlapWithinTheScreen) {
  Program program;
  EXPECT_TRUE(Available().contains(program.frame.geometry()));
  const QRect situation = program.Window("Situate")->geometry();
  const QRect workspace = program.Window("Generic")->geometry();
  const QRect area = program.ClientArea();
  if (Available().width() >= 1000) {  // the windows fit at 100 % from 1000 x 600 on
    EXPECT_TRUE(area.contains(situation)) << "situation inside the frame";
    EXPECT_TRUE(area.contains(workspace)) << "workspace inside the frame";
  }
  // Holds on narrow screens too, where the windows may reach beyond the client area but still must
  // not cover each other.
  EXPECT_FALSE(situation.intersects(workspace));
}

// Until the student chooses, the text size follows the screen.
TEST(FrameOnScreen, TheTextSizeSuitsTheScreen) {
  // Maps the screen's width in pixels to the expected scale: 1600 gives 1.5. A width that is not
  // listed fails the test instead of passing unchecked.
  const std::map<int, double> bySize{{800, 1.0}, {1024, 1.0}, {1600, 1.5}, {2560, 2.0}};
  const auto expected = bySize.find(QGuiApplication::primaryScreen()->geometry().width());
  ASSERT_NE(expected, bySize.end()) << "a screen of a size this test knows";
  EXPECT_EQ(MDIForm1::ScreenTextScale(), expected->second);
}

// Whether a window of `size` has any place in `area` that covers none of `keep`.
bool ClearPlaceExists(const QRect& area, QSize size, const QList<QRect>& keep) {
  for (int top = area.top(); top + size.height() <= area.bottom() + 1; top += 2) {
    for (int left = area.left(); left + size.width() <= area.right() + 1; left += 2) {
      const QRect place(QPoint(left, top), size);
      if (std::none_of(keep.begin(), keep.end(), [&](const QRect& k) { return k.intersects(place); })) return true;
    }
  }
  return false;
}

// The running program's own windows (its frame, message boxes and response), signed in.
struct RealProgram : private NothingRemembered {
  RealProgram() {
    state.UserMode = StudentMode;
    hub.Frame().show();
    hub.OpenProblemWindows();
  }
  Generic& Workspace() { return *hub.Frame().findChild<Generic*>(); }
  QRect ClientArea() { return QRect(QPoint(), hub.Frame().Area()->viewport()->size()); }

  TutorState state;
  WindowHub hub{state};
};

// At every text size the screen has room for: the template's Guide, Done, answer box and palette
// are in view, each tool opens beside the template where there is room and otherwise clear of
// them wherever the frame has such a place, and the verdict opens clear of the answer box, Guide
// and Done.
TEST(FrameOnScreen, TheToolsAndTheVerdictLeaveGuideDoneTheAnswerAndThePaletteInView) {
  for (double step : TextSizeSteps) {
    if (step > MDIForm1::LargestTextScaleFor()) continue;
    SCOPED_TRACE(step);
    TextSizeForTheTest size(step);
    RealProgram program;
    MDIForm1& frame = program.hub.Frame();
    const QRect area = program.ClientArea();
    QList<QRect> keep;
    for (const QWidget* control : program.Workspace().WorkControls()) {
      keep << InClientArea(*control, *frame.Area());
      EXPECT_TRUE(area.contains(keep.last())) << control->objectName().toStdString() << " in view";
    }
    const QRect workspace = frame.findChild<QMdiSubWindow*>("GenericWindow")->geometry();
    const auto open = {std::pair{"ZTable", &WindowHub::ShowZTable},
                       std::pair{"Calculator", &WindowHub::ShowCalculator},
                       std::pair{"Spread", &WindowHub::ShowSpread}};
    for (const auto& [name, show] : open) {
      SCOPED_TRACE(name);
      (program.hub.*show)();
      QMdiSubWindow* window = frame.findChild<QMdiSubWindow*>(QString(name) + "Window");
      const QRect tool = window->geometry();
      EXPECT_TRUE(area.contains(tool) || tool.topLeft() == area.topLeft()) << "in the client area";
      if (ClearPlaceExists(area, tool.size(), keep)) {
        for (const QRect& control : keep) EXPECT_FALSE(tool.intersects(control));
      }
      if (area.right() - workspace.right() > tool.width()) {
        EXPECT_GT(tool.left(), workspace.right()) << "beside the template where there is room";
      }
      window->close();
    }

    QRect verdict;
    QApplication::processEvents();  // the frame's menu bar comes back with the workspace's menus
    QTimer::singleShot(0, &frame, [&verdict] {
      QWidget* response = QApplication::activeModalWidget();
      ASSERT_NE(response, nullptr);
      verdict = response->geometry().marginsAdded(WindowDecoration);
      response->close();
    });
    program.Workspace().findChild<QPushButton*>("CueCmd")->click();
    ASSERT_TRUE(verdict.isValid());
    for (const QWidget* control : program.Workspace().AnswerAndChecks()) {
      EXPECT_FALSE(verdict.intersects(QRect(control->mapToGlobal(QPoint()), control->size())))
          << control->objectName().toStdString();
    }
  }
}

TEST(FrameTest, RemembersItsPlaceSizeAndMaximisedStateAcrossRuns) {
  const QRect place(Available().topLeft() + QPoint(40, 50), QSize(700, 520));
  {
    MDIForm1 first;
    first.show();
    first.setGeometry(place);
    // The place is remembered by the time close returns, so the next frame can be built straight
    // after it.
    first.close();
  }
  {
    MDIForm1 second;
    // Checked before show, so it is the constructor that has to restore the place and, further
    // down, the maximised state.
    EXPECT_EQ(second.geometry(), place);
    EXPECT_FALSE(second.windowState().testFlag(Qt::WindowMaximized));
    second.show();
    second.showMaximized();
    second.close();
  }
  MDIForm1 third;
  EXPECT_TRUE(third.windowState().testFlag(Qt::WindowMaximized));
}

TEST(FrameTest, AToolTheStudentMovedReopensWhereItWasLeft) {
  Program program;
  program.windows.ShowCalculator();
  // The place the program chose. Closing the tool without moving it must lead to the same choice
  // again.
  const QPoint placed = program.Window("Calculator")->pos();
  program.Window("Calculator")->close();
  program.windows.ShowCalculator();
  EXPECT_EQ(program.Window("Calculator")->pos(), placed) << "not moved: the same place again";

  // The name means where the tool was left, not a side: 7 pixels across and 9 down in the client
  // area.
  const QPoint left(7, 9);
  program.Window("Calculator")->move(left);
  program.Window("Calculator")->close();
  program.windows.ShowCalculator();
  EXPECT_EQ(program.Window("Calculator")->pos(), left);
}

TEST(FrameTest, TheResponseAndMessageBoxesOpenCentredOverTheFrame) {
  Program program;
  program.frame.setGeometry(QRect(Available().topLeft() + QPoint(30, 40), QSize(640, 480)));
  FeedbackWindows feedback(&program.frame);  // nothing to keep clear: centred
  MessageBoxes boxes(&program.frame);
  const std::function<void()> openers[] = {
      [&] { feedback.ShowResponse(Feedback{"One of the subgoal topics is missing.", {}, false, {}}); },
      [&] { boxes.Inform(DialogIcon::Information, "Message", "Enter your name first."); },
  };
  for (const auto& open : openers) {
    int offCentre = -1;
    QTimer::singleShot(0, &program.frame, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      offCentre = OffCentre(*dialog, program.frame);
      dialog->close();
    });
    open();
    EXPECT_LE(offCentre, 1);
  }
}

// Before the frame is up, the greeting's messages open centred over the greeting.
TEST(FrameTest, TheGreetingsMessagesOpenCentredOverIt) {
  NothingRemembered nothing;
  MDIForm1 frame;  // made, not shown, as before the sign-in
  MessageBoxes boxes(&frame);
  TutorState state;
  Greeting greeting(state, boxes);
  greeting.show();
  greeting.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&greeting));
  int offCentre = -1;
  QTimer::singleShot(0, &greeting, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    offCentre = OffCentre(*box, greeting);
    box->close();
  });
  greeting.NextCmd->click();  // no name yet: "Enter your name first."
  EXPECT_LE(offCentre, 1);
}

// The status bar shows a long tip whole, on as many lines as it needs.
TEST(FrameTest, TheStatusBarShowsALongTipWhole) {
  Program program;
  // Narrow enough to make the tip wrap, which the height check near the end depends on.
  program.frame.resize(400, 480);
  QWidget* caption = program.Control("GivenLbl_0");
  // Sends the event Qt raises when the pointer enters a widget with a status tip; it travels from
  // the caption up to the frame's status bar.
  QStatusTipEvent hover(caption->statusTip());
  QApplication::sendEvent(caption, &hover);
  QStatusBar* bar = program.frame.statusBar();
  // Lets the layout settle first, so that the bar's new height is the one measured.
  QApplication::processEvents();
  // Measures the wrapped tip in the bar's width less 12 pixels; the height of 10000 is only there
  // so that it sets no limit.
  const QRect needed = bar->fontMetrics().boundingRect(QRect(0, 0, bar->width() - 12, 10000),
                                                       Qt::TextWordWrap, caption->statusTip());
  EXPECT_EQ(bar->currentMessage(), caption->statusTip());
  // Without this check, a tip that fits on one line would let the next one pass without testing
  // the wrapping.
  EXPECT_GT(needed.height(), bar->fontMetrics().height()) << "the tip needs two lines here";
  EXPECT_GE(bar->height(), needed.height());
}

// A size chosen in one window's menu is remembered for the next start, and both menus mark it
// (on a screen with room for 150 %).
TEST(FrameOnScreen, TheSizeChosenFromTheMenuIsRememberedForTheNextStart) {
  if (MDIForm1::LargestTextScaleFor() < 1.5) GTEST_SKIP() << "150 % does not fit this screen";
  Program program;
  auto* generic = program.frame.findChild<Generic*>();
  auto* situate = program.frame.findChild<Situate*>();
  EXPECT_TRUE(generic->findChild<QAction*>("TextSize100")->isChecked());
  generic->findChild<QAction*>("TextSize150")->trigger();
  EXPECT_EQ(RememberedTextScale(), 1.5);
  EXPECT_EQ(TextScale(), 1.0) << "the open windows keep this run's size";
  ASSERT_EQ(program.dialogs.shown.size(), 1u);
  EXPECT_EQ(program.dialogs.shown[0].Title, "Text Size");
  EXPECT_EQ(program.dialogs.shown[0].Text, "Lumetra shows its windows at 150 % from its next start.");
  auto* situationSizes = situate->findChild<QMenu*>("TextSizeMenu");
  emit situationSizes->aboutToShow();
  EXPECT_TRUE(situate->findChild<QAction*>("TextSize150")->isChecked());
  EXPECT_FALSE(situate->findChild<QAction*>("TextSize100")->isChecked());
  ProgramSettings::Remove("Windows/TextSize");
}

// Text Size offers the sizes at which the situation and the template fit the screen; the others
// are greyed, with a tip that says why. A size remembered from a larger screen gives way to the
// largest that fits.
TEST(FrameOnScreen, TheSizesThatDoNotFitTheScreenAreGreyed) {
  const std::map<int, double> largestBySize{{800, 1.25}, {1024, 1.5}, {1600, 2.0}, {2560, 2.0}};
  const auto largest = largestBySize.find(QGuiApplication::primaryScreen()->geometry().width());
  ASSERT_NE(largest, largestBySize.end()) << "a screen of a size this test knows";
  EXPECT_EQ(MDIForm1::LargestTextScaleFor(), largest->second);
  EXPECT_EQ(StartTextScale(std::nullopt, 2.0, 1.0, MDIForm1::LargestTextScaleFor()), largest->second);
  Program program;
  for (const char* window : {"Generic", "Situate"}) {
    QWidget* owner = program.frame.findChild<QWidget*>(window);
    emit owner->findChild<QMenu*>("TextSizeMenu")->aboutToShow();
    for (double step : TextSizeSteps) {
      SCOPED_TRACE(std::string(window) + " " + std::to_string(step));
      auto* item = owner->findChild<QAction*>(QString("TextSize%1").arg(std::lround(step * 100)));
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->isEnabled(), step <= largest->second);
      EXPECT_EQ(item->toolTip().contains("Too large for this screen"), step > largest->second);
    }
  }
}

// Whether a label shows its whole text.
bool ShowsAll(const QLabel& label) {
  // The space inside the label's frame and margins, which is what its text can really use.
  const QRect room = label.contentsRect();
  const int flags = label.wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
  // With wrapping, the text may grow downwards, but a single word wider than the room still makes
  // the result too wide, so both dimensions are compared.
  const QRect needed = label.fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000), flags, label.text());
  return needed.width() <= room.width() && needed.height() <= room.height();
}

// The labels of a window that do not show their whole text.
QStringList CutLabels(const QWidget& window) {
  QStringList cut;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    // Hidden and empty labels are passed over, so a window has to be on screen when it is
    // examined.
    if (label->isVisible() && !label->text().isEmpty() && !ShowsAll(*label)) {
      cut << window.objectName() + "/" + label->objectName() + ": " + label->text();
    }
  }
  return cut;
}

QStringList CutLabels(Program& program) {
  return CutLabels(*program.frame.findChild<Generic*>()) + CutLabels(*program.frame.findChild<Situate*>());
}

TEST(TextSizeTest, At150PercentPlacesSizesAndTypeGrowTogetherAndNothingIsCut) {
  int typeAt100 = 0;
  const qreal menusAt100 = QApplication::font().pointSizeF();
  {
    // This Program is gone before the scale changes, so the type size at 100 % comes from a window
    // built at that scale.
    Program program;
    typeAt100 = QFontInfo(program.frame.findChild<Generic*>()->font()).pixelSize();
  }
  TextSizeForTheTest size(1.5);
  Program program;
  auto* generic = program.frame.findChild<Generic*>();
  // At 15 twips to the pixel, 7995 twips are 533 pixels; times 1.5 that is 799.5, rounded to 800.
  EXPECT_EQ(generic->width(), 800);  // 7995 twips: 533 pixels at 100 %
  EXPECT_EQ(generic->findChild<QWidget*>("CueCmd")->geometry(), QRect(708, 12, 86, 38));
  // Pixel sizes are whole numbers, so the scaled type may differ from the exact product by up to
  // one.
  EXPECT_NEAR(QFontInfo(generic->font()).pixelSize(), typeAt100 * 1.5, 1);
  EXPECT_NEAR(QApplication::font().pointSizeF(), menusAt100 * 1.5, 0.01)
      << "the menus' and message boxes' type grows too";
}

TEST(TextSizeTest, NoLabelOfTheWorkspaceOrTheSituationIsCutAtAnySize) {
  for (double step : TextSizeSteps) {
    TextSizeForTheTest size(step);
    Program program;
    EXPECT_EQ(CutLabels(program), QStringList()) << step;
  }
}

TEST(TextSizeTest, EveryWindowShowsItsLabelsWholeAtEverySize) {
  for (double step : TextSizeSteps) {
    SCOPED_TRACE(step);
    TextSizeForTheTest size(step);
    QStringList cut;
    testing::VisitEveryWindow([&cut](const QWidget& window) { cut << CutLabels(window); });
    EXPECT_EQ(cut, QStringList());
  }
}

// The buttons of a window whose caption is wider than the room the button gives it.
QStringList CutButtons(const QWidget& window) {
  QStringList cut;
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisible() || button->text().isEmpty()) continue;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool push = qobject_cast<const QPushButton*>(button) != nullptr;
    const QStyle::SubElement contents = push ? QStyle::SE_PushButtonContents
                                             : qobject_cast<const QCheckBox*>(button) != nullptr
                                                   ? QStyle::SE_CheckBoxContents
                                                   : QStyle::SE_RadioButtonContents;
    const int room = button->style()->subElementRect(contents, &option, button).width();
    const int needed = button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&'));
    if (needed > room) cut << window.objectName() + "/" + button->objectName() + ": " + button->text();
  }
  return cut;
}

// The controls of a window whose type is smaller than 8 points.
QStringList SmallType(const QWidget& window) {
  QStringList small;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    const qreal points = control->font().pointSizeF();
    if (control->isVisible() && points > 0 && points < 8) {
      small << window.objectName() + "/" + control->objectName() + QString(": %1 pt").arg(points);
    }
  }
  return small;
}

// The windows and parts whose German is still to be fitted, by the start of a fault's path (a
// window) or a part of it (a control's name). Take an entry out when its German fits.
const QStringList kStillToFitInGerman = {};

bool StillToFit(const QString& fault) {
  return std::any_of(kStillToFitInGerman.begin(), kStillToFitInGerman.end(),
                     [&fault](const QString& part) { return part.startsWith('/') ? fault.contains(part) : fault.startsWith(part); });
}

// German runs about a third longer than English: in German too, at the smallest and the largest
// text size, every label and button shows its whole text, in type of at least 8 points.
TEST(TextSizeTest, InGermanEveryWindowShowsItsTextsWholeInTypeOfEightPointsOrMore) {
  testing::InLanguage german("de");
  for (double step : {TextSizeSteps.front(), TextSizeSteps.back()}) {
    SCOPED_TRACE(step);
    TextSizeForTheTest size(step);
    QStringList faults;
    testing::VisitEveryWindow([&faults](const QWidget& window) {
      for (const QString& fault : CutLabels(window) + CutButtons(window) + SmallType(window)) {
        if (!StillToFit(fault)) faults << fault;
      }
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
  }
}

// German topic names are longer than the template was drawn for: each, dropped on a row of the
// template, shows whole in type of at least 8 points, at the smallest and the largest text size.
TEST(TextSizeTest, InGermanEveryTopicShowsWholeOnARowOfTheTemplate) {
  testing::InLanguage german("de");
  for (double step : {TextSizeSteps.front(), TextSizeSteps.back()}) {
    SCOPED_TRACE(step);
    TextSizeForTheTest size(step);
    Program program;
    auto* generic = program.frame.findChild<Generic*>();
    QStringList palette;
    for (const QLabel* topic : generic->findChild<QWidget*>("Frame4")->findChildren<QLabel*>()) palette << topic->text();
    ASSERT_EQ(palette.size(), 18);
    for (int i = 0; i < palette.size(); ++i) {
      generic->DropOnGiven(i % 9, palette[i]);
      generic->DropOnSubgoal(i % 9, palette[i]);
      generic->DropOnGoal(palette[i]);
      QStringList faults = CutLabels(*generic) + SmallType(*generic);
      EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
    }
  }
}

// The type of each named control of the windows, in pixels, by window and control.
std::map<QString, int> TypeSizes() {
  std::map<QString, int> sizes;
  testing::VisitEveryWindow([&sizes](const QWidget& window) {
    for (const QWidget* control : window.findChildren<QWidget*>()) {
      const QString name = control->objectName();
      if (control->isVisible() && !name.isEmpty() && !name.startsWith("qt_")) {
        sizes[window.objectName() + "/" + name] = QFontInfo(control->font()).pixelSize();
      }
    }
  });
  return sizes;
}

// A control whose type keeps the platform's size while the rest doubles is unreadable beside it.
TEST(TextSizeTest, TheTypeOfEveryControlGrowsWithTheTextSize) {
  // Measured before the scale is set to 2.0; the second call to TypeSizes then builds its windows
  // at double size.
  const std::map<QString, int> at100 = TypeSizes();
  TextSizeForTheTest size(2.0);
  QStringList small;
  for (const auto& [control, pixels] : TypeSizes()) {
    const auto before = at100.find(control);
    // An exact doubling is not demanded: type of 12 pixels must reach 21, not 24, which leaves
    // room for rounding but catches type that stayed at 12. Controls seen only at the larger size
    // have nothing to be compared with and are skipped.
    if (before != at100.end() && pixels < before->second * 1.75) {
      small << control + QString(": %1 px, %2 px at 100 %").arg(pixels).arg(before->second);
    }
  }
  EXPECT_TRUE(small.isEmpty()) << small.join("\n").toStdString();
}

}  // namespace
}  // namespace lumetra
