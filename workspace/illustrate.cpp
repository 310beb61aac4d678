/*
 * Builds a fixed-size window that explains one step of a problem: what is known, the final goal
 * and the subgoals on the left, the topic to find and its formula on the right. The constructor
 * creates the widgets once, with the content labels empty and the formula pictures hidden. Prepare
 * then fills them from an Illustration and may be called again for the next step; it does not open
 * the window itself. Places are given in twips and converted at run time, and texts of varying
 * length are fitted into the room around them.
 */
#include "workspace/illustrate.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "widgets/controls/accessible_text.h"
#include "widgets/controls/fit_label.h"
#include "widgets/controls/text_colours.h"
#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"
#include "widgets/drawing/formula_drawing.h"
#include "widgets/drawing/lesson_parts.h"

namespace lumetra {

namespace {

const QColor& kBackColor = LessonTeal;
const QColor kContentColor(128, 64, 64);

// The symbols of the pictures: X a score, X̄ the mean, s the standard deviation, s² the
// variance, SS the sum of squares, ΣX the total of the scores, N the number of scores,
// P the areas below, above and between.
FormulaTerm Mean() { return Bar(Sym("X")); }
FormulaTerm Area(const QString& which) { return Sub(Sym("P"), Txt(which)); }
// One term for s², so the variance formula and the square root in the sd formula draw the same
// symbol.
FormulaTerm Variance() { return Sup(Sym("s"), Txt("2")); }

struct FormulaDescription {
  FormulaTerm Picture;
  QString Words;  // the formula read aloud, for the picture's accessible name
};

// Formula k of the calculation engine is element k - 1.
std::array<FormulaDescription, Illustrate::FormulaCount> Descriptions() {
  // Row sets its terms side by side, and the other helpers nest inside it: the first picture is
  // X̄, an equals sign, then ΣX over N as a fraction. The order is a contract with Prepare, which
  // uses Illustration's Picture as the index: formula 6, z from a score, is element 5. The words
  // are translated here, so the list has to be built at run time.
  return {{
      {Row({Mean(), Op("="), Frac(Row({Txt("Σ"), Sym("X")}), Sym("N"))}),
       Illustrate::tr("mean = total-scores / number")},
      {Row({Sym("s"), Op("="), Root(Variance())}), Illustrate::tr("sd = square root of variance")},
      {Row({Variance(), Op("="), Frac(Sym("SS"), Sym("N"))}), Illustrate::tr("variance = sum-squares / number")},
      {Row({Sym("SS"), Op("="), Txt("Σ"), Sup(Sym("X"), Txt("2")), Op("−"), Sym("N"),
            Sup(Mean(), Txt("2"))}),
       Illustrate::tr("sum-squares = total-squares - number * mean * mean")},
      {Row({Sym("z"), Op("="), Txt(Illustrate::tr("AtoZ(")), Area(Illustrate::tr("below")), Txt(")")}),
       Illustrate::tr("z-score = AtoZ of percent-below")},
      {Row({Sym("z"), Op("="), Frac(Row({Sym("X"), Op("−"), Mean()}), Sym("s"))}),
       Illustrate::tr("z-score = (score - mean) / sd")},
      {Row({Sym("T"), Op("="), Txt("50"), Op("+"), Txt("10"), Sym("z")}),
       Illustrate::tr("t-score = 50 + 10 * z-score")},
      {Row({Area(Illustrate::tr("below")), Op("="), Txt("1"), Op("−"), Area(Illustrate::tr("above"))}),
       Illustrate::tr("percent-below = 1 - percent-above")},
      {Row({Area(Illustrate::tr("below")), Op("="), Txt(Illustrate::tr("ZtoA(")), Sym("z"), Txt(")")}),
       Illustrate::tr("percent-below = ZtoA of z-score")},
      {Row({Area(Illustrate::tr("above")), Op("="), Txt("1"), Op("−"), Area(Illustrate::tr("below"))}),
       Illustrate::tr("percent-above = 1 - percent-below")},
      {Row({Sym("X"), Op("="), Sym("z"), Sym("s"), Op("+"), Mean()}),
       Illustrate::tr("score = z-score * sd + mean")},
      {Row({Area(Illustrate::tr("between")), Op("="), Abs(Row({Area(Illustrate::tr("below")), Op("−"), Area(Illustrate::tr("below2"))}))}),
       Illustrate::tr("percent-between = absolute value of (percent-below - percent-below2)")},
  }};
}

// Wrapping and top-left alignment let a long text run downwards from a fixed corner. The parent
// owns the label.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect place) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  return label;
}

// Changes one colour role and keeps the rest of the widget's palette. It also colours the panel
// divider, because a plain QFrame line is drawn in WindowText.
void SetTextColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, color);
  widget->setPalette(palette);
}

// A content label's place and how far down and right it may grow: to the next heading or the
// panel's end, and to its half's right edge (measured when used, at the run's text size).
struct ContentPlace {
  QRect Place;
  int Bottom;
  int Right;
};
// The limits come from the neighbours: 2280 is the top of the next heading, and 4140 stops 60
// twips short of the divider at 4200. The text drawn 2775 by 615 may therefore grow to 3180 by
// 720. Moving a heading or the divider means changing these numbers too.
ContentPlace KnownPlace() { return {TwipsRect(960, 1560, 2775, 615), Twips(2280), Twips(4140)}; }
ContentPlace GoalPlace() { return {TwipsRect(840, 2640, 2775, 255), Twips(3120), Twips(4140)}; }
ContentPlace SubgoalPlace() { return {TwipsRect(840, 3840, 2775, 735), Twips(4800), Twips(4140)}; }
// The right half ends at 8115, 60 twips inside the panel's edge at 240 + 7935 = 8175.
ContentPlace QueryPlace() { return {TwipsRect(4680, 1800, 2775, 615), Twips(2520), Twips(8115)}; }

// Place and font are set back to their starting values before the fit, so that room or text size
// needed by an earlier explanation does not carry over to this one.
void SetContent(QLabel* label, const ContentPlace& place, const std::string& text, const QFont& font) {
  label->setGeometry(place.Place);
  label->setFont(font);
  label->setText(QString::fromStdString(text));
  // FitLabel gets a size, not a corner, so the label's own position is taken off the right and
  // bottom limits.
  FitLabel(label, {place.Right - place.Place.x(), place.Bottom - place.Place.y()});
}

QFont BoldFont(const QFont& base, qreal points) {
  QFont font(base);
  font.setPointSizeF(ScaledPoints(points));
  font.setBold(true);
  return font;
}

}  // namespace

Illustrate::Illustrate(QWidget* parent) : QDialog(parent) {
  setObjectName("Illustrate");
  setWindowTitle(tr("More Explanation"));
  setFixedSize(TwipsSize(8415, 5625));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kBackColor);
  setPalette(palette);
  setAutoFillBackground(true);
  // The font must be set before the Build calls, which derive their bold fonts from it; Prepare
  // uses it for the content labels as well.
  QFont base = font();
  base.setPointSizeF(ScaledPoints(8.25));
  setFont(base);

  // The order matters: sibling widgets stack in the order they are created, and the panel is
  // filled with opaque white. Labels or pictures made before it would be hidden behind it.
  BuildPanel();
  BuildLabels();
  BuildFormulas();
  CentreOverFrame(*this);
}

void Illustrate::BuildPanel() {
  Image1 = MakeProgramIcon(this, TwipsRect(240, 240, 480, 480));

  Label1 = MakeLabel(this, "Label1", tr("Problem  Solving  Explanation"), TwipsRect(720, 240, 6975, 495));
  Label1->setWordWrap(false);
  Label1->setFont(BoldFont(font(), 18));
  SetTextColor(Label1, TitleRed);

  Shape1 = new QFrame(this);
  Shape1->setObjectName("Shape1");
  Shape1->setAccessibleName(tr("Explanation panel"));
  Shape1->setGeometry(TwipsRect(240, 840, 7935, 3975));
  Shape1->setFrameShape(QFrame::Box);
  Shape1->setFrameShadow(QFrame::Plain);
  QPalette white = Shape1->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  Shape1->setPalette(white);
  // Without this a plain child frame leaves its background unpainted, and the window's teal would
  // show instead of the white set above.
  Shape1->setAutoFillBackground(true);

  Line1 = new QFrame(this);
  Line1->setObjectName("Line1");
  Line1->setAccessibleName(tr("Panel divider"));
  Line1->setFrameShape(QFrame::VLine);
  Line1->setFrameShadow(QFrame::Plain);
  Line1->setGeometry(QRect(TwipsPoint(4200, 840), QSize(1, Twips(4800 - 840))));
  SetTextColor(Line1, Qt::black);

  CloseCmd = new QPushButton(this);
  CloseCmd->setObjectName("CloseCmd");
  // The button shows an icon and no text, so its meaning has to come from the accessible name and
  // the tooltip.
  CloseCmd->setAccessibleName(tr("Close"));
  CloseCmd->setToolTip(tr("Close"));
  CloseCmd->setGeometry(TwipsRect(240, 4800, 855, 495));
  CloseCmd->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  CloseCmd->setIconSize(TwipsSize(360, 360));
  CloseCmd->setDefault(true);
  connect(CloseCmd, &QPushButton::clicked, this, &QDialog::accept);
}

void Illustrate::BuildLabels() {
  struct Heading {
    const char* Text;
    QRect Place;
  };
  // QT_TR_NOOP marks the texts for translation and leaves them as they are; the tr call in the
  // loop below translates them.
  const std::array<Heading, 5> headings = {{
      {QT_TR_NOOP("In this situation, you have known:"), TwipsRect(480, 1200, 3495, 315)},
      {QT_TR_NOOP("You final goal is:"), TwipsRect(480, 2280, 1935, 255)},
      {QT_TR_NOOP("To solve this problem, you need to know:"), TwipsRect(480, 3120, 3045, 495)},
      {QT_TR_NOOP("At present, your task is to find out:"), TwipsRect(4440, 1200, 2970, 495)},
      {QT_TR_NOOP("Use the following formula:"), TwipsRect(4440, 2520, 2775, 255)},
  }};
  // The limits stop 4 pixels short of the divider and of the panel's right edge, so a widened
  // heading does not touch either line.
  const int panelMiddle = Twips(4200) - 4;
  const int panelRight = Twips(240 + 7935) - 4;
  for (std::size_t i = 0; i < headings.size(); ++i) {
    TextLbl[i] = MakeLabel(this, QString("TextLbl_%1").arg(i), tr(headings[i].Text), headings[i].Place);
    TextLbl[i]->setFont(BoldFont(font(), 9.75));
    const QRect place = TextLbl[i]->geometry();
    // Headings 0 to 2 stand in the left half, 3 and 4 in the right. A longer translation may widen
    // a heading up to its half's limit, but the height allowed stays as drawn, because the content
    // label starts below.
    FitLabel(TextLbl[i], {(i < 3 ? panelMiddle : panelRight) - place.x(), place.height()}, 8);
  }
  KnownLbl = MakeLabel(this, "KnownLbl", {}, KnownPlace().Place);
  GoalLbl = MakeLabel(this, "GoalLbl", {}, GoalPlace().Place);
  SubgoalLbl = MakeLabel(this, "SubgoalLbl", {}, SubgoalPlace().Place);
  QueryLbl = MakeLabel(this, "QueryLbl", {}, QueryPlace().Place);
  for (QLabel* label : {KnownLbl, GoalLbl, SubgoalLbl, QueryLbl}) SetTextColor(label, kContentColor);
  ReadAsShown(KnownLbl, tr("Known topics"));
  ReadAsShown(GoalLbl, tr("Final goal"));
  ReadAsShown(SubgoalLbl, tr("Subgoals needed"));
  ReadAsShown(QueryLbl, tr("Topic to find now"));
}

void Illustrate::BuildFormulas() {
  QFont formulaFont("Serif", 15);
  formulaFont.setStyleHint(QFont::Serif);
  const auto descriptions = Descriptions();
  // The pictures share one rectangle under the formula heading and start hidden; Prepare reveals
  // at most one of them.
  for (int i = 0; i < FormulaCount; ++i) {
    auto* picture = new FormulaPicture(descriptions[i].Picture, this);
    picture->setObjectName(QString("FormulaPic_%1").arg(i));
    picture->setAccessibleName(descriptions[i].Words);
    picture->setFont(formulaFont);
    picture->setGeometry(TwipsRect(4440, 3000, 3615, 1215));
    QPalette white = picture->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    picture->setPalette(white);
    picture->setAutoFillBackground(true);
    picture->hide();
    FormulaPic[i] = picture;
  }
  // The words take the pictures' place and palette, so this must follow the loop. Being created
  // later, the label also lies above the pictures, and its opaque fill covers a picture if both
  // are shown.
  FormulaWordsLbl = MakeLabel(this, "FormulaWordsLbl", {}, FormulaPic[0]->geometry());
  FormulaWordsLbl->setFont(BoldFont(font(), 9.75));
  FormulaWordsLbl->setMargin(Twips(60));
  FormulaWordsLbl->setPalette(FormulaPic[0]->palette());
  FormulaWordsLbl->setAutoFillBackground(true);
  ReadAsShown(FormulaWordsLbl, tr("Formula in words"));
  FormulaWordsLbl->hide();
}

// Can be called repeatedly: the picture of the previous step is hidden first, so two formulas
// never overlap.
void Illustrate::Prepare(const Illustration& illustration) {
  for (FormulaPicture* picture : FormulaPic) picture->hide();
  // No picture, or an index outside 0 to 11, leaves the pictures hidden instead of reading past
  // the array.
  if (illustration.Picture && *illustration.Picture >= 0 && *illustration.Picture < FormulaCount) {
    FormulaPic[*illustration.Picture]->show();
  }
  FormulaWordsLbl->setText(QString::fromStdString(illustration.FormulaWords));
  FormulaWordsLbl->setVisible(!illustration.FormulaWords.empty());
  if (!illustration.FormulaWords.empty()) {
    FitLabel(FormulaWordsLbl, FormulaWordsLbl->size(), 7.5);
  }
  // An absent topic leaves the label's earlier text standing, unlike the three texts below, which
  // are replaced on every call even when empty.
  if (illustration.QueryLbl) SetContent(QueryLbl, QueryPlace(), *illustration.QueryLbl, font());
  SetContent(KnownLbl, KnownPlace(), illustration.KnownLbl, font());
  SetContent(GoalLbl, GoalPlace(), illustration.GoalLbl, font());
  SetContent(SubgoalLbl, SubgoalPlace(), illustration.SubgoalLbl, font());
}

}  // namespace lumetra
