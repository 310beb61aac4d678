#pragma once

#include <string>

#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace lumetra {

// The controls the teacher's windows are made of, each named and placed in twips.
QGroupBox* TeacherFrame(QWidget* parent, const QString& name, const QString& caption, const QRect& place);
QLabel* TeacherLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place);
// A read-only text box, named for screen readers by its label's text.
QLineEdit* InfoBox(QWidget* parent, const QString& name, const QString& label, const QRect& place);
QListWidget* TeacherList(QWidget* parent, const QString& name, const QString& accessible, const QRect& place);
QPushButton* TeacherButton(QWidget* parent, const QString& name, const QString& caption, const QRect& place);

// Text of the shared state (UTF-8) for a control.
inline QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace lumetra
