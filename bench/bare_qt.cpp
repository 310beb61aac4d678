// The yardstick for the program's start-up: a Qt program with one multiple-document frame and one
// window in it, nothing else. With --exit-after-first-paint it ends as the program does.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (QApplication::arguments().contains("--exit-after-first-paint")) lumetra::ExitAfterFirstPaint();
  QMainWindow frame;
  auto* area = new QMdiArea(&frame);
  frame.setCentralWidget(area);
  area->addSubWindow(new QLabel("A window"))->show();
  frame.resize(700, 550);
  frame.show();
  return QApplication::exec();
}
