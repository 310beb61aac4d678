/*
 * Builds the opening window from a picture and labels at fixed twip positions, then reports its
 * dismissal through one of two signals. A mouse press or an accepted key goes through Continue(),
 * which emits clicked() and then closes the window, while a close by other means emits
 * closedWithoutClick(). Both paths meet in closeEvent(), which reads continued_ to tell them
 * apart. The window is the Qt parent of its picture and labels, so it deletes them.
 */
#include "workspace/title.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"

namespace lumetra {

namespace {

// A label of the title window: clicks go through to the window.
QLabel* TitleLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& place,
                   double points, bool bold, const QColor& colour) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setGeometry(place);
  QFont font = label->font();
  font.setPointSizeF(ScaledPoints(points));
  font.setBold(bold);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

}  // namespace

Title::Title(QWidget* parent) : QWidget(parent) {
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint);
  SetUpWindow(*this, "Title", tr("Lumetra: an Intelligent Tutoring System for Statistics"),
              TwipsSize(7335, 4245));

  Image1 = new TitleArt(this);
  Image1->setObjectName("Image1");
  Image1->setAccessibleName(tr("Title picture: a normal curve"));
  Image1->setAccessibleDescription(tr("A normal curve with the area below z = 1 shaded dark blue"));
  Image1->setGeometry(TwipsRect(240, 240, 3600, 2760));

  Label1 = TitleLabel(this, "Label1_1", "Lumetra", TwipsRect(4080, 480, 3015, 720), 24, true,
                      QColor(128, 0, 0));
  // Replaces the 24-point bold font that TitleLabel() has just set; the colour stays.
  Label1->setFont(HeadingFont());
  Label2 = TitleLabel(this, "Label2", tr("Version 1.0"), TwipsRect(4080, 1320, 3015, 300), 9.75, true,
                      QColor(0, 0, 128));
  const std::array<QString, 3> credits = {tr("By the Lumetra project"),
                                          tr("Free software for teaching statistics"),
                                          tr("December 2026")};
  // Rows are 255 twips apart and 255 high, so they touch without overlapping: tops at 3240, 3495
  // and 3750, the last ending at 4005 within the window's 4245.
  for (int i = 0; i < 3; ++i) {
    Label3[i] = TitleLabel(this, QString("Label3_%1").arg(i), credits[i],
                           TwipsRect(240, 3240 + 255 * i, 6855, 255), 8.25, false, Qt::black);
  }
  BeginLbl = TitleLabel(this, "BeginLbl", tr("Click to begin"), TwipsRect(240, 3000, 3600, 240), 8.25,
                        false, QColor(0, 0, 128));
  BeginLbl->setAlignment(Qt::AlignCenter);
  setToolTip(tr("Click to begin"));
  move(TwipsPoint(800, 875));
}

void Title::mousePressEvent(QMouseEvent* event) {
  event->accept();
  Continue();
}

void Title::keyPressEvent(QKeyEvent* event) {
  if (IsPressKey(event->key())) {
    Continue();
    return;
  }
  // Other keys keep Qt's default handling.
  QWidget::keyPressEvent(event);
}

void Title::closeEvent(QCloseEvent* event) {
  event->accept();
  if (!continued_) emit closedWithoutClick();
}

// The greeting is shown before this window goes, so the program always has a window.
void Title::Continue() {
  if (continued_) return;
  // Set before the signal and close(): close() runs closeEvent() before it returns, and a press
  // arriving while a clicked() handler runs must not emit again.
  continued_ = true;
  emit clicked();
  close();
}

}  // namespace lumetra
