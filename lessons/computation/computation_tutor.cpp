/*
 * Provides the window, the control builders and the step player shared by the computation tutors.
 * A tutor's constructor adds its controls and then calls Load, which translates the words into the
 * TutorState held by ProgramWindows and shows page 0. Each press of Next advances AnimStep in that
 * state and lets RunStep change the controls, the grid and the texts. Answer boxes take a separate
 * path through the event filter. Both paths end in an announcement of what is now shown.
 */
#include "lessons/computation/computation_tutor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

#include "core/normal_table.h"
#include "core/tutor_state.h"
#include "tool_engines/ztable_lookup.h"
#include "widgets/controls/accessible_text.h"
#include "widgets/controls/announcement.h"
#include "widgets/controls/box_text.h"
#include "widgets/controls/fit_label.h"
#include "widgets/controls/language.h"
#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"
#include "widgets/drawing/drawing_surface.h"
#include "widgets/drawing/lesson_parts.h"
#include "widgets/hub/program_windows.h"

namespace lumetra {

namespace {

const QColor kSilver(192, 192, 192);
const QColor kWorkedRed(128, 0, 0);
constexpr int kFrameTop = 840;
constexpr int kFrameHeight = 3855;
constexpr int kExampleLeft = 2565;
constexpr int kRowHeight = 225;  // twips

// An invalid back colour leaves the widget without a background of its own, so its parent shows
// through. A valid one needs autoFillBackground, as a plain child widget does not paint its Window
// colour by itself.
void SetColours(QWidget* widget, const QColor& back, const QColor& text) {
  QPalette palette = widget->palette();
  if (back.isValid()) palette.setColor(QPalette::Window, back);
  palette.setColor(QPalette::WindowText, text);
  widget->setPalette(palette);
  widget->setAutoFillBackground(back.isValid());
}

QFont SizedFont(QFont font, qreal points, bool bold = false) {
  font.setPointSizeF(ScaledPoints(points));
  font.setBold(bold);
  return font;
}

QFrame* Panel(QWidget* parent, const char* name, const QString& words, QRect place) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setAccessibleName(words);
  frame->setGeometry(place);
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  frame->setLineWidth(2);
  SetColours(frame, kSilver, Qt::black);
  return frame;
}

// "TSText" is captioned by "TSLbl".
QString CaptionName(const QString& boxName) {
  // A name without the ending "Text" is kept whole and gets "Lbl" added. AddBox and CaptionOf both
  // derive the caption from the box's object name, so renaming a box later breaks the link between
  // them.
  QString name = boxName;
  if (name.endsWith("Text")) name.chop(4);
  return name + "Lbl";
}

// Each picture made here starts hidden; a tutor calls show() or lists it in a step's Show. The
// place is already in pixels, unlike the twips taken by the Add methods.
FormulaPicture* Picture(const char* name, FormulaPicture* picture, const QString& words, QRect place,
                        const QColor& colour) {
  picture->setObjectName(name);
  picture->setAccessibleName(words);
  picture->setGeometry(place);
  QFont font("Serif");
  font.setPointSizeF(ScaledPoints(13));
  font.setStyleHint(QFont::Serif);
  picture->setFont(font);
  SetColours(picture, Qt::white, colour);
  picture->hide();
  return picture;
}

}  // namespace

FormulaTerm MeanTerm() { return Bar(Sym("X")); }
FormulaTerm SDTerm() { return Txt("SD"); }
FormulaTerm Num(std::string_view pointText) { return Txt(LocalNumber(pointText)); }

ComputationTutor::ComputationTutor(ProgramWindows& windows, const char* className, QSize twips)
    : QDialog(windows.FrameWidget()), windows_(windows) {
  setWindowFlags(FixedDialogFlags);
  SetUpWindow(*this, className, tr("Computation:  "), TwipsSize(twips.width(), twips.height()));
  SetColours(this, LessonTeal, Qt::black);
  // Creates ExampleFrm, the parent of the controls the Add methods place in the example, so a
  // tutor's constructor can use them straight away.
  BuildFrame(twips);
}

void ComputationTutor::BuildFrame(QSize twips) {
  Image1 = MakeProgramIcon(this, TwipsRect(240, 240, 480, 480));
  Label1 = MakeLessonTitle(this, tr("Computation  Explanation"), TwipsRect(720, 240, 6975, 495));

  ExplainFrm = Panel(this, "ExplainFrm", tr("Explanation"), TwipsRect(240, kFrameTop, 2205, kFrameHeight));
  ExplainLbl = new QLabel(ExplainFrm);
  ExplainLbl->setObjectName("ExplainLbl");
  ReadAsShown(ExplainLbl, tr("Explanation"));
  ExplainLbl->setGeometry(TwipsRect(240, 360, 1725, 3135));
  ExplainLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ExplainLbl->setWordWrap(true);

  // The example takes what is left of the window after its left edge and a margin of 240 on the
  // right.
  const int exampleWidth = twips.width() - kExampleLeft - 240;
  ExampleFrm = Panel(this, "ExampleFrm", tr("Worked example"),
                     TwipsRect(kExampleLeft, kFrameTop, exampleWidth, kFrameHeight));

  GuideLbl = new QLabel(this);
  GuideLbl->setObjectName("GuideLbl");
  ReadAsShown(GuideLbl, tr("Guide"));
  GuideLbl->setGeometry(TwipsRect(kExampleLeft, 4800, exampleWidth, 495));
  GuideLbl->setAlignment(Qt::AlignCenter);
  GuideLbl->setWordWrap(true);
  GuideLbl->setFont(SizedFont(font(), 9, true));
  SetColours(GuideLbl, {}, Qt::white);

  NextCmd = AddButton("NextCmd", tr("Next"), QStyle::SP_ArrowForward, 240);
  // Enter presses Next unless the focused control consumes the key, as an answer box does.
  NextCmd->setDefault(true);
  CancelCmd = AddButton("CancelCmd", tr("Cancel"), QStyle::SP_DialogCancelButton, 1080);
  connect(NextCmd, &QPushButton::clicked, this, &ComputationTutor::NextClicked);
  connect(CancelCmd, &QPushButton::clicked, this, &QDialog::reject);
}

// The button shows only an icon, so its words go into the tool tip and the accessible name. Places
// in the row are 840 twips apart. The caller connects the signal.
QPushButton* ComputationTutor::AddButton(const char* name, const QString& words, QStyle::StandardPixmap icon,
                                        int left) {
  auto* button = new QPushButton(this);
  button->setObjectName(name);
  button->setAccessibleName(words);
  button->setToolTip(words);
  button->setGeometry(TwipsRect(left, 4800, 855, 495));
  button->setIcon(style()->standardIcon(icon));
  button->setIconSize(TwipsSize(360, 360));
  return button;
}

// Call this last in a tutor's constructor: the steps point to controls, and the first two grid
// columns are written here. It overwrites the texts left in the shared state.
void ComputationTutor::Load(const TutorWords& words, std::vector<TutorStep> steps) {
  CentreOverFrame(*this);
  TutorState& state = windows_.State();
  auto text = [this](const char* words) {
    // Entries a tutor leaves out of its tables are null and become empty strings.
    return words != nullptr ? Words(words).toStdString() : std::string();
  };
  // One index runs through three arrays, so Guides and GridRows need at least as many entries as
  // Texts. Grid rows are stored one place higher: column 0 lies in GridRows[1].
  for (std::size_t i = 0; i < words.Texts.size(); ++i) {
    state.PageText[i] = text(words.Texts[i]);
    state.PageGuide[i] = text(words.Guides[i]);
    state.GridRows[i + 1] = text(words.GridRows[i]);
  }
  if (ScoresGrid != nullptr) {
    // The added blank ends the last entry; without it FillGridColumn would drop that entry.
    FillGridColumn(0, state.GridRows[1] + " ");
    FillGridColumn(1, state.GridRows[2] + " ");
  }
  ShowText(0);
  ShowGuide(0);
  state.AnimStep = 0;
  steps_ = std::move(steps);
}

// The tutor's tables are marked under its own class, and what two tutors share under this one.
// Load runs in the tutor's constructor, where the meta-object is already the tutor's.
QString ComputationTutor::Words(const char* text) const {
  // An unchanged result is taken to mean that the tutor's own class has no translation, and the
  // shared one is tried. Plain numbers such as "25" come back as they are if neither has an entry.
  const QString own = QCoreApplication::translate(metaObject()->className(), text);
  return own != QString::fromUtf8(text) ? own : tr(text);
}

void ComputationTutor::NextClicked() {
  // A reference, so the new step number is kept in the shared state.
  int& step = windows_.State().AnimStep;
  step += 1;
  // Past the last step the count returns to 0, where nothing runs. With a LastStep of 3 the
  // presses run 1, 2, 3, nothing, then 1 again; controls keep their last appearance in between.
  if (step > LastStep()) step %= LastStep() + 1;
  if (step > 0 && step <= LastStep()) RunStep(steps_[step - 1]);
}

// The order matters. Hiding comes before showing, so a control in both lists ends up visible;
// columns come before cells, so a single cell can override a column entry. Texts and guide are set
// before the announcement, which reads them from the labels.
void ComputationTutor::RunStep(const TutorStep& step) {
  for (QWidget* control : step.Hide) control->hide();
  for (QWidget* control : step.Show) {
    control->show();
    // Controls may share a place, so the one just shown is brought to the front.
    control->raise();
  }
  const TutorState& state = windows_.State();
  for (int column : step.Columns) {
    if (column >= 0 && column + 1 < static_cast<int>(state.GridRows.size())) {
      FillGridColumn(column, state.GridRows[column + 1] + " ");
    }
  }
  for (const GridCell& cell : step.Cells) SetGridCell(cell.Row, cell.Column, Words(cell.Text));
  // Cell texts are translated here, while those in Writes arrive ready to show.
  QStringList written;
  for (const ControlText& write : step.Writes) {
    if (auto* label = qobject_cast<QLabel*>(write.Control)) label->setText(write.Text);
    if (auto* box = qobject_cast<QLineEdit*>(write.Control)) {
      FillBox(box, write.Text);
      // Only values written to boxes are collected for the announcement; label texts are not.
      written << AccessibleNameOf(box) + ": " + write.Text;
    }
    // Also reveals controls that were created hidden, such as the formula line.
    write.Control->show();
  }
  if (step.Also) step.Also();
  if (step.Text >= 0) ShowText(step.Text);
  if (step.Guide >= 0) ShowGuide(step.Guide);
  AnnounceStep(written);
}

// What a step changed is spoken: the explanation, the values it wrote and the guide line.
void ComputationTutor::AnnounceStep(const QStringList& written) {
  QStringList words{ExplainLbl->text()};
  words << written << GuideLbl->text();
  // Drops empty parts, which would otherwise leave double blanks in the spoken sentence.
  words.removeAll(QString());
  Announce(this, words.join(' '));
}

// Cuts the text at each blank and writes the pieces downwards from row 0. "F 1 2 " gives the
// heading F, then 1 and 2. Pieces beyond the last row are discarded, and a lone blank empties the
// heading cell.
void ComputationTutor::FillGridColumn(int column, std::string text) {
  if (ScoresGrid == nullptr) return;
  int row = -1;
  while (!text.empty()) {
    ++row;
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos) break;
    if (row < ScoresGrid->rowCount()) SetGridCell(row, column, QString::fromStdString(text.substr(0, blank)));
    text.erase(0, blank + 1);
  }
}

void ComputationTutor::HideAtLoad(std::initializer_list<QWidget*> controls) {
  for (QWidget* control : controls) control->hide();
}

void ComputationTutor::ShowText(int index) {
  const TutorState& state = windows_.State();
  // An index outside the table, such as -1, leaves the present text standing. ShowGuide does the
  // same, which lets an answer box change one and not the other.
  if (index >= 0 && index < static_cast<int>(state.PageText.size())) {
    ExplainLbl->setText(QString::fromStdString(state.PageText[index]));
  }
}

void ComputationTutor::ShowGuide(int index) {
  const TutorState& state = windows_.State();
  if (index >= 0 && index < static_cast<int>(state.PageGuide.size())) {
    GuideLbl->setText(QString::fromStdString(state.PageGuide[index]));
  }
}

// Places are in twips relative to ExampleFrm, which owns the label.
QLabel* ComputationTutor::AddLabel(const char* name, const QString& text, QRect twips) {
  auto* label = new QLabel(text, ExampleFrm);
  label->setObjectName(name);
  label->setGeometry(TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  return label;
}

QLabel* ComputationTutor::AddSituation(const QString& text, QRect twips) {
  return AddLabel("SituationLbl", text, twips);
}

QLineEdit* ComputationTutor::AddBox(const char* name, const QString& caption, int left, int top,
                                    int captionWidth, int boxWidth) {
  return AddBox(new QLineEdit, name, caption, left, top, captionWidth, boxWidth);
}

// Takes a box made by the caller, so a tutor can supply its own kind of QLineEdit; ExampleFrm
// becomes its owner. The given left edge is the caption's, and the box begins captionWidth further
// on.
QLineEdit* ComputationTutor::AddBox(QLineEdit* box, const char* name, const QString& caption, int left,
                                    int top, int captionWidth, int boxWidth) {
  box->setParent(ExampleFrm);
  box->setObjectName(name);
  box->setGeometry(TwipsRect(left + captionWidth, top, boxWidth, 285));
  // Without a caption there is no label and no accessible name, so the caller has to set the name.
  if (caption.isEmpty()) return box;
  box->setAccessibleName(QString(caption).remove(':').trimmed());
  QLabel* label = AddLabel("", caption, QRect(left, top + 30, captionWidth, 255));
  label->setObjectName(CaptionName(name));
  // Wrapping must be off before FitCaption, which needs the width of the caption on one line.
  label->setWordWrap(false);
  label->setBuddy(box);
  FitCaption(label, box);
  return box;
}

// A caption longer than its place (a long word, a language that runs longer) takes up to two
// fifths of its box, which keeps its right edge, before its type gets smaller, never below 8 points.
void ComputationTutor::FitCaption(QLabel* caption, QLineEdit* box) {
  // The wanted width includes 60 twips of spare room, and a caption that already fits takes
  // nothing. For a box of 945 the limit is 378, so a caption of 1455 can grow to 1833 while the
  // box shrinks to 567.
  const int wanted = caption->sizeHint().width() + Twips(60) - caption->width();
  const int taken = std::clamp(wanted, 0, box->width() * 2 / 5);
  caption->resize(caption->width() + taken, caption->height());
  box->setGeometry(box->x() + taken, box->y(), box->width() - taken, box->height());
  FitLabel(caption, caption->size(), ScaledPoints(8));
}

QLabel* ComputationTutor::CaptionOf(const QLineEdit* box) const {
  return ExampleFrm->findChild<QLabel*>(CaptionName(box->objectName()));
}

// The value is given with a decimal point and stored in the user's number format. Text and guide
// are the page indexes shown along with it.
void ComputationTutor::FillOnClick(QLineEdit* box, const QString& value, int text, int guide) {
  answers_.push_back({box, LocalNumber(value.toStdString()), text, guide});
  box->installEventFilter(this);
}

// An answer box fills on a click, or on Space or Enter from the keyboard.
bool ComputationTutor::eventFilter(QObject* watched, QEvent* event) {
  // A press of any mouse button counts as a click.
  const bool click = event->type() == QEvent::MouseButtonPress;
  bool key = false;
  if (event->type() == QEvent::KeyPress) {
    const int pressed = static_cast<QKeyEvent*>(event)->key();
    key = pressed == Qt::Key_Space || pressed == Qt::Key_Return || pressed == Qt::Key_Enter;
  }
  if (!click && !key) return QDialog::eventFilter(watched, event);
  for (const Answer& answer : answers_) {
    if (answer.Box != watched) continue;
    FillBox(answer.Box, answer.Value);
    ShowText(answer.Text);
    ShowGuide(answer.Guide);
    AnnounceStep({AccessibleNameOf(answer.Box) + ": " + answer.Value});
    // A key is consumed here, because Enter would otherwise travel on to the dialog and press Next
    // as well. A mouse press returns false and still reaches the box, which handles it as usual.
    return key;
  }
  return QDialog::eventFilter(watched, event);
}

// The height covers headings and list together: the list starts 255 below the top and gets the
// rest.
ComputationTutor::TableList ComputationTutor::AddTableList(int left, int top, int height) {
  TableList table;
  table.ZTLbl1 = AddLabel("ZTLbl1", tr("Z Score"), {left, top, 690, 255});
  table.ZTLbl2 = AddLabel("ZTLbl2", tr("Area Below"), {left + 690, top, 975, 255});
  table.ZTLbl2->setWordWrap(false);
  table.ZTableList = new QListWidget(ExampleFrm);
  table.ZTableList->setObjectName("ZTableList");
  table.ZTableList->setAccessibleName(tr("Z-table"));
  table.ZTableList->setGeometry(TwipsRect(left, top + 255, 1575, height - 255));
  TutorState& state = windows_.State();
  // Runs before ZTableRows, which is given the same state.
  InitNormalTable(state);
  // Each line shows its numbers in the user's language and keeps them as the program writes them.
  for (const std::string& row : ZTableRows(state, windows_.Dialogs())) {
    auto* item = new QListWidgetItem(LocalNumbers(row), table.ZTableList);
    item->setData(Qt::UserRole, QString::fromStdString(row));
  }
  return table;
}

// The row count includes the heading row 0. The frame is cut to fit the cells exactly and the
// scroll bars are off, so columns widened later must keep the same total or they are cut off.
QTableWidget* ComputationTutor::AddScoresGrid(int columns, int rows, int left, int top, int columnWidth) {
  ScoresGrid = new QTableWidget(rows, columns, ExampleFrm);
  ScoresGrid->setObjectName("ScoresGrid");
  ScoresGrid->setAccessibleName(tr("Scores grid"));
  ScoresGrid->horizontalHeader()->hide();
  ScoresGrid->verticalHeader()->hide();
  // The style's own minimum could otherwise keep the rows taller than kRowHeight.
  ScoresGrid->verticalHeader()->setMinimumSectionSize(1);
  ScoresGrid->verticalHeader()->setDefaultSectionSize(Twips(kRowHeight));
  ScoresGrid->horizontalHeader()->setDefaultSectionSize(Twips(columnWidth));
  ScoresGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScoresGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScoresGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ScoresGrid->setSelectionMode(QAbstractItemView::NoSelection);
  ScoresGrid->setFocusPolicy(Qt::NoFocus);
  ScoresGrid->setTextElideMode(Qt::ElideNone);
  ScoresGrid->setFrameStyle(QFrame::Box | QFrame::Plain);
  ScoresGrid->setLineWidth(1);
  // Each column is converted to pixels before multiplying, so rounding matches the real sections.
  // The 2 is the one-pixel line on both sides.
  ScoresGrid->setGeometry(Twips(left), Twips(top), columns * Twips(columnWidth) + 2,
                          rows * Twips(kRowHeight) + 2);
  // Creates the heading cells at once so that they are silver before they have text; other cells
  // are created when first written.
  for (int column = 0; column < columns; ++column) SetGridCell(0, column, {});
  return ScoresGrid;
}

// Positions outside the grid are ignored, and so is a call when there is no grid. An existing item
// is reused and only its text and font change.
void ComputationTutor::SetGridCell(int row, int column, const QString& text) {
  if (ScoresGrid == nullptr || row < 0 || row >= ScoresGrid->rowCount() || column < 0 ||
      column >= ScoresGrid->columnCount()) {
    return;
  }
  QTableWidgetItem* item = ScoresGrid->item(row, column);
  if (item == nullptr) {
    item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignCenter);
    if (row == 0) item->setBackground(kSilver);
    ScoresGrid->setItem(row, column, item);
  }
  item->setText(text);
  // A heading or sum wider than its narrow column takes a smaller type rather than an ellipsis.
  const int margin = ScoresGrid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ScoresGrid) + 1;
  const int room = ScoresGrid->columnWidth(column) - 2 * margin;
  // Fitting starts from the grid's font each time, so a short text returns to full size after a
  // long one. The width is read now; later changes to the column do not refit the cell.
  item->setFont(FittedFont(ScoresGrid->font(), [&text](const QFontMetrics& metrics) {
    return metrics.horizontalAdvance(text);
  }, room));
}

FormulaPicture* ComputationTutor::AddFormulaPicture(const char* name, FormulaTerm formula,
                                                    const QString& words, QRect twips) {
  return Picture(name, new FormulaPicture(std::move(formula), ExampleFrm), words,
                 TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()), LessonBlue);
}

// Takes several lines for a worked calculation and draws them in dark red, to set them apart from
// the blue definition.
FormulaPicture* ComputationTutor::AddWorkedPicture(const char* name, std::vector<FormulaTerm> lines,
                                                   const QString& words, QRect twips) {
  return Picture(name, new FormulaPicture(std::move(lines), ExampleFrm), words,
                 TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()), kWorkedRed);
}

// Unlike the formula pictures, it is not hidden here. The size goes through ResizeArea and not
// setGeometry.
DrawingSurface* ComputationTutor::AddCurvePicture(QRect twips) {
  auto* picture = new DrawingSurface(ExampleFrm);
  picture->setObjectName("ExplainPic");
  picture->setAccessibleName(tr("Graph of the problem"));
  picture->move(TwipsPoint(twips.x(), twips.y()));
  picture->ResizeArea(TwipsSize(twips.width(), twips.height()));
  return picture;
}

// The labels are stacked 270 twips apart, so a top of 100 gives 100, 370 and 640, and are named
// DataLbl_0 to DataLbl_2.
std::array<QLabel*, 3> ComputationTutor::AddDataLabels(const std::array<QString, 3>& texts, int left,
                                                       int top) {
  std::array<QLabel*, 3> labels{};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const QString name = QString("DataLbl_%1").arg(i);
    labels[i] = AddLabel("", texts[i], {left, top + 270 * static_cast<int>(i), 2400, 255});
    labels[i]->setObjectName(name);
  }
  return labels;
}

QLabel* ComputationTutor::AddFormulaLine(QRect twips) {
  QLabel* line = AddLabel("FormulaLbl", {}, twips);
  ReadAsShown(line, tr("Formula line"));
  line->setFont(SizedFont(font(), 9.75));
  SetColours(line, {}, LessonBlue);
  // Stays out of sight while it is empty; the first step that writes to it shows it.
  line->hide();
  return line;
}

}  // namespace lumetra
