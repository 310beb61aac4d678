/*
 * Makes the labelled controls of the teacher's windows and fills the sign-in rows with the current
 * user. The factory functions go through Placed, so a control gets its object name and its place
 * in one step. MakeInfoRows builds the four label and box pairs, and ShowSignIn later fills the
 * same boxes by position, so the two must agree on the order.
 */
#include "teacher/teacher_controls.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/tutor_state.h"
#include "widgets/controls/language.h"
#include "widgets/controls/twips.h"

namespace lumetra {

namespace {

// Returns the pointer in its own type, so a factory can create, place and return a control in one
// expression. The control belongs to the parent given to its constructor, and the place is in that
// parent's coordinates.
template <typename Control>
Control* Placed(Control* control, const QString& name, const QRect& place) {
  control->setObjectName(name);
  control->setGeometry(place);
  return control;
}

}  // namespace

QGroupBox* TeacherFrame(QWidget* parent, const QString& name, const QString& caption, const QRect& place) {
  return Placed(new QGroupBox(caption, parent), name, place);
}

QLabel* TeacherLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place) {
  return Placed(new QLabel(text, parent), name, place);
}

QLineEdit* InfoBox(QWidget* parent, const QString& name, const QString& label, const QRect& place) {
  auto* box = Placed(new QLineEdit(parent), name, place);
  box->setReadOnly(true);
  // The colon is taken out of a copy, so "Name:" is read out as "Name" while the visible label
  // keeps it.
  box->setAccessibleName(QString(label).remove(':'));
  return box;
}

void ShowInfoText(QLineEdit* box, const QString& text) {
  box->setText(text);
  // setText leaves the cursor at the end, which would scroll a long text to its tail.
  box->setCursorPosition(0);
  // Four pixels are held back for the space around the text: with 100 pixels inside, a text 97
  // wide gets a tip and one 96 wide does not. An earlier tip is cleared when the new text fits.
  const bool cut = box->fontMetrics().horizontalAdvance(text) > box->contentsRect().width() - 4;
  box->setToolTip(cut ? text : QString());
}

QListWidget* TeacherList(QWidget* parent, const QString& name, const QString& accessible, const QRect& place) {
  auto* list = Placed(new QListWidget(parent), name, place);
  list->setAccessibleName(accessible);
  return list;
}

QPushButton* TeacherButton(QWidget* parent, const QString& name, const QString& caption, const QRect& place) {
  return Placed(new QPushButton(caption, parent), name, place);
}

void PaintLightGrey(QWidget& window) {
  QPalette grey = window.palette();
  grey.setColor(QPalette::Window, QColor(192, 192, 192));
  window.setPalette(grey);
  window.setAutoFillBackground(true);
}

void MakeInfoRows(QWidget* frame, const std::array<const char*, 4>& labels, int top, int boxLeft,
                  int boxWidth, QLabel** rowLabels, std::array<QLineEdit*, 4>& boxes) {
  // With top at 240 the boxes start at 240, 600, 960 and 1320, each label 30 twips lower than its
  // box. rowLabels must have room for four pointers; a longer array such as SystemInfo's Label1
  // keeps its other elements.
  for (int i = 0; i < 4; ++i) {
    const int rowTop = top + 360 * i;
    const QString label = QCoreApplication::translate("TeacherInfo", labels[i]);
    rowLabels[i] = TeacherLabel(frame, QString("Label1_%1").arg(i), label, TwipsRect(120, rowTop + 30, 855, 255));
    boxes[i] = InfoBox(frame, QString("PInfoText_%1").arg(i), label, TwipsRect(boxLeft, rowTop, boxWidth, 285));
  }
}

QString CourseAnswerWord(const std::string& answer) {
  static constexpr const char* kAnswers[] = {QT_TRANSLATE_NOOP("TeacherInfo", "yes"), QT_TRANSLATE_NOOP("TeacherInfo", "no")};
  for (const char* known : kAnswers) {
    // The comparison is exact, so "Yes" is not recognised and is shown as it stands.
    if (answer == known) return QCoreApplication::translate("TeacherInfo", known);
  }
  return Text(answer);
}

void ShowSignIn(const TutorState& state, const std::array<QLineEdit*, 4>& boxes) {
  ShowInfoText(boxes[0], Text(state.UserName));
  ShowInfoText(boxes[1], QString::number(state.UserMode));
  ShowInfoText(boxes[2], CourseAnswerWord(state.InClass));
  ShowInfoText(boxes[3], ShownDate(state.TodayDate));
}

}  // namespace lumetra
