#include "teacher/teacher_controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace lumetra {

namespace {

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
  box->setAccessibleName(QString(label).remove(':'));
  return box;
}

QListWidget* TeacherList(QWidget* parent, const QString& name, const QString& accessible, const QRect& place) {
  auto* list = Placed(new QListWidget(parent), name, place);
  list->setAccessibleName(accessible);
  return list;
}

QPushButton* TeacherButton(QWidget* parent, const QString& name, const QString& caption, const QRect& place) {
  return Placed(new QPushButton(caption, parent), name, place);
}

}  // namespace lumetra
