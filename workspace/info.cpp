/*
 * Builds a small fixed window with an icon and five lines of text, all placed once in the
 * constructor, and ends it on any mouse press or on the keys IsPressKey accepts.
 */
#include "workspace/info.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"
#include "widgets/drawing/program_art.h"

namespace lumetra {

namespace {

// A label of the window: clicks go through to the window, which closes.
QLabel* InfoLabel(QWidget* parent, const char* name, const QString& caption, int top, bool bold) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  // The height is 255 twips for a plain line and 255 + 60 = 315 for a bold one.
  label->setGeometry(TwipsRect(1080, top, 4215, 255 + (bold ? 60 : 0)));
  QFont font = label->font();
  font.setBold(bold);
  label->setFont(font);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

}  // namespace

Info::Info(QWidget* parent) : QDialog(parent) {
  setWindowFlags(FixedDialogFlags);
  SetUpWindow(*this, "Info", tr("Information"), TwipsSize(5535, 2280));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  setAutoFillBackground(true);

  Picture1 = new QLabel(this);
  Picture1->setObjectName("Picture1");
  Picture1->setAccessibleName(tr("Program icon"));
  Picture1->setGeometry(TwipsRect(300, 300, 480, 480));
  Picture1->setPixmap(ProgramIcon().pixmap(TwipsSize(480, 480)));
  Picture1->setAttribute(Qt::WA_TransparentForMouseEvents);

  Label1 = InfoLabel(this, "Label1", tr("An Intelligent Tutoring System for Statistics"), 300, true);
  // The plain lines step by 255 twips, their own height, so they touch without overlapping: 840,
  // 1095, 1350, 1605.
  Label2 = InfoLabel(this, "Label2", tr("The Lumetra project"), 840, false);
  Label3 = InfoLabel(this, "Label3", tr("Normal distribution problem solving"), 1095, false);
  Label4 = InfoLabel(this, "Label4", tr("Free software for teaching statistics"), 1350, false);
  Label5 = InfoLabel(this, "Label5", tr("Version 1.0, December 2026"), 1605, false);
}

void Info::mousePressEvent(QMouseEvent* event) {
  // Marks the event as handled; the next call is QDialog's accept, which ends the dialog.
  event->accept();
  accept();
}

void Info::keyPressEvent(QKeyEvent* event) {
  if (IsPressKey(event->key())) {
    accept();
    return;
  }
  // Other keys keep QDialog's handling, where Escape rejects instead of accepting.
  QDialog::keyPressEvent(event);
}

}  // namespace lumetra
