#include "lessons/demos/t_nd2.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "core/text.h"
#include "core/tutor_state.h"
#include "widgets/controls/accessible_text.h"
#include "widgets/controls/fit_label.h"
#include "widgets/controls/language.h"
#include "widgets/controls/twips.h"
#include "widgets/controls/value_bar.h"
#include "widgets/controls/window_setup.h"
#include "widgets/drawing/drawing_surface.h"
#include "widgets/drawing/lesson_parts.h"
#include "widgets/hub/program_windows.h"

namespace lumetra {

namespace {

constexpr const char* kExplanations[] = {
    QT_TRANSLATE_NOOP(
        "lumetra::T_ND2",
        "A true normal distribution has three major features: 1) it is symmetrical about the mean, "
        "the right half mirroring the left half; 2) it has one mode, the mean being the highest "
        "point."),
    QT_TRANSLATE_NOOP(
        "lumetra::T_ND2",
        "3) It has an infinite range: the tails approach the horizontal axis but never touch it."),
    QT_TRANSLATE_NOOP(
        "lumetra::T_ND2",
        "The shape of the curve varies with the SD, not with the mean. The unit of the scale affects "
        "the smoothness of the curve. Play with the scroll bars to see this."),
};
constexpr const char* kGuides[] = {
    QT_TRANSLATE_NOOP("lumetra::T_ND2", "Press the Updata button."),
    QT_TRANSLATE_NOOP("lumetra::T_ND2", "Press the button 'Features'."),
    QT_TRANSLATE_NOOP("lumetra::T_ND2", "Move the tongue in any scrollbar and press 'Change' button."),
    QT_TRANSLATE_NOOP("lumetra::T_ND2", "Try each scrollbar, then press Update button."),
};

// The largest z the picture shows.
constexpr int kScaleEnd = 4;

QString NumberText(double value) { return LocalNumber(Str(value)); }
QString NumberText(int value) { return LocalNumber(Str(value)); }
// A number of a sentence: no leading blank.
QString Shown(double value) { return LocalNumber(QString::number(value).toStdString()); }

}  // namespace

T_ND2::T_ND2(ProgramWindows& windows)
    : QDialog(windows.FrameWidget(), FixedDialogFlags), state_(windows.State()) {
  SetUpWindow(*this, "T_ND2", tr("Instrution:  Normal Distribution"), TwipsSize(8445, 5640));
  SetBackground(this, LessonTeal);
  BuildScrollBars();
  BuildControls();
  CentreOverFrame(*this);
  Load();
}

void T_ND2::BuildScrollBars() {
  struct Bar {
    QScrollBar*& Bar;
    const char* Name;
    QLabel*& Caption;
    const char* CaptionName;
    const char* CaptionText;
    QLabel*& Value;
    const char* ValueName;
    QRect Place;
    int Minimum, Maximum, PageStep;
    double Scale;  // the bar's steps per unit of the number it sets
  };
  for (const Bar& b : {
           Bar{NewMean, "NewMean", MeanLbl, "MeanLbl", QT_TR_NOOP("Mean:"), MeanLable, "MeanLable",
               TwipsRect(240, 480, 1455, 255), 0, 10, 1, 1},
           Bar{NewDeviation, "NewDeviation", DeviationLbl, "DeviationLbl", QT_TR_NOOP("SD:"), DeviationLable,
               "DeviationLable", TwipsRect(1920, 480, 1575, 255), 1, 5, 1, 1},
           Bar{NewStep, "NewStep", StepLbl, "StepLbl", QT_TR_NOOP("Step:"), StepLable, "StepLable",
               TwipsRect(3720, 480, 1575, 255), 5, 100, 5, 100},
       }) {
    b.Bar = new ValueBar(this, b.Scale);
    b.Bar->setObjectName(b.Name);
    b.Bar->setAccessibleName(tr(b.CaptionText).remove(':').trimmed());
    b.Bar->setGeometry(b.Place);
    b.Bar->setRange(b.Minimum, b.Maximum);
    b.Bar->setPageStep(b.PageStep);
    // The value follows its caption, which is as wide as its words and a gap need (615 twips at
    // least).
    const QPoint above = b.Place.topLeft() - QPoint(0, Twips(255));
    b.Caption = MakeLessonLabel(this, b.CaptionName, tr(b.CaptionText),
                                QRect(above, TwipsSize(615, 240)));
    b.Caption->setWordWrap(false);
    b.Caption->resize(std::max(b.Caption->width(), b.Caption->sizeHint().width() + Twips(60)),
                      b.Caption->height());
    b.Value = MakeLessonLabel(this, b.ValueName, NumberText(b.Minimum),
                              QRect(above + QPoint(b.Caption->width(), 0), TwipsSize(735, 240)));
    for (QLabel* label : {b.Caption, b.Value}) SetTextColour(label, Qt::white);
  }
  StepLable->setText(NumberText(0.05));
  connect(NewMean, &QScrollBar::valueChanged, this, &T_ND2::MeanChange);
  connect(NewDeviation, &QScrollBar::valueChanged, this,
          [this](int value) { DeviationLable->setText(NumberText(value)); });
  connect(NewStep, &QScrollBar::valueChanged, this,
          [this](int value) { StepLable->setText(NumberText(value / 100.0)); });
}

void T_ND2::BuildControls() {
  CurvePic = MakeLessonPicture(this, "CurvePic", tr("Normal curve"), TwipsPoint(3120, 720),
                               TwipsSize(5000, 3000), LessonWhite);
  // Two lines above the top of the curve at most: the peak of the standard curve reaches up to
  // about 500 twips; from just right of the density axis's top label almost to the right edge.
  RulesLbl = MakeLessonLabel(CurvePic, "RulesLbl", {}, TwipsRect(600, 60, 4300, 375));

  // Under the curve: the top of the window holds the scroll bars.
  Label1 = MakeLessonTitle(this, tr("Basic  Concept  Explanation"), TwipsRect(3120, 3840, 5000, 495));
  FitLabel(Label1, Label1->size());
  Shape1 = MakeWhitePanel(this, "Shape1", TwipsRect(240, 720, 2775, 3195));
  ExplainLbl = MakeLessonLabel(this, "ExplainLbl", {}, TwipsRect(360, 840, 2535, 3135));
  ReadAsShown(ExplainLbl, tr("Explanation"));
  GuideLbl = MakeLessonLabel(this, "GuideLbl", {}, TwipsRect(360, 3960, 2295, 735), Qt::AlignCenter);
  ReadAsShown(GuideLbl, tr("Guide"));
  SetFontSize(GuideLbl, 9.75);

  FeaturesCmd = MakeLessonButton(this, "FeaturesCmd", tr("Next"), TwipsRect(240, 4680, 855, 495));
  OKCmd = MakeLessonButton(this, "OKCmd", tr("OK"), TwipsRect(1200, 4680, 855, 495));
  ChangeCmd = MakeLessonButton(this, "ChangeCmd", tr("Update"), TwipsRect(2640, 4680, 1575, 495));
  ChangeCmd->setDefault(true);
  connect(FeaturesCmd, &QPushButton::clicked, this, &T_ND2::FeaturesClick);
  connect(OKCmd, &QPushButton::clicked, this, &QDialog::accept);
  connect(ChangeCmd, &QPushButton::clicked, this, &T_ND2::ChangeClick);
}

void T_ND2::Load() {
  state_.PageText = {};
  state_.PageGuide = {};
  for (int i = 0; i < 3; ++i) state_.PageText[i] = tr(kExplanations[i]).toStdString();
  for (int i = 0; i < 4; ++i) state_.PageGuide[i] = tr(kGuides[i]).toStdString();
  RulesLbl->setText(
      tr("Important Features of Normal Distribution: Symmetrical, Unimodel, and an infinite range"));
  FitRules();
  DrawCurve(0, 1, 0.05);
  ShowTexts(0, 0);
}

// Each text of the rules line starts from the line's own place and type.
void T_ND2::FitRules() {
  RulesLbl->setFont(CurvePic->font());
  RulesLbl->resize(TwipsSize(4300, 375));
  FitLabel(RulesLbl, TwipsSize(4300, 420), ScaledPoints(8));
}

void T_ND2::DrawCurve(double mean, double sd, double width) {
  units_ = UnitsOf(*CurvePic, 10, 6);
  CurvePic->Clear();
  DrawCurveFrame(*CurvePic, units_, 2, 8, -5);
  DrawDemonstrationCurve(*CurvePic, units_, mean, sd, width, LessonRed);
  DescribePicture(CurvePic, tr("A red normal curve of mean %1 and SD %2 in strips %3 wide, over z "
                                 "from -3 to 3")
                                .arg(Shown(mean), Shown(sd), Shown(width)));
}

void T_ND2::ShowTexts(int explanation, int guide) {
  ExplainLbl->setText(QString::fromStdString(state_.PageText[explanation]));
  GuideLbl->setText(QString::fromStdString(state_.PageGuide[guide]));
}

// A mean beyond the scale's right end (z = 4) leaves the peak out of the picture, and with a
// small SD nothing of the curve shows: the guide line says why and what to do.
void T_ND2::ChangeClick() {
  const int mean = NewMean->value();
  DrawCurve(mean, NewDeviation->value(), NewStep->value() / 100.0);
  if (mean > kScaleEnd) {
    GuideLbl->setText(tr("The mean %1 is off the scale: set a mean of %2 or less.")
                          .arg(mean)
                          .arg(kScaleEnd));
  } else {
    GuideLbl->setText(QString::fromStdString(state_.PageGuide[3]));
  }
}

// The first press tells the third feature; every later one how to play with the curve.
void T_ND2::FeaturesClick() {
  const int shown = featuresShown_ ? 2 : 1;
  featuresShown_ = true;
  ShowTexts(shown, shown);
}

void T_ND2::MeanChange(int value) {
  MeanLable->setText(NumberText(value));
  RulesLbl->setText(tr("The Change of the mean does does not change the nature of the distribution."));
  FitRules();
}

}  // namespace lumetra
