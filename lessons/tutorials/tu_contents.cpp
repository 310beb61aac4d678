/*
 * Shows three drawn pictures as a menu of tutorials. Each picture is painted once into a pixmap
 * and set on a label, and the window filters the labels' events, since a plain label has no click
 * signal. A mouse release or a press key on a label is turned into its topic number, the window
 * closes and the program windows object opens that tutorial. Cancel closes the window too, but
 * goes on to the problem windows. The numbers 0, 1 and 2 tie together the drawing, the label and
 * the tutorial, so their order must agree throughout.
 */
#include "lessons/tutorials/tu_contents.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "lessons/tutorials/tutorial_parts.h"
#include "widgets/controls/accessible_text.h"
#include "widgets/controls/focus_mark.h"
#include "widgets/controls/language.h"
#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"
#include "widgets/hub/program_windows.h"

namespace lumetra {

namespace {

// At 15 twips to the pixel this is 2010 by 2160 twips, the size Picture gives its label; change
// both together.
constexpr int PictureWidth = 134;
constexpr int PictureHeight = 144;

// The template: three coloured boxes of rows and a palette of names.
void DrawTemplate(QPainter& painter) {
  const QColor frames[] = {QColor("lightgreen"), QColor("lightyellow"), QColor("lightblue")};
  for (int i = 0; i < 3; ++i) {
    // The boxes start at x = 6, 48 and 90, 4 pixels apart. The third is half as tall and holds two
    // rows instead of five, the last of which ends 31 pixels down, inside its 40.
    const QRect box(6 + 42 * i, 10, 38, i == 2 ? 40 : 80);
    painter.fillRect(box, frames[i]);
    painter.drawRect(box);
    for (int row = 0; row < (i == 2 ? 2 : 5); ++row) {
      painter.fillRect(QRect(box.left() + 4, box.top() + 8 + 14 * row, 14, 9), Qt::white);
      painter.fillRect(QRect(box.left() + 20, box.top() + 8 + 14 * row, 14, 9), Qt::white);
    }
  }
  const QRect palette(6, 96, 122, 38);
  painter.fillRect(palette, QColor("orange"));
  painter.drawRect(palette);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) {
      painter.drawLine(12 + 29 * column, 104 + 11 * row, 32 + 29 * column, 104 + 11 * row);
    }
  }
}

// The spreadsheet: a grid with its lettered heading row and a formula line below.
void DrawSpreadsheet(QPainter& painter) {
  painter.fillRect(QRect(0, 0, PictureWidth, PictureHeight), QColor(192, 255, 255));
  const QRect grid(8, 10, 118, 96);
  painter.fillRect(grid, Qt::white);
  painter.fillRect(QRect(grid.left(), grid.top(), grid.width(), 12), Qt::lightGray);
  // right() is 125, so the lines fall at x = 8, 25 and so on to 110: seven in all, each the left
  // edge of one of the columns lettered A to G below.
  for (int x = grid.left(); x <= grid.right(); x += 17) painter.drawLine(x, grid.top(), x, grid.bottom());
  for (int y = grid.top(); y <= grid.bottom(); y += 12) painter.drawLine(grid.left(), y, grid.right(), y);
  QFont small = painter.font();
  small.setPixelSize(9);
  painter.setFont(small);
  for (int c = 0; c < 7; ++c) {
    painter.drawText(QRect(grid.left() + 17 * c, grid.top(), 17, 12), Qt::AlignCenter,
                     QString(QChar('A' + c)));
  }
  painter.drawText(QRect(8, 114, 118, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   QCoreApplication::translate("lumetra::Tu_Contents", "C = A * B    Go"));
}

// The z-table: a list of z-scores and areas beside two data boxes.
void DrawZTable(QPainter& painter) {
  painter.fillRect(QRect(0, 0, PictureWidth, PictureHeight), QColor(255, 192, 255));
  const QRect list(6, 14, 62, 120);
  painter.fillRect(list, Qt::white);
  painter.drawRect(list);
  QFont small = painter.font();
  small.setPixelSize(8);
  painter.setFont(small);
  for (int row = 0; row < 9; ++row) {
    // Row 0 is built as "0.95 .8289" and row 8 as "1.03 .8473". The areas just rise by 23 a row as
    // picture filling; they are not computed from the z-scores.
    painter.drawText(QRect(9, 17 + 13 * row, 60, 12), Qt::AlignLeft | Qt::AlignVCenter,
                     LocalNumbers(QString("%1 .%2").arg(0.95 + row / 100.0, 0, 'f', 2).arg(8289 + 23 * row).toStdString()));
  }
  painter.drawLine(74, 4, 74, 140);
  for (int box = 0; box < 2; ++box) {
    const QRect text(80, 24 + 40 * box, 46, 14);
    painter.fillRect(text, Qt::white);
    painter.drawRect(text);
  }
  painter.drawRect(QRect(80, 110, 46, 16));
}

// Drawn in pixels at 100 %, at the text size and the screen's pixel ratio, so it stays crisp.
QPixmap TopicPicture(int which, qreal pixelRatio) {
  const qreal scale = TextScale();
  // The pixmap is sized in device pixels: at text scale 1.5 and pixel ratio 2 it is 402 by 432.
  // The ratio must be set before the painter begins, so that the painter accounts for it and only
  // the text scale is left to apply.
  QPixmap picture(QSize(PictureWidth, PictureHeight) * (scale * pixelRatio));
  picture.setDevicePixelRatio(pixelRatio);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.scale(scale, scale);
  if (which == 0) DrawTemplate(painter);
  if (which == 1) DrawSpreadsheet(painter);
  if (which == 2) DrawZTable(painter);
  painter.setPen(Qt::black);
  // An outline reaches one pixel past the width and height given to drawRect, so the 1 is taken
  // off to keep the right and bottom edges inside the picture.
  painter.drawRect(0, 0, PictureWidth - 1, PictureHeight - 1);
  return picture;
}

}  // namespace

Tu_Contents::Tu_Contents(ProgramWindows& windows)
    : QWidget(windows.FrameWidget(), Qt::Window), windows_(windows) {
  SetUpWindow(*this, "Tu_Contents", tr("Contents"), TwipsSize(7185, 3840));
  // The window can be enlarged but not made smaller than its opening size.
  setMinimumSize(size());
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0, 192, 192));
  setPalette(palette);
  setAutoFillBackground(true);

  // The last argument picks the drawing and has to match the label's place in the array in
  // eventFilter, which decides the tutorial that opens.
  Image1 = Picture("Image1", tr("Template tutorial"), 360, 0);
  Image2 = Picture("Image2", tr("Spreadsheet tutorial"), 2640, 1);
  Image3 = Picture("Image3", tr("Z-table tutorial"), 4920, 2);
  DescribePicture(Image1,
                  tr("A template with rows for the givens, the subgoals and the goal, and the topic names"));
  DescribePicture(Image2, tr("A spreadsheet grid with columns A to G and a formula line"));
  DescribePicture(Image3, tr("A z-table list of z-scores and areas beside two boxes to look them up"));
  Label1 = ExplainText(this, "Label1", tr("Welcome to the system tutorial."), 360, 2700, 4400, 285);
  Label2 = ExplainText(this, "Label2", tr("Click on any picture to select a topic."), 360, 3000, 4400, 285);
  QFont bold = Label1->font();
  bold.setPointSizeF(ScaledPoints(9.75));
  bold.setBold(true);
  Label1->setFont(bold);
  CancelCmd = TutorialButton(this, "CancelCmd", tr("Cancel"), 5835, 2760);
  connect(CancelCmd, &QPushButton::clicked, this, [this] {
    close();
    windows_.OpenProblemWindows();
  });
  PlaceInFrame(*this, TwipsPoint(1200, 1650));
}

QLabel* Tu_Contents::Picture(const char* name, const QString& topic, int left, int which) {
  auto* picture = new QLabel(this);
  picture->setObjectName(name);
  picture->setAccessibleName(topic);
  picture->setToolTip(topic);
  picture->setGeometry(TwipsRect(left, 360, 2010, 2160));
  // Rendered once, with the pixel ratio the label has at this moment.
  picture->setPixmap(TopicPicture(which, picture->devicePixelRatioF()));
  picture->setCursor(Qt::PointingHandCursor);
  // From the keyboard: Tab to a picture, Enter or Space opens its tutorial.
  picture->setFocusPolicy(Qt::StrongFocus);
  ShowFocusOf(picture);
  picture->installEventFilter(this);
  return picture;
}

void Tu_Contents::PictureClicked(int topic) {
  close();
  windows_.ShowTutorial(topic);
}

// The type test comes first in the condition because the cast to QKeyEvent holds only for key
// events. The release of any mouse button counts as a click.
bool Tu_Contents::eventFilter(QObject* watched, QEvent* event) {
  const bool pressed = event->type() == QEvent::KeyPress && IsPressKey(static_cast<QKeyEvent*>(event)->key());
  if (event->type() == QEvent::MouseButtonRelease || pressed) {
    const QLabel* pictures[] = {Image1, Image2, Image3};
    for (int topic = 0; topic < 3; ++topic) {
      if (watched == pictures[topic]) {
        PictureClicked(topic);
        // Ends the event here, so the label does not handle it as well; everything else goes on to
        // the base class.
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace lumetra
