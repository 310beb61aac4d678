#include "app/kept_icon_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QStyleFactory>
#include <QStyleOption>

namespace lumetra {
namespace {

// The icons of boxes, their buttons and the frame's title bars are made once and handed out
// again; an icon drawn for a particular option is the platform style's own, made each time.
TEST(KeptIconStyle, KeepsTheIconsOfBoxesButtonsAndTitleBarsOnly) {
  KeptIconStyle style(QStyleFactory::create("Fusion"));
  for (QStyle::StandardPixmap icon :
       {QStyle::SP_MessageBoxQuestion, QStyle::SP_MessageBoxCritical, QStyle::SP_DialogYesButton,
        QStyle::SP_DialogCancelButton, QStyle::SP_TitleBarCloseButton}) {
    SCOPED_TRACE(icon);
    const QIcon first = style.standardIcon(icon);
    EXPECT_FALSE(first.isNull());
    EXPECT_EQ(style.standardIcon(icon).cacheKey(), first.cacheKey());
  }
  const QStyleOption option;
  EXPECT_NE(style.standardIcon(QStyle::SP_MessageBoxQuestion, &option).cacheKey(),
            style.standardIcon(QStyle::SP_MessageBoxQuestion, &option).cacheKey());
  EXPECT_NE(style.standardIcon(QStyle::SP_FileIcon).cacheKey(),
            style.standardIcon(QStyle::SP_FileIcon).cacheKey());
}

// Made ahead while a window waits, the icons are there when the first box opens, and the box
// shows the same picture as one made without the kept icons.
TEST(KeptIconStyle, IconsMadeAheadAreTheOnesTheBoxesShow) {
  QStyle* previous = QApplication::style();
  const QString name = previous->name();
  auto* style = new KeptIconStyle(QStyleFactory::create(name));
  QApplication::setStyle(style);
  const QImage plain = [&] {
    QMessageBox box(QMessageBox::Question, "Coach", "Question?", QMessageBox::Yes);
    return box.iconPixmap().toImage();
  }();
  MakeKeptIconsAhead();
  for (int turn = 0; turn < 40; ++turn) QApplication::processEvents();
  const qint64 kept = style->standardIcon(QStyle::SP_MessageBoxQuestion).cacheKey();
  {
    QMessageBox box(QMessageBox::Question, "Coach", "Question?", QMessageBox::Yes);
    EXPECT_EQ(box.iconPixmap().toImage(), plain);
  }
  EXPECT_EQ(style->standardIcon(QStyle::SP_MessageBoxQuestion).cacheKey(), kept);
  QApplication::setStyle(QStyleFactory::create(name));
}

}  // namespace
}  // namespace lumetra
