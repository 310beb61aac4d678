/*
 * Each way of editing is played as simulated key events into a fresh box, which must then hold the
 * expected plain text in Secret() and one asterisk for each of its characters in text(). A case
 * carries its edit as a callback, so a new one needs only another row in the table. Wipe() comes
 * last, once the other checks have read the box, and must empty both sides.
 */
#include "widgets/controls/secret_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <functional>

namespace lumetra {
namespace {

// What the box's line holds is what the accessibility bus is told: masks only, while the secret
// follows every edit a student makes.
TEST(SecretBox, KeepsTheTypedTextApartAndShowsOnlyMasks) {
  struct Case {
    const char* What;
    std::function<void(SecretBox&)> Edit;
    const char* Secret;
  };
  const Case cases[] = {
      {"typing", [](SecretBox& box) { QTest::keyClicks(&box, "tundra 7"); }, "tundra 7"},
      {"Backspace", [](SecretBox& box) {
         QTest::keyClicks(&box, "abc");
         QTest::keyClick(&box, Qt::Key_Backspace);
       }, "ab"},
      {"Home, then Delete and typing", [](SecretBox& box) {
         QTest::keyClicks(&box, "abc");
         QTest::keyClick(&box, Qt::Key_Home);
         QTest::keyClick(&box, Qt::Key_Delete);
         QTest::keyClicks(&box, "x");
       }, "xbc"},
      {"a selection typed over", [](SecretBox& box) {
         QTest::keyClicks(&box, "abcd");
         // Two steps left with Shift held select "cd", so the Z replaces both and leaves "abZ".
         QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier);
         QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier);
         QTest::keyClicks(&box, "Z");
       }, "abZ"},
      {"pasting", [](SecretBox& box) {
         // The clipboard belongs to the whole application, so its text is set here, before Ctrl+V
         // reads it.
         QGuiApplication::clipboard()->setText("pa\nss");
         QTest::keyClicks(&box, "1");
         QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
       }, "1pass"},  // a line break pasted is dropped
      {"Undo refused", [](SecretBox& box) {
         QTest::keyClicks(&box, "ab");
         QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
       }, "ab"},
  };
  for (const Case& c : cases) {
    SecretBox box;
    c.Edit(box);
    EXPECT_EQ(box.Secret(), c.Secret) << c.What;
    EXPECT_EQ(box.text(), QString(box.Secret().size(), u'*')) << c.What;
    EXPECT_EQ(box.echoMode(), QLineEdit::Password);
    box.Wipe();
    EXPECT_TRUE(box.Secret().isEmpty() && box.text().isEmpty()) << c.What;
  }
}

}  // namespace
}  // namespace lumetra
