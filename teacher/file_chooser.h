#pragma once

#include <QDialog>
#include <QString>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace lumetra {

class ProgramWindows;

// What the two problem-file dialogs share: a file name box, the "*.dat" files of a folder, the
// folder list and the drives (the mounted file-system roots). OK closes the dialog keeping the
// chosen name; Cancel closes it choosing nothing. OK on a folder (named in the box, or Enter on
// the folder list) opens that folder instead, and OK with no file named keeps the dialog open.
// Folders and files are kept by the bytes the system names them by, so that a name that is not
// UTF-8 is chosen as it is; the lists and the box show them as text.
class FileChooser : public QDialog {
  Q_OBJECT

 public:
  // The path the name box names, as the system's bytes: the file clicked in the list, or what is
  // typed, as typed when absolute, otherwise within the shown folder. Empty when the box names no
  // file (it is empty or still holds a pattern).
  std::string ChosenPath() const;
  // The shown folder, as text.
  QString Folder() const;
  // Shows a folder: its place in the folder tree, its subfolders and its "*.dat" files.
  void ShowFolder(const std::string& folder);

  // A file of the list clicked: the name box gets the folder and the file name.
  void FileClicked(const QListWidgetItem* item);

  QLabel* Label1;
  QLineEdit* FileNametext;
  QListWidget* File1;
  QListWidget* Dir1;
  QComboBox* Drive1;
  QPushButton* OKCmd;
  QPushButton* CancelCmd;

 protected:
  FileChooser(ProgramWindows& windows, const char* className, const QString& caption);

 private:
  void BuildControls();
  void FillDrives();
  void DriveChosen(int index);
  void ShowFolderTree();
  void OkClicked();
  void AddFolder(const std::string& path, const QString& shown, int depth);

  std::string folder_;
  // The file last clicked in the list and the text the name box got for it.
  std::string clicked_;
  QString clickedText_;
};

}  // namespace lumetra
