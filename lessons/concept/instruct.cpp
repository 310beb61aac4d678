/*
 * Runs a lesson window with pages of text on the left and a picture on the right. The lesson topic
 * selects a row of the table in Lessons(), which names the pages, the function that draws the
 * first picture and the one behind the Animation button. Paging changes the text and the guide but
 * leaves the picture alone, while Animation moves AnimStep on and redraws or moves things. The
 * lessons share units_, the picture and the Dot labels, so units_ has to be set for the current
 * scale before anything is placed with it.
 */
#include "lessons/concept/instruct.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "core/lesson_curve.h"
#include "core/tutor_state.h"
#include "widgets/controls/accessible_text.h"
#include "widgets/controls/announcement.h"
#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"
#include "widgets/drawing/animation.h"
#include "widgets/drawing/drawing_surface.h"
#include "widgets/drawing/lesson_parts.h"
#include "widgets/hub/program_windows.h"

namespace lumetra {

namespace {

const QColor& kRed = LessonRed;
const QColor& kGreen = LessonGreen;
const QColor& kWhite = LessonWhite;
// The outline that keeps each square of the standard deviation lesson apart from the others.
const QColor kSquareOutline(0, 128, 0);
// A deviation over its score's bar: an open box in dark red from the score to the mean, so the
// bar is seen whole, ending at its score.
const QColor kDarkRed(128, 0, 0);

// The guides and page texts are merely marked for translation here. SetUpLesson and SetGuide pass
// them through tr() when they are shown, so they must stay literals known to the translation
// files.
constexpr const char* kNext = QT_TRANSLATE_NOOP("lumetra::Instruct", "Click the Next button.");
constexpr const char* kAnimation = QT_TRANSLATE_NOOP("lumetra::Instruct", "Click the Animation button.");
constexpr const char* kAnyButton = QT_TRANSLATE_NOOP("lumetra::Instruct", "Click any button to go on.");

// Tick marks have a fixed length, not one in units, so they look alike in pictures with different
// scales.
constexpr double kTick = 50.0;  // twips

struct LessonPage {
  const char* Text;
  const char* Guide;
};

constexpr LessonPage kMeanPages[] = {
    {QT_TRANSLATE_NOOP(
         "lumetra::Instruct",
         "The mean is the arithmetic average of a group of scores: the sum of the scores divided by "
         "the number of scores. Look at the distribution of scores in the graph on the right."),
     kNext},
    {QT_TRANSLATE_NOOP(
         "lumetra::Instruct",
         "The graph holds the scores of 10 students. The first student scored 60, the second 40, and "
         "so on. To find the mean, you need two things: the number of students and their total "
         "score."),
     kNext},
    {QT_TRANSLATE_NOOP("lumetra::Instruct",
                       "The total score is 60 + 40 + 40 + ... + 60 = 600, and the number of students is 10."),
     kNext},
    {QT_TRANSLATE_NOOP(
         "lumetra::Instruct",
         "So the mean is 600 / 10 = 60. You can think of it this way: part of each high score is cut "
         "off and added to the low scores, until all the scores are the same."),
     kAnimation},
};

// With six pages this is the longest lesson, and ShowPage clamps the page number to 0 to 5. A
// seventh page would need that limit raised, and the page arrays in the state must have room for
// it.
constexpr LessonPage kSDPages[] = {
    {QT_TRANSLATE_NOOP(
         "lumetra::Instruct",
         "The standard deviation (SD) shows how far the scores, as a group, spread out from their "
         "mean. Consider the five scores on the right: the first is 30, the second is 70, and so on."),
     kNext},
    {QT_TRANSLATE_NOOP(
         "lumetra::Instruct",
         "To understand the SD you need these concepts: the mean, the deviation from the mean, the "
         "number of scores, the sum of squares and the variance. First, find how far each score "
         "deviates from the mean."),
     kAnimation},
    {QT_TRANSLATE_NOOP(
         "lumetra::Instruct",
         "The mean of the five scores is 60. The first score, 30, deviates from the mean by "
         "30 - 60 = -30: its green block lies on the left of the mean, so the deviation is negative. "
         "The second score, 70, deviates by +10 and lies on the right of the mean."),
     kAnimation},
    {QT_TRANSLATE_NOOP(
         "lumetra::Instruct",
         "The deviations cannot simply be added up, because their total is zero. So each deviation "
         "is squared first, and the square root is taken later."),
     kNext},
    {QT_TRANSLATE_NOOP(
         "lumetra::Instruct",
         "Squaring the deviations gives the five green squares. Their total, (-30)*(-30) + 10*10 + "
         "30*30 + (-20)*(-20) + 10*10 = 2400, is called the sum of squares."),
     kNext},
    {QT_TRANSLATE_NOOP(
         "lumetra::Instruct",
         "The variance is the sum of squares divided by the number of scores: 2400 / 5 = 480. The SD "
         "is the square root of the variance: 21.91."),
     kAnyButton},
};

constexpr LessonPage kZScorePages[] = {
    {QT_TRANSLATE_NOOP("lumetra::Instruct",
                       "A deviation from the mean divided by the SD is called a z-score. A z-score gives the "
                       "position of a score relative to the other scores."),
     kNext},
    {QT_TRANSLATE_NOOP("lumetra::Instruct",
                       "A score of 42 on its own says little about how well a student did. A z-score of 1, "
                       "however, means that the score lies one SD above the mean."),
     kNext},
    {QT_TRANSLATE_NOOP(
         "lumetra::Instruct",
         "The sign of a z-score tells whether the score lies above or below the mean; its size tells "
         "how many SDs away from the mean the score lies."),
     kNext},
    {QT_TRANSLATE_NOOP(
         "lumetra::Instruct",
         "The formula on the right turns a score into a z-score. For example, a test has a mean of 40 "
         "and an SD of 6, and a student scores 46. What is the student's standard score?"),
     kAnimation},
    {QT_TRANSLATE_NOOP(
         "lumetra::Instruct",
         "The z-score is (46 - 40) / 6 = 1, so the student's score lies one SD above the mean."),
     kAnyButton},
};

constexpr LessonPage kScalePages[] = {
    {QT_TRANSLATE_NOOP(
         "lumetra::Instruct",
         "A z-score can be converted to a score on any other standard distribution with a given mean "
         "and SD, using the general formula on the right."),
     kNext},
    {QT_TRANSLATE_NOOP(
         "lumetra::Instruct",
         "The T-score has a mean of 50 and an SD of 10, so a T-score is 50 + 10 * z. A z-score of 1 "
         "gives a T-score of 60."),
     kAnimation},
    {QT_TRANSLATE_NOOP(
         "lumetra::Instruct",
         "An IQ-type scale has a mean of 100 and an SD of 15. An IQ of 130 has the same percentile as "
         "a z-score of 2, because 100 + 15 * 2 = 130."),
     kAnimation},
    {QT_TRANSLATE_NOOP("lumetra::Instruct", "The GRE-score scale has a mean of 500 and an SD of 100."),
     kAnimation},
    {QT_TRANSLATE_NOOP("lumetra::Instruct", "The ACT-score scale has a mean of 20 and an SD of 5."),
     kAnyButton},
};

constexpr LessonPage kPercentilePages[] = {
    {QT_TRANSLATE_NOOP(
         "lumetra::Instruct",
         "The percentile of a score is the share of the scores that lie below it: the green area "
         "under the curve. A z-score of 1 has an area of 0.8413 below it, so about 84% of the scores "
         "lie below it."),
     kAnimation},
    {QT_TRANSLATE_NOOP(
         "lumetra::Instruct",
         "The area above a score is 1 minus the area below it. For a z-score of 1, the area above is "
         "1 - 0.8413 = 0.1587."),
     kAnimation},
    {QT_TRANSLATE_NOOP(
         "lumetra::Instruct",
         "The area between two scores is the difference between their areas below. The areas are "
         "read from a normal curve table, and this system has an on-line z-table for them."),
     kAnimation},
};

// The mean lesson's scores in tens (student 1 to 10, before the blocks are put on).
constexpr int kMeanBars[] = {6, 4, 4, 5, 6, 6, 6, 6, 5, 6};

// A block's place in units: left (less 75 twips) and top.
struct UnitPlace {
  // The same 75 twips are taken off the left edge of the bars, so a block with Left 7 stands on
  // the bar of student 5, whose bar is at 5 + 2 units.
  double Left;
  double Top;
};
// On the bars the blocks show 60, 40, 40, 50, 70, 80, 90, 60, 50, 60 (600 in all); the
// animation moves them onto the low bars, which levels every bar to 60.
constexpr UnitPlace kMeanBlocksStart[] = {{7, 4}, {8, 3}, {8, 4}, {9, 2}, {9, 3}, {9, 4}};
// Entry i is where block i of the start table ends up. Student 2 has a bar of 4 units whose top is
// at row 7; the blocks at rows 6 and 5 raise it to row 5, which is the score 60.
constexpr UnitPlace kMeanBlocksEnd[] = {{4, 6}, {4, 5}, {5, 6}, {5, 5}, {6, 5}, {11, 5}};

// The SD lesson's scores 30, 70, 90, 40, 70 in tens, and the blocks between each score and the
// mean 60: (left, row, width) in units.
constexpr int kSDBars[] = {3, 7, 9, 4, 7};
struct Stretch {
  // The smaller of score and mean, in tens, plus the 2 units left of the axis.
  double Left;
  double Row;
  double Width;
};
// The mean 60 lies at 2 + 6 = 8 units. The score 30 ends at 5, so its stretch starts there and is
// 3 wide; the score 70 lies above the mean, so its stretch starts at 8 and is 1 wide.
constexpr Stretch kSDStretches[] = {{5, 1, 3}, {8, 2, 1}, {8, 3, 3}, {6, 4, 2}, {8, 5, 1}};

// The three colours cover the curve from end to end, and green marks the area asked about. Step 1
// colours two bands green because .1587 + .6826 = .8413.
struct PercentileStep {
  QColor Below;   // z from -4 to -1
  QColor Middle;  // -1 to 1
  QColor Above;   // 1 to 4
  const char* Guide;
  const char* Words;  // what the green area is, in the picture and for a screen reader
};
// By AnimStep: 0 the area between -1 and 1, 1 the area below z = 1, 2 the area above it.
const PercentileStep kPercentileSteps[] = {
    {kRed, kGreen, kRed, kNext,
     QT_TRANSLATE_NOOP("lumetra::Instruct", "green: the area between z = -1 and z = 1, .6826")},
    {kGreen, kGreen, kRed, kNext,
     QT_TRANSLATE_NOOP("lumetra::Instruct", "green: the area below z = 1, .8413")},
    {kRed, kRed, kGreen, kAnyButton,
     QT_TRANSLATE_NOOP("lumetra::Instruct", "green: the area above z = 1, .1587")},
};

// What each lesson's picture shows, for a student who cannot see it: after the set-up, and after
// each step of the Animation button (by AnimStep; the percentile steps say it with their words).
struct PictureWords {
  int Topic;
  const char* SetUp;
  // A lesson with fewer than three descriptions leaves the rest null, and DescribeLessonPicture
  // then falls back to the first.
  std::array<const char*, 3> Animated;
};
// The last entry reads kPercentileSteps while this table is being initialised, so that table has
// to stay defined above this one.
const PictureWords kPictureWords[] = {
    {1,
     QT_TRANSLATE_NOOP(
         "lumetra::Instruct",
         "A bar chart of the scores of 10 students, 0 to 100: red bars with blocks on them show 60, 40, "
         "40, 50, 70, 80, 90, 60, 50 and 60"),
     {QT_TRANSLATE_NOOP(
         "lumetra::Instruct",
         "The mean line at 60: the blocks cut from the high bars have moved onto the low bars, and "
         "every bar ends at 60")}},
    {2,
     QT_TRANSLATE_NOOP(
         "lumetra::Instruct",
         "Five scores as red bars, 30, 70, 90, 40 and 70, each with a block that reaches from the score "
         "to the mean, 60"),
     {QT_TRANSLATE_NOOP(
          "lumetra::Instruct",
          "Five scores as red bars, 30, 70, 90, 40 and 70, each with a block that reaches from the "
          "score to the mean, 60"),
      QT_TRANSLATE_NOOP(
          "lumetra::Instruct",
          "The mean line at 60 with a green block for each deviation from it: -30, +10, +30, -20 and "
          "+10"),
      QT_TRANSLATE_NOOP(
          "lumetra::Instruct",
          "Each green deviation grown into a square: the squares of -30, 10, 30, -20 and 10, 2400 in "
          "all")}},
    {4,
     QT_TRANSLATE_NOOP(
         "lumetra::Instruct",
         "A red normal curve over z from -3 to 3 with a line at each whole z; the score 40 stands under "
         "the mean, z = 0, and 46 under z = 1"),
     {QT_TRANSLATE_NOOP("lumetra::Instruct",
                        "The score has moved from the mean, 40, to one SD above it: 46 at z = 1")}},
    {5,
     QT_TRANSLATE_NOOP("lumetra::Instruct", "A red normal curve over z from -4 to 4"),
     {QT_TRANSLATE_NOOP("lumetra::Instruct", "Under the curve: T-score = 50 + 10 * Z-score"),
      QT_TRANSLATE_NOOP("lumetra::Instruct", "Under the curve: IQ = 100 + 15 * Z-score"),
      QT_TRANSLATE_NOOP("lumetra::Instruct", "Under the curve: GRE = 500 + 100 * Z-score")}},
    {6,
     QT_TRANSLATE_NOOP("lumetra::Instruct",
                       "A red normal curve over z from -3 to 3 with a line at each whole z"),
     {kPercentileSteps[0].Words, kPercentileSteps[1].Words, kPercentileSteps[2].Words}},
};

constexpr const char* kScaleCaptions[] = {
    QT_TRANSLATE_NOOP("lumetra::Instruct", "T-score = 50 + 10 * Z-score"),
    QT_TRANSLATE_NOOP("lumetra::Instruct", "IQ = 100 + 15 * Z-score"),
    QT_TRANSLATE_NOOP("lumetra::Instruct", "GRE = 500 + 100 * Z-score")};

QString Text(int number) { return QString::number(number); }

}  // namespace

// One row of the lesson table. SetUp draws the picture as the lesson opens; Animate runs after
// AnimStep has moved on, so it draws the step that AnimStep now names.
struct Instruct::LessonPlan {
  int Topic;
  std::span<const LessonPage> Pages;
  int AnimStepMax;
  void (Instruct::*SetUp)();
  void (Instruct::*Animate)();
};

// The table is static and its spans refer to static page arrays, so the pointers that FindLesson
// returns stay valid. AnimStepMax is the last step before the count returns to 0. The scale lesson
// starts with 0 here and raises it itself, see AnimateScale.
std::span<const Instruct::LessonPlan> Instruct::Lessons() {
  static const LessonPlan lessons[] = {
      {1, kMeanPages, 0, &Instruct::ShowMeanLesson, &Instruct::AnimateMean},
      {2, kSDPages, 2, &Instruct::ShowSDLesson, &Instruct::DrawSDStep},
      {4, kZScorePages, 0, &Instruct::ShowZScoreLesson, &Instruct::AnimateZScore},
      {5, kScalePages, 0, &Instruct::ShowScaleLesson, &Instruct::AnimateScale},
      {6, kPercentilePages, 2, &Instruct::ShowPercentileLesson, &Instruct::DrawPercentileStep},
  };
  return lessons;
}

// Gives null for a topic without a row, such as 3, so callers have to test the result.
const Instruct::LessonPlan* Instruct::FindLesson(int topic) {
  for (const LessonPlan& lesson : Lessons()) {
    if (lesson.Topic == topic) return &lesson;
  }
  return nullptr;
}

// The controls have to exist before Load, which writes the first page into them and draws the
// first picture.
Instruct::Instruct(ProgramWindows& windows)
    : QDialog(windows.FrameWidget(), FixedDialogFlags), state_(windows.State()) {
  SetUpWindow(*this, "Instruct", tr("Explanation"), TwipsSize(8415, 5640));
  SetBackground(this, LessonTeal);
  BuildControls();
  CentreOverFrame(*this);
  Load();
}

void Instruct::BuildControls() {
  Image1 = MakeProgramIcon(this, TwipsRect(240, 240, 480, 480));
  Label1 = MakeLessonTitle(this, tr("Basic  Concept  Explanation"), TwipsRect(720, 240, 6975, 495));

  ExplainText = new QPlainTextEdit(this);
  ExplainText->setObjectName("ExplainText");
  ExplainText->setAccessibleName(tr("Lesson page"));
  ExplainText->setGeometry(TwipsRect(240, 840, 3855, 3495));
  ReadOnlyWithCaret(ExplainText);
  ExplainText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  GuideLbl = MakeLessonLabel(this, "GuideLbl", {}, TwipsRect(240, 4320, 3855, 375), Qt::AlignCenter);
  ReadAsShown(GuideLbl, tr("Guide"));

  struct IconButton {
    // A reference to the member pointer, so the loop below can store the new button in BackCmd,
    // NextCmd or ExerciseCmd.
    QPushButton*& Button;
    const char* Name;
    const char* Words;
    QStyle::StandardPixmap Icon;
    int Left;
    void (Instruct::*Click)();
  };
  for (const IconButton& b : {
           IconButton{BackCmd, "BackCmd", QT_TR_NOOP("Back"), QStyle::SP_ArrowLeft, 210,
                      &Instruct::BackClick},
           IconButton{NextCmd, "NextCmd", QT_TR_NOOP("Next"), QStyle::SP_ArrowRight, 1050,
                      &Instruct::NextClick},
           IconButton{ExerciseCmd, "ExerciseCmd", QT_TR_NOOP("Exercise"), QStyle::SP_DialogCloseButton, 1890,
                      &Instruct::ExerciseClick},
       }) {
    b.Button = MakeLessonButton(this, b.Name, {}, TwipsRect(b.Left, 4680, 855, 495));
    // These buttons show an icon and no caption, so the accessible name and the tooltip are what
    // tells the user their purpose.
    b.Button->setAccessibleName(tr(b.Words));
    b.Button->setToolTip(tr(b.Words));
    b.Button->setIcon(style()->standardIcon(b.Icon));
    b.Button->setIconSize(TwipsSize(360, 360));
    connect(b.Button, &QPushButton::clicked, this, b.Click);
  }
  NextCmd->setDefault(true);
  AnimateCmd = MakeLessonButton(this, "AnimateCmd", tr("Animation"), TwipsRect(4080, 4800, 1575, 375));
  connect(AnimateCmd, &QPushButton::clicked, this, &Instruct::AnimateClick);
  animation_ = new Animation(*this);

  ExplainPic = MakeLessonPicture(this, "ExplainPic", tr("Lesson picture"), TwipsPoint(4080, 840),
                                 TwipsSize(4095, 3855), kWhite);

  // The formula and the Dot labels are children of the picture. They use its coordinates and lie
  // over whatever is painted there, so clearing the drawing does not replace hiding them.
  ExplainLbl = MakeLessonLabel(ExplainPic, "ExplainLbl", {}, TwipsRect(210, 3240, 3615, 495));
  ReadAsShown(ExplainLbl, tr("Formula"));
  ExplainLbl->hide();
  for (int i = 0; i < DotCount; ++i) {
    Dot[i] = MakeLessonLabel(ExplainPic, QString("Dot_%1").arg(i).toUtf8().constData(), {}, {},
                             Qt::AlignCenter);
    Dot[i]->setWordWrap(false);
    ReadAsShown(Dot[i], tr("Block %1").arg(i));
    // The place given here is provisional. A lesson puts the label where it needs it before
    // showing it.
    PlaceDot(i, QRectF(240.0 * i, 0, 195, 135));
    Dot[i]->hide();
  }
}

// ---- Paging and the buttons ----

void Instruct::Load() {
  // With an unknown topic the window stays as BuildControls left it, without a page or a drawing.
  if (const LessonPlan* lesson = FindLesson(state_.LessonTopic)) SetUpLesson(*lesson);
}

void Instruct::SetUpLesson(const LessonPlan& lesson) {
  // Both lists are emptied first, so pages of a longer lesson shown earlier do not remain behind a
  // shorter one.
  state_.PageText = {};
  state_.PageGuide = {};
  for (std::size_t i = 0; i < lesson.Pages.size(); ++i) {
    state_.PageText[i] = tr(lesson.Pages[i].Text).toStdString();
    state_.PageGuide[i] = tr(lesson.Pages[i].Guide).toStdString();
  }
  // This is the index of the last page, not the count: the four pages of the mean lesson give 3.
  state_.PageMax = static_cast<int>(lesson.Pages.size()) - 1;
  state_.PageNo = 0;
  // The step has to be back at 0 before SetUp runs, because the standard deviation lesson draws
  // its first picture with the same function as its animation and reads AnimStep there.
  state_.AnimStep = 0;
  state_.AnimStepMax = lesson.AnimStepMax;
  ShowPage();
  (this->*lesson.SetUp)();
  DescribeLessonPicture(false);
}

// The picture's description follows what it shows now.
void Instruct::DescribeLessonPicture(bool animated) {
  for (const PictureWords& words : kPictureWords) {
    if (words.Topic != state_.LessonTopic) continue;
    // The clamp keeps the index inside the three descriptions whatever the state holds.
    const char* now = animated ? words.Animated[static_cast<std::size_t>(std::clamp(state_.AnimStep, 0, 2))]
                               : words.SetUp;
    DescribePicture(ExplainPic, tr(now != nullptr ? now : words.Animated[0]));
  }
}

void Instruct::ShowPage() {
  const auto page = static_cast<std::size_t>(std::clamp(state_.PageNo, 0, 5));
  // Showing a page also writes its own guide, which replaces any guide that an animation has put
  // up.
  ExplainText->setPlainText(QString::fromStdString(state_.PageText[page]));
  GuideLbl->setText(QString::fromStdString(state_.PageGuide[page]));
}

// Changes the label alone. The guide stored for the page is kept and returns with the next
// ShowPage.
void Instruct::SetGuide(const char* guide) { GuideLbl->setText(tr(guide)); }

void Instruct::NextClick() {
  // Paging goes round in a circle: after the last page comes page 0, and Back from page 0 leads to
  // PageMax.
  state_.PageNo = state_.PageNo >= state_.PageMax ? 0 : state_.PageNo + 1;
  ShowPage();
  AnnouncePage();
}

void Instruct::BackClick() {
  state_.PageNo = state_.PageNo <= 0 ? state_.PageMax : state_.PageNo - 1;
  ShowPage();
  AnnouncePage();
}

// The new page and what to do next are spoken; the page itself keeps its caret for reading line
// by line.
void Instruct::AnnouncePage() {
  // The two texts go in through a single arg() call, so a percent sign with a digit in the page
  // text could not be mistaken for a place marker. Page numbers are counted from 1 for the
  // listener.
  Announce(this, tr("Page %1 of %2: %3 %4")
                     .arg(state_.PageNo + 1)
                     .arg(state_.PageMax + 1)
                     .arg(ExplainText->toPlainText(), GuideLbl->text()));
}

// The step moves on before anything is drawn, so the first press shows step 1. A press while
// the blocks still move is not counted.
void Instruct::AnimateClick() {
  if (animation_->Running()) return;
  // With AnimStepMax 2 the steps run 1, 2, 0, 1 and so on. With 0 the step stays at 0, and each
  // press runs the same animation again.
  state_.AnimStep = state_.AnimStep >= state_.AnimStepMax ? 0 : state_.AnimStep + 1;
  if (const LessonPlan* lesson = FindLesson(state_.LessonTopic)) (this->*lesson->Animate)();
  // The moves may still be waiting in the queue at this point, so the description already tells
  // how the picture will look at their end.
  DescribeLessonPicture(true);
}

void Instruct::ExerciseClick() {
  // accept() closes the window with the result Accepted, which sets this button apart from closing
  // it with Escape.
  HideDots();
  accept();
}

// ---- The pictures' frames ----

// Scores 0 to 100 up the side, students 1 to 10 along the bottom.
void Instruct::DrawHistogramFrame() {
  // Student k stands at k + 2 units across and a score s at 11 - s / 10 units down. Student 1 is
  // thus at 3, and the score 60 at row 5.
  units_ = UnitsOf(*ExplainPic, 13, 15);
  const LessonUnits u = units_;
  ExplainPic->Clear();
  ExplainPic->SetForeColor(Qt::black);
  ExplainPic->Line(2 * u.X, u.Y, 2 * u.X, 11 * u.Y);
  ExplainPic->Line(2 * u.X, 11 * u.Y, 12 * u.X, 11 * u.Y);
  for (int k = 1; k <= 11; ++k) {
    ExplainPic->Line(2 * u.X, k * u.Y, 2 * u.X + kTick, k * u.Y);
    // Rows count downwards while scores rise upwards: k = 1 prints 100 and k = 11 prints 0.
    PrintAt(*ExplainPic, u.X - 50, k * u.Y - 100, Text((11 - k) * 10));
  }
  for (int k = 3; k <= 12; ++k) {
    ExplainPic->Line(k * u.X, 11 * u.Y, k * u.X, 11 * u.Y - kTick);
    PrintAt(*ExplainPic, k * u.X - 100, 12 * u.Y - 100, Text(k - 2));
  }
}

// Score numbers 1 to 5 down the side, scores 10 to 100 along the bottom.
void Instruct::DrawSDFrame() {
  // The scale must already be set and the picture cleared, since this frame does neither. A score
  // s lies at 2 + s / 10 units across, so 60 is at 8.
  const LessonUnits u = units_;
  ExplainPic->SetForeColor(Qt::black);
  ExplainPic->Line(2 * u.X, u.Y, 2 * u.X, 6 * u.Y);
  ExplainPic->Line(2 * u.X, 6 * u.Y, 12 * u.X, 6 * u.Y);
  for (int k = 1; k <= 5; ++k) {
    ExplainPic->Line(2 * u.X, k * u.Y, 2 * u.X + kTick, k * u.Y);
    PrintAt(*ExplainPic, u.X - 50, k * u.Y - 100, Text(k));
  }
  for (int k = 3; k <= 12; ++k) {
    ExplainPic->Line(k * u.X, 6 * u.Y, k * u.X, 6 * u.Y - kTick);
    PrintAt(*ExplainPic, k * u.X - 100, 7 * u.Y - 300, Text((k - 2) * 10));
  }
}

// Densities .4 to .1 up the side, z from -3 to 3 along the bottom.
void Instruct::DrawNormalFrame(double unitsDown) {
  // The curve's axis is 5 units down, so unitsDown decides where it falls: five eighths of the
  // height with 8 units, half of it with 10.
  units_ = UnitsOf(*ExplainPic, 10, unitsDown);
  ExplainPic->Clear();
  DrawCurveFrame(*ExplainPic, units_, 2, 8, -5);
}

void Instruct::DrawOrdinates() {
  ExplainPic->SetForeColor(Qt::black);
  for (int z = -3; z <= 3; ++z) {
    // z = 1 gives 6 units across. Its density of about .242 puts the top of the line at 5 - 2.42 =
    // 2.58 units. The lines have to follow the coloured strips, which would cover them.
    const double x = (5 + z) * units_.X;
    ExplainPic->Line(x, (5 - 10 * LessonDensity(z)) * units_.Y, x, 5 * units_.Y);
  }
}

void Instruct::ShowFormula(const QString& formula) {
  SetTextColour(ExplainLbl, LessonBlue);
  SetFontSize(ExplainLbl, 9.75);
  ExplainLbl->setText(formula);
  ExplainLbl->show();
}

// ---- Mean ----

void Instruct::ShowMeanLesson() {
  DrawHistogramFrame();
  const LessonUnits u = units_;
  for (int k = 1; k <= 10; ++k) {
    // BarHeights is counted from 1, like the students, while kMeanBars is counted from 0.
    state_.BarHeights[k] = kMeanBars[k - 1];
    const double x0 = (k + 2) * u.X;
    ExplainPic->FilledBox(x0 - 75, (11 - state_.BarHeights[k]) * u.Y, x0 + 150, 11 * u.Y, kRed);
  }
  for (int i = 0; i < DotCount; ++i) {
    const UnitPlace at = kMeanBlocksStart[i];
    // A block is 5 twips taller than a unit, so blocks stacked on each other show no gap after
    // rounding to pixels.
    ShowBlock(i, QRectF(at.Left * u.X - 75, at.Top * u.Y, 240, u.Y + 5), kRed);
  }
  ShowFormula(tr("Mean = Total Score / Number"));
}

// The mean line at 60, then the blocks cut from the high bars fill the low ones.
void Instruct::AnimateMean() {
  units_ = UnitsOf(*ExplainPic, 13, 15);
  const LessonUnits u = units_;
  ExplainPic->SetForeColor(Qt::black);
  // The picture is not cleared, so the red bars remain under the moving blocks. The line is at row
  // 11 - 6 = 5.
  ExplainPic->Line(2 * u.X, 5 * u.Y, 12 * u.X, 5 * u.Y);
  for (int i = 0; i < DotCount; ++i) {
    // The blocks move one after another. On a second press they are already at their ends, so
    // MoveBlock queues no more than the colour change for them.
    MoveBlock(i, kMeanBlocksEnd[i].Left * u.X - 75, kMeanBlocksEnd[i].Top * u.Y);
  }
  // Queued behind the last block, so the guide does not ask for another press while presses are
  // still ignored.
  animation_->Then([this] { SetGuide(kAnyButton); });
  animation_->Start();
}

// ---- Standard deviation ----

void Instruct::ShowSDLesson() { DrawSDStep(); }

// Step 0 the scores as bars with their deviations outlined over them; step 1 the deviations
// alone beside the mean line, in green; step 2 each deviation grown into its square, every
// square outlined and the mean line over them, so the five can be told apart and counted.
void Instruct::DrawSDStep() {
  // The scale is set before the branch for step 2, because DrawSquares places its squares with it.
  units_ = UnitsOf(*ExplainPic, 13, 9);
  const LessonUnits u = units_;
  // This lesson uses the labels 1 to 5, numbered like its scores.
  Dot[0]->hide();
  const int step = state_.AnimStep;
  // Step 2 returns before the picture is cleared, so the squares are drawn on the frame that step
  // 1 left. It therefore depends on step 1 having been drawn just before.
  if (step == 2) {
    DrawSquares();
    SetGuide(kNext);
    return;
  }
  ExplainPic->Clear();
  DrawSDFrame();
  if (step == 0) {
    for (int k = 1; k <= 5; ++k) {
      state_.BarHeights[k] = kSDBars[k - 1];
      // The bar starts 25 twips right of the axis to leave the line visible. The score 30 ends at
      // 2 + 3 = 5 units, just where its deviation block begins.
      ExplainPic->FilledBox(2 * u.X + 25, k * u.Y, u.X * (2 + state_.BarHeights[k]), k * u.Y + 240,
                            kRed);
    }
  } else {
    ExplainPic->SetForeColor(Qt::black);
    // The mean 60 lies at 2 + 6 = 8 units. The blocks left of this line are the negative
    // deviations.
    ExplainPic->Line(8 * u.X, u.Y, 8 * u.X, 6 * u.Y);
  }
  for (int i = 1; i <= 5; ++i) {
    const Stretch s = kSDStretches[i - 1];
    ShowBlock(i, QRectF(s.Left * u.X, s.Row * u.Y, s.Width * u.X, 250.0), step == 0 ? kRed : kGreen);
    // This has to follow ShowBlock, which gives the label its colour. Step 0 turns the fill off
    // and a frame on, so the bar shows through; step 1 does the opposite.
    Dot[i]->setAutoFillBackground(step != 0);
    Dot[i]->setFrameStyle(step == 0 ? QFrame::Box : QFrame::NoFrame);
    // A plain box frame is drawn in the label's text colour, and as the blocks hold no text, the
    // colour affects nothing else.
    SetTextColour(Dot[i], kDarkRed);
  }
  ShowFormula(tr("SD = sqr(Sum-of-Square/Number)"));
  // Step 0 is also the picture at the start of the lesson, so it leaves the guide of the page in
  // place.
  if (step != 0) SetGuide(kNext);
}

// The squares are drawn into the picture in place of the blocks: all filled first, then all
// outlined, then the mean line, so where two squares meet both edges stay in sight.
void Instruct::DrawSquares() {
  const LessonUnits u = units_;
  // The labels lie over the picture and would hide parts of the squares if they stayed.
  for (int i = 1; i <= 5; ++i) Dot[i]->hide();
  auto square = [&](const Stretch& s) {
    // The horizontal unit serves for both sides, because a unit down has another length and would
    // give a rectangle. The deviation -30 has a side of 3 units and so nine times the area of the
    // deviation 10.
    const double side = s.Width * u.X;
    return QRectF(s.Left * u.X, s.Row * u.Y, side, side);
  };
  for (const Stretch& s : kSDStretches) {
    const QRectF r = square(s);
    ExplainPic->FilledBox(r.left(), r.top(), r.right(), r.bottom(), kGreen);
  }
  // Without this, an outlined box could be filled as well and cover its neighbours. The third
  // square, 3 units wide, reaches down past the top of the fifth, so the two overlap.
  ExplainPic->SetFillStyle(DrawingSurface::FillStyle::Transparent);
  ExplainPic->SetForeColor(kSquareOutline);
  for (const Stretch& s : kSDStretches) {
    const QRectF r = square(s);
    ExplainPic->Box(r.left(), r.top(), r.right(), r.bottom());
  }
  ExplainPic->SetForeColor(Qt::black);
  ExplainPic->Line(8 * u.X, u.Y, 8 * u.X, 6 * u.Y);
}

// ---- Z-score ----

// The standard curve with its ordinates and the z-score formula.
void Instruct::DrawStandardCurve() {
  // The order counts here: DrawNormalFrame sets units_ and clears the picture, the strips fill the
  // curve, and the ordinates go on top of the fill.
  HideDots();
  DrawNormalFrame(8);
  DrawNormalStrips(*ExplainPic, units_, -4, 4, kRed);
  DrawOrdinates();
  ShowFormula(tr("Z-Score = (Score - Mean) / SD"));
}

void Instruct::ShowZScoreLesson() {
  DrawStandardCurve();
  const double top = 5 * units_.Y + 350;
  ShowCaption(0, QRectF(5 * units_.X - 100, top, 250, 200), "40");
  ShowCaption(1, QRectF(6 * units_.X - 100, top, 250, 200), "46");
  // Label 3 lies exactly over label 0 with the same text. When it slides away, the 40 under the
  // mean is still there.
  ShowCaption(3, QRectF(5 * units_.X - 100, top, 250, 200), "40");
}

// The score's caption slides one unit, from the mean to one SD above it.
void Instruct::AnimateZScore() {
  units_ = UnitsOf(*ExplainPic, 10, 8);
  const double start = 5 * units_.X - 100;
  const QRectF place(start, 5 * units_.Y + 350, 250, 200);
  // Puts the moving label back at the mean with its old text, so another press plays the slide
  // from the start.
  ShowCaption(3, place, "40");
  const double unit = units_.X;
  for (int k = 1; k <= 300; ++k) {
    // Each move is measured from the fixed start, not from the last move, so rounding does not add
    // up: k = 150 is half a unit and k = 300 exactly one.
    animation_->Then([this, place, unit, k] { PlaceDot(3, place.translated(unit * k / 300, 0)); }, 0.5);
  }
  animation_->Then([this] {
    // The text changes on arrival, when the label stands one SD above the mean: 40 + 6 = 46.
    Dot[3]->setText("46");
    SetGuide(kNext);
  });
  animation_->Start();
}

// ---- Standard score ----

void Instruct::ShowScaleLesson() {
  DrawNormalFrame(10);
  // Ten vertical units per unit of density put the peak, about .4, nearly 4 units above the axis.
  DrawStrips(*ExplainPic, units_, {.Width = 25, .HeightPerDensity = 10 * units_.Y}, kRed);
  ShowFormula(tr("Score = Mean + SD * Z-Score"));
}

// One scale's formula under the curve: T-score, IQ and GRE in turn.
void Instruct::AnimateScale() {
  // The curve is not redrawn. With 8 units down in place of the curve's 10, five units are five
  // eighths of the height, which puts the caption well below the axis at half height.
  units_ = UnitsOf(*ExplainPic, 10, 8);
  // The lesson starts with a maximum of 0, so the first press stays at step 0 and shows the
  // T-score. Raising it here lets the next presses go on to 1 (IQ), 2 (GRE) and back to 0. A
  // maximum of 2 from the start would skip the T-score on the first press.
  state_.AnimStepMax = 2;
  QLabel* caption = Dot[0];
  SetFontSize(caption, 12);
  SetBackground(caption, kWhite);
  SetTextColour(caption, Qt::black);
  caption->setText(tr(kScaleCaptions[std::clamp(state_.AnimStep, 0, 2)]));
  // The size depends on font and text, so both have to be set before it is measured.
  caption->adjustSize();
  // adjustSize() works in pixels and PlaceDot takes twips, so the measured size is converted back.
  PlaceDot(0, QRectF(units_.X, 5 * units_.Y + 350, TwipsOfPixels(caption->width()),
                     TwipsOfPixels(caption->height())));
  caption->show();
  SetGuide(kNext);
}

// ---- Percentile ----

void Instruct::ShowPercentileLesson() { DrawStandardCurve(); }

void Instruct::DrawPercentileStep() {
  const PercentileStep& step = kPercentileSteps[std::clamp(state_.AnimStep, 0, 2)];
  // The picture is cleared for every step, since the words and colours of the step before would
  // otherwise remain.
  DrawNormalFrame(8);
  DrawNormalStrips(*ExplainPic, units_, -4, -1, step.Below);
  // The bands follow one another from left to right and cover z from -4 to 4. In step 2 just the
  // last one is green: 1 - .8413 = .1587.
  DrawNormalStrips(*ExplainPic, units_, -1, 1, step.Middle);
  DrawNormalStrips(*ExplainPic, units_, 1, 4, step.Above);
  DrawOrdinates();
  ExplainPic->SetForeColor(Qt::black);
  PrintAt(*ExplainPic, units_.X, 60, tr(step.Words));
  ShowFormula(tr("Z-Score = (Score - Mean) / SD"));
  SetGuide(step.Guide);
}

// ---- The Dot labels ----

void Instruct::HideDots() {
  for (QLabel* dot : Dot) dot->hide();
}

// The label covers the pixels from its left and top edge up to (not including) its right and
// bottom edge, as the picture's boxes do, so a block sits exactly on a bar.
void Instruct::PlaceDot(int index, QRectF place) {
  // The exact place in twips is kept because the label's own geometry is rounded to pixels.
  // MoveBlock starts from this value, so repeated moves do not drift.
  dotPlace_[index] = place;
  // The tiny addition catches a product such as 12.9999999999 that should be 13 and would
  // otherwise be rounded down to 12.
  auto pixel = [](double twips) { return static_cast<int>(std::floor(PixelsOfTwips(twips) + 1e-9)); };
  const int left = pixel(place.left());
  const int top = pixel(place.top());
  // The width is the difference of two rounded edges, not a rounded width. Edges at 10.4 and 20.6
  // give 10 and 20, and a neighbour that starts at 20.6 also begins at pixel 20. At least one
  // pixel remains for a very small place.
  Dot[index]->setGeometry(left, top, std::max(1, pixel(place.right()) - left),
                          std::max(1, pixel(place.bottom()) - top));
}

void Instruct::ShowBlock(int index, QRectF place, const QColor& colour) {
  // A label may still hold a caption from earlier use, which would show on the block.
  Dot[index]->setText({});
  SetBackground(Dot[index], colour);
  PlaceDot(index, place);
  Dot[index]->show();
}

void Instruct::ShowCaption(int index, QRectF place, const QString& text) {
  SetBackground(Dot[index], kWhite);
  SetTextColour(Dot[index], Qt::black);
  Dot[index]->setText(text);
  PlaceDot(index, place);
  Dot[index]->show();
}

// Twenty moves across, then twenty down (or up), the block turning green on the way. A block
// already at its place turns green without moving, and no time is spent on it. The moves are
// queued on the animation, to be painted one by one.
void Instruct::MoveBlock(int index, double x, double y) {
  // The start is read when the moves are queued, not when they run. A second call for the same
  // block before the animation has played would therefore start from the old place.
  const QRectF start = dotPlace_[index];
  const double dx = (x - start.left()) / 20;
  const double dy = (y - start.top()) / 20;
  // Each queued step carries its finished place by value, because the local variables here are
  // gone by the time it runs.
  auto moveTo = [this, index, start](double left, double top, bool green) {
    return [this, index, place = QRectF(QPointF(left, top), start.size()), green] {
      if (green) SetBackground(Dot[index], kGreen);
      PlaceDot(index, place);
    };
  };
  // The exact comparison works because a finished block was placed at x and y themselves, not at a
  // sum of twentieths.
  if (dx == 0.0 && dy == 0.0) {
    animation_->Then(moveTo(start.left(), start.top(), true), 0);
    return;
  }
  for (int k = 1; k <= 20 && dx != 0.0; ++k) {
    // Block 0 of the mean lesson goes from 7 to 4 units, 0.15 units left in each move. The last
    // move uses x itself, so no rounding error is left at the end.
    animation_->Then(moveTo(k == 20 ? x : start.left() + dx * k, start.top(), false));
  }
  // The vertical moves start from the column that the horizontal ones reached, or from the old
  // column if there were none.
  const double left = dx != 0.0 ? x : start.left();
  for (int k = 1; k <= 20 && dy != 0.0; ++k) {
    animation_->Then(moveTo(left, k == 20 ? y : start.top() + dy * k, true));
  }
  // A block that moved just sideways has not been coloured yet, so it turns green here at its end
  // place.
  if (dy == 0.0) animation_->Then(moveTo(left, start.top(), true), 0);
}

}  // namespace lumetra
