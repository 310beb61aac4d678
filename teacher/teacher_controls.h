#pragma once

#include <array>
#include <string>

#include <QRect>
#include <QString>

#include "widgets/controls/qt_text.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace lumetra {

struct TutorState;

// The controls the teacher's windows are made of, each named and placed in twips.
QGroupBox* TeacherFrame(QWidget* parent, const QString& name, const QString& caption, const QRect& place);
QLabel* TeacherLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place);
// A read-only text box, named for screen readers by its label's text.
QLineEdit* InfoBox(QWidget* parent, const QString& name, const QString& label, const QRect& place);
QListWidget* TeacherList(QWidget* parent, const QString& name, const QString& accessible, const QRect& place);
QPushButton* TeacherButton(QWidget* parent, const QString& name, const QString& caption, const QRect& place);

// A read-only box's text shown from its start, and whole in its tip when it is too long to read.
void ShowInfoText(QLineEdit* box, const QString& text);

// The light grey background of the teacher's windows.
void PaintLightGrey(QWidget& window);

// The rows of a "Personal Info" frame, a label and a read-only box each, 360 twips apart from top;
// the labels are texts of the context "TeacherInfo", shown in the user's language.
void MakeInfoRows(QWidget* frame, const std::array<const char*, 4>& labels, int top, int boxLeft,
                  int boxWidth, QLabel** rowLabels, std::array<QLineEdit*, 4>& boxes);
// The answer to "In Statistics Class Now?" as the state and the files keep it ("yes", "no"), in
// the user's language.
QString CourseAnswerWord(const std::string& answer);
// The signed-in user in those rows: name, mode as a number, course answer, today's date.
void ShowSignIn(const TutorState& state, const std::array<QLineEdit*, 4>& boxes);

}  // namespace lumetra
