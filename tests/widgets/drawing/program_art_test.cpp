#include "widgets/drawing/program_art.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPixmap>

namespace lumetra {
namespace {

// Every window the program opens hands the window manager its icon at each size: a size asked
// for again is the picture already painted, not a new painting.
TEST(ProgramArt, TheIconPaintsEachSizeOnce) {
  const QIcon icon = ProgramIcon();
  for (int size : {16, 48, 256}) {
    SCOPED_TRACE(size);
    const QPixmap first = icon.pixmap(QSize(size, size), 1.0);
    const QPixmap again = icon.pixmap(QSize(size, size), 1.0);
    EXPECT_EQ(first.size(), QSize(size, size));
    EXPECT_EQ(again.cacheKey(), first.cacheKey());
  }
  EXPECT_NE(icon.pixmap(QSize(16, 16), 1.0).cacheKey(), icon.pixmap(QSize(24, 24), 1.0).cacheKey());
}

// The heading asks for a serif face that is installed, by its own name, so the font system need
// not search for a substitute; with none of them installed it leaves the choice to the style hint.
TEST(ProgramArt, TheHeadingNamesAnInstalledSerifFace) {
  const QFont heading = HeadingFont();
  EXPECT_EQ(heading.pointSize(), 24);
  EXPECT_TRUE(heading.bold());
  const QStringList installed = QFontDatabase::families();
  bool anyInstalled = false;
  for (const char* face : {"Times New Roman", "Liberation Serif", "DejaVu Serif"}) {
    anyInstalled = anyInstalled || installed.contains(face);
  }
  if (!anyInstalled) {
    EXPECT_EQ(heading.families().size(), 3);
    return;
  }
  ASSERT_EQ(heading.families().size(), 1);
  EXPECT_TRUE(installed.contains(heading.families().front()));
  EXPECT_EQ(QFontInfo(heading).family(), heading.families().front());
}

// Given only the generic sans-serif name, the program names the face that name stands for here,
// so every window shows the same letters as before, found without the search. A face the desktop
// names itself is kept.
TEST(ProgramArt, TheGenericSansNameBecomesTheFaceItStandsFor) {
  const QFont before = QApplication::font();
  const auto fontAfterNaming = [](const QString& family) {
    QFont font = QApplication::font();
    font.setFamilies({family});
    QApplication::setFont(font);
    NameTheProgramsFace();
    return QApplication::font();
  };
  const QString standsFor = QFontInfo(QFont("Sans Serif")).family();
  const QFont named = fontAfterNaming("Sans Serif");
  if (QFontDatabase::families().contains(standsFor)) {
    EXPECT_EQ(named.families(), QStringList{standsFor});
  }
  EXPECT_EQ(QFontInfo(named).family(), standsFor);
  EXPECT_EQ(named.pointSizeF(), before.pointSizeF());
  EXPECT_EQ(fontAfterNaming("DejaVu Serif").families(), QStringList{"DejaVu Serif"});
  QApplication::setFont(before);
}

}  // namespace
}  // namespace lumetra
