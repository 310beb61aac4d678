#include "teacher/file_chooser.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>

#include "teacher/teacher_controls.h"
#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"
#include "widgets/hub/program_windows.h"
#include "widgets/settings/problem_bank_setting.h"

namespace lumetra {

namespace {

constexpr const char* kPattern = "*.dat";
constexpr int kPathRole = Qt::UserRole;

// The folder a dialog opens on: that of the remembered problem file, else the working folder.
QString StartFolder() {
  const QFileInfo remembered(RememberedProblemFile());
  if (!remembered.filePath().isEmpty() && remembered.absoluteDir().exists()) {
    return remembered.absolutePath();
  }
  return QDir::currentPath();
}

QString WithSeparator(const QString& folder) {
  const QString native = QDir::toNativeSeparators(folder);
  return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}

}  // namespace

FileChooser::FileChooser(ProgramWindows& windows, const char* className, const QString& caption)
    : QDialog(windows.FrameWidget(), FixedDialogFlags) {
  SetUpWindow(*this, className, caption, TwipsSize(6615, 3000));
  BuildControls();
  FillDrives();
  ShowFolder(StartFolder());
  PlaceInFrame(*this, TwipsPoint(1000, 1100));
}

void FileChooser::BuildControls() {
  Label1 = TeacherLabel(this, "Label1", "File Name:", TwipsRect(120, 120, 1215, 255));
  FileNametext = new QLineEdit(kPattern, this);
  FileNametext->setObjectName("FileNametext");
  FileNametext->setAccessibleName("File Name");
  FileNametext->setGeometry(TwipsRect(120, 360, 2535, 285));
  File1 = TeacherList(this, "File1", "Files", TwipsRect(120, 720, 2535, 2160));
  Dir1 = TeacherList(this, "Dir1", "Folders", TwipsRect(2760, 360, 2535, 2040));
  Drive1 = new QComboBox(this);
  Drive1->setObjectName("Drive1");
  Drive1->setAccessibleName("Drives");
  Drive1->setGeometry(TwipsRect(2760, 2520, 2535, 360));
  OKCmd = TeacherButton(this, "OKCmd", "OK", TwipsRect(5400, 360, 1095, 375));
  CancelCmd = TeacherButton(this, "CancelCmd", "Cancel", TwipsRect(5400, 840, 1095, 375));
  OKCmd->setDefault(true);

  connect(OKCmd, &QPushButton::clicked, this, &FileChooser::OkClicked);
  connect(CancelCmd, &QPushButton::clicked, this, &QDialog::reject);
  connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { FileClicked(item->text()); });
  connect(File1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { FileClicked(item->text()); });
  connect(Dir1, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { ShowFolder(item->data(kPathRole).toString()); });
  connect(Drive1, &QComboBox::activated, this, &FileChooser::DriveChosen);
}

// The roots of the mounted file systems, the root folder always among them.
void FileChooser::FillDrives() {
  QStringList roots{QDir::rootPath()};
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath())) roots << volume.rootPath();
  }
  roots.sort();
  for (const QString& root : roots) Drive1->addItem(QDir::toNativeSeparators(root), root);
}

void FileChooser::DriveChosen(int index) {
  if (index >= 0) ShowFolder(Drive1->itemData(index).toString());
}

void FileChooser::ShowFolder(const QString& folder) {
  const QDir dir(folder);
  if (!dir.exists()) return;
  folder_ = dir.absolutePath();
  const int drive = Drive1->findData(QStorageInfo(folder_).rootPath());
  if (drive >= 0) Drive1->setCurrentIndex(drive);
  ShowFolderTree();
  File1->clear();
  File1->addItems(dir.entryList({kPattern}, QDir::Files | QDir::Readable, QDir::Name));
}

// The folders from the root down to the shown one, each a step further in, then its subfolders.
void FileChooser::ShowFolderTree() {
  Dir1->clear();
  QStringList chain;
  for (QDir up(folder_);; ) {
    chain.prepend(up.absolutePath());
    if (up.isRoot() || !up.cdUp()) break;
  }
  const auto add = [this](const QString& path, const QString& shown, int depth) {
    auto* item = new QListWidgetItem(QString(depth * 2, ' ') + shown, Dir1);
    item->setData(kPathRole, path);
  };
  for (int depth = 0; depth < chain.size(); ++depth) {
    const QString name = QDir(chain[depth]).dirName();
    add(chain[depth], depth == 0 ? QDir::toNativeSeparators(chain[depth]) : name, depth);
  }
  Dir1->setCurrentRow(Dir1->count() - 1);
  const QDir dir(folder_);
  for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    add(dir.filePath(sub), sub, static_cast<int>(chain.size()));
  }
}

void FileChooser::FileClicked(const QString& name) { FileNametext->setText(WithSeparator(folder_) + name); }

// Enter on the folder list has opened its folder already; the dialog waits for a file.
void FileChooser::OkClicked() {
  if (Dir1->hasFocus()) return;
  const QString path = ChosenPath();
  if (path.isEmpty()) {
    FileNametext->setFocus();
    FileNametext->selectAll();
    return;
  }
  if (QFileInfo(path).isDir()) {
    ShowFolder(path);
    FileNametext->setText(kPattern);
    FileNametext->selectAll();
    return;
  }
  accept();
}

QString FileChooser::ChosenPath() const {
  const QString typed = FileNametext->text().trimmed();
  if (typed.isEmpty() || typed.contains('*') || typed.contains('?')) return {};
  const QString path = QDir::fromNativeSeparators(typed);
  return QDir::cleanPath(QFileInfo(path).isAbsolute() ? path : QDir(folder_).filePath(path));
}

}  // namespace lumetra
