#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lumetra {

class ProgramWindows;

// What the two problem-file dialogs share: a file name box, the "*.dat" files of a folder, the
// folder list and the drives (the mounted file-system roots). OK closes the dialog keeping the
// chosen name; Cancel closes it choosing nothing. OK on a folder (named in the box, or Enter on
// the folder list) opens that folder instead, and OK with no file named keeps the dialog open.
class FileChooser : public QDialog {
  Q_OBJECT

 public:
  // The path the name box names: as typed when absolute, otherwise within the shown folder.
  // Empty when the box names no file (it is empty or still holds a pattern).
  QString ChosenPath() const;
  QString Folder() const { return folder_; }
  // Shows a folder: its place in the folder tree, its subfolders and its "*.dat" files.
  void ShowFolder(const QString& folder);

  // A file of the list clicked: the name box gets the folder and the file name.
  void FileClicked(const QString& name);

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

  QString folder_;
};

}  // namespace lumetra
