/*
 * Drives the load and save dialogs as a user would, with clicks, keys and typed names, and checks
 * what they list and which path they hand back. The fixture fills a working folder before each
 * test opens its dialog on it. A test then changes the shown folder, the selection or the name
 * box, and reads the outcome from Folder(), the file list, ChosenPath() and the dialog's result.
 * Both dialogs share this behaviour, but the save dialog also completes a name typed without an
 * extension.
 */
#include "teacher/loadfile.h"
#include "teacher/savefile.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/window_hub.h"
#include "core/tutor_state.h"
#include "tests/support/fake_ports.h"
#include "tests/support/list_lines.h"
#include "tests/support/named_controls.h"
#include "tests/support/program_run.h"
#include "tests/support/temporary_folder.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

// Trimmed, so that tests compare bare names whatever spaces a list puts around its entries.
QStringList Lines(const QListWidget* list) {
  QStringList lines;
  for (const QString& line : testing::ListLines(list)) lines << line.trimmed();
  return lines;
}

// A folder with two problem files, another file and a subfolder.
class FileChooserTest : public ::testing::Test, protected testing::HubRun {
 protected:
  FileChooserTest() {
    // Opening for writing creates each file empty, and the temporary QFile closes it at once.
    // "b.dat" is made before "a.dat", so the order expected later comes from sorting, not from
    // creation.
    for (const char* name : {"b.dat", "a.dat", "notes.txt"}) QFile(name).open(QIODevice::WriteOnly);
    // The folder has to exist first: opening "sub/c.dat" for writing would not create it.
    QDir().mkdir("sub");
    QFile("sub/c.dat").open(QIODevice::WriteOnly);
  }

  QString Here() const { return QString::fromStdString(folder.Folder().string()); }
};

TEST_F(FileChooserTest, ListsTheProblemFilesOfTheWorkingFolder) {
  LoadFile dialog(windows);
  EXPECT_EQ(dialog.windowTitle(), "Load File ...");
  EXPECT_EQ(dialog.FileNametext->text(), "*.dat");
  EXPECT_EQ(Lines(dialog.File1), (QStringList{"a.dat", "b.dat"}));
  // Canonical paths, because the same folder can be spelled differently when a symbolic link is
  // part of its path.
  EXPECT_EQ(QDir(dialog.Folder()).canonicalPath(), QDir(Here()).canonicalPath());
  EXPECT_EQ(Lines(dialog.Dir1).last(), "sub");
  EXPECT_GE(dialog.Drive1->count(), 1);
  EXPECT_EQ(dialog.Drive1->itemText(0), QDir::toNativeSeparators(QDir::rootPath()));
  EXPECT_TRUE(dialog.ChosenPath().empty());  // still the pattern
  EXPECT_TRUE(testing::UnnamedControls(dialog).isEmpty());
}

TEST_F(FileChooserTest, AFileClickedJoinsTheFolderAndTheName) {
  SaveFile dialog(windows);
  EXPECT_EQ(dialog.windowTitle(), "Save File ...");
  // The list is sorted as "a.dat", "b.dat", so row 1 is "b.dat".
  QListWidgetItem* item = dialog.File1->item(1);
  QTest::mouseClick(dialog.File1->viewport(), Qt::LeftButton, {}, dialog.File1->visualItemRect(item).center());
  // The name box shows the platform's separators, while ChosenPath() below keeps Qt's forward
  // slashes; the two differ where the native separator is a backslash.
  const QString expected = QDir::toNativeSeparators(dialog.Folder()) + QDir::separator() + "b.dat";
  EXPECT_EQ(dialog.FileNametext->text(), expected);
  EXPECT_EQ(dialog.ChosenPath(), QDir(dialog.Folder()).filePath("b.dat").toStdString());
  QTest::mouseClick(dialog.OKCmd, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.FileNametext->text(), expected);
}

TEST_F(FileChooserTest, FoldersAndDrivesChangeTheListedFiles) {
  LoadFile dialog(windows);
  const QList<QListWidgetItem*> sub = dialog.Dir1->findItems("sub", Qt::MatchEndsWith);
  // Stops the test here if the folder is not listed exactly once, since sub[0] is used next.
  ASSERT_EQ(sub.size(), 1);
  emit dialog.Dir1->itemActivated(sub[0]);
  EXPECT_EQ(Lines(dialog.File1), QStringList{"c.dat"});
  EXPECT_EQ(Lines(dialog.Dir1).last(), "sub");  // the shown folder ends the chain
  emit dialog.Drive1->activated(0);
  EXPECT_EQ(dialog.Folder(), QDir::rootPath());
  EXPECT_EQ(Lines(dialog.Dir1).first(), QDir::toNativeSeparators(QDir::rootPath()));
}

TEST_F(FileChooserTest, SavedNamesGetTheProblemFileExtension) {
  SaveFile dialog(windows);
  // The spaces go and the extension is added: "  mine " becomes "mine.dat" in the shown folder. An
  // absolute path with its own extension is kept whole, and the load dialog leaves "mine" without
  // an extension.
  dialog.FileNametext->setText("  mine ");
  EXPECT_EQ(dialog.ChosenPath(), QDir(dialog.Folder()).filePath("mine.dat").toStdString());
  dialog.FileNametext->setText("/tmp/bank.txt");
  EXPECT_EQ(dialog.ChosenPath(), "/tmp/bank.txt");
  LoadFile load(windows);
  load.FileNametext->setText("mine");
  EXPECT_EQ(load.ChosenPath(), QDir(load.Folder()).filePath("mine").toStdString());
  QTest::mouseClick(load.CancelCmd, Qt::LeftButton);
  EXPECT_EQ(load.result(), QDialog::Rejected);
}

// Names that are not UTF-8 are listed (shown as well as they can be) and chosen by their bytes,
// in a folder of such a name too: two of them stay two files.
TEST_F(FileChooserTest, FilesAndFoldersNamedInAnyBytesAreChosenAsTheyAre) {
  // A lone byte E9 at the end of a name is not valid UTF-8, so a round trip through decoded text
  // could lose it.
  const std::filesystem::path odd = folder.Folder() / "klasse\xe9";
  std::filesystem::create_directory(odd);
  for (const char* name : {"b\xe9.dat", "b\xff.dat"}) std::ofstream(odd / name).put('x');
  LoadFile dialog(windows);
  const QList<QListWidgetItem*> sub = dialog.Dir1->findItems("klasse", Qt::MatchContains);
  ASSERT_EQ(sub.size(), 1);
  emit dialog.Dir1->itemActivated(sub[0]);
  ASSERT_EQ(dialog.File1->count(), 2);
  std::vector<std::string> chosen;
  for (int row = 0; row < 2; ++row) {
    QListWidgetItem* item = dialog.File1->item(row);
    QTest::mouseClick(dialog.File1->viewport(), Qt::LeftButton, {}, dialog.File1->visualItemRect(item).center());
    chosen.push_back(dialog.ChosenPath());
  }
  // The test does not fix the order in which the two names are listed. Strings compare by unsigned
  // bytes, so E9 sorts before FF, as in the expected list.
  std::sort(chosen.begin(), chosen.end());
  EXPECT_EQ(chosen, (std::vector<std::string>{(odd / "b\xe9.dat").string(), (odd / "b\xff.dat").string()}));
  dialog.FileNametext->setText("typed.dat");  // a name typed instead is read in the shown folder
  EXPECT_EQ(dialog.ChosenPath(), (odd / "typed.dat").string());
}

// Enter in the name box is OK and Escape is Cancel; OK on a folder opens it and OK without a
// file name waits, so that neither closes the dialog on something that is no file.
TEST_F(FileChooserTest, EnterChoosesAFileAndOpensAFolder) {
  struct Case {
    const char* typed;  // nullptr: Enter on the last folder of the folder list
    int key;
    bool closed;
    // A dialog that is still open also reports Rejected, the initial result, so only `closed`
    // tells Escape from an Enter that was not accepted.
    QDialog::DialogCode result;
    // What follows the working folder's name in Folder(): "/sub" once the subfolder is open, empty
    // while the dialog has stayed where it began.
    const char* folderEnd;
  };
  const Case cases[] = {
      {"a.dat", Qt::Key_Return, true, QDialog::Accepted, ""},
      {"a.dat", Qt::Key_Escape, true, QDialog::Rejected, ""},
      {"sub", Qt::Key_Return, false, QDialog::Rejected, "/sub"},
      {nullptr, Qt::Key_Return, false, QDialog::Rejected, "/sub"},
      {"*.dat", Qt::Key_Return, false, QDialog::Rejected, ""},
      {"  ", Qt::Key_Enter, false, QDialog::Rejected, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed == nullptr ? "folder list" : c.typed);
    LoadFile dialog(windows);
    dialog.show();
    QWidget* target = dialog.FileNametext;
    if (c.typed == nullptr) {
      // The subfolder is the last entry, after the chain of folders that leads to the shown one.
      dialog.Dir1->setCurrentRow(dialog.Dir1->count() - 1);
      target = dialog.Dir1;
    } else {
      dialog.FileNametext->setText(c.typed);
    }
    target->setFocus();
    QTest::keyClick(target, static_cast<Qt::Key>(c.key));
    EXPECT_EQ(dialog.isVisible(), !c.closed);
    EXPECT_EQ(dialog.result(), c.result);
    EXPECT_TRUE(dialog.Folder().endsWith(QDir(Here()).dirName() + c.folderEnd)) << dialog.Folder().toStdString();
    // Having moved is not enough: the file list must have been refilled too, from "a.dat" and
    // "b.dat" to "c.dat".
    if (c.folderEnd[0] != '\0') EXPECT_EQ(Lines(dialog.File1), QStringList{"c.dat"});
  }
}

}  // namespace
}  // namespace lumetra
