/*
 * Runs a dialog whose state is one folder: choosing a drive, activating a folder line and
 * confirming a folder's name all end in ShowFolder, which sets folder_ and rebuilds the lists from
 * it. Paths travel as bytes in the items' data, with the text beside them for reading, so a
 * clicked file comes back without a detour through its displayed name. The controls have to exist
 * before the drives are filled, and the drives before the first folder is shown, because
 * ShowFolder selects among them. OK asks ChosenPath what the box names and accepts a path that is
 * no folder.
 */
#include "teacher/file_chooser.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include <QByteArray>
#include <QComboBox>
#include <QFile>
#include <QDir>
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

namespace fs = std::filesystem;

// Only the box's text: EntriesOf tests the ending itself, and the asterisk makes ChosenPath answer
// that no file is named.
constexpr const char* kPattern = "*.dat";
constexpr int kPathRole = Qt::UserRole;

QString Shown(const std::string& bytes) { return ShownPath(bytes); }
std::string Bytes(const QString& text) { return QFile::encodeName(text).toStdString(); }

// A byte array, not a QString, carries the path in the item's data, so bytes that do not decode as
// text come back unchanged.
QVariant PathData(const std::string& path) { return QByteArray::fromStdString(path); }
std::string PathIn(const QListWidgetItem& item) { return item.data(kPathRole).toByteArray().toStdString(); }

// A path without "." and ".." steps, doubled separators or a separator at its end.
std::string Clean(const fs::path& path) {
  // The normal form is worked out from the text alone, without following links: "/a/./b/../c/"
  // becomes "/a/c/", and the loop takes off the last slash. The size test keeps the root "/" from
  // becoming empty.
  std::string clean = path.lexically_normal().string();
  while (clean.size() > 1 && clean.back() == '/') clean.pop_back();
  return clean;
}

// With an error_code the test answers false instead of throwing, so a missing or unreachable path
// counts as no folder.
bool IsFolder(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

// The folder a dialog opens on: that of the remembered problem file, else the working folder.
std::string StartFolder() {
  const std::string remembered = RememberedProblemFile();
  std::error_code error;
  if (!remembered.empty()) {
    const fs::path folder = fs::absolute(remembered, error).parent_path();
    // A remembered file whose folder has since gone falls through to the working folder.
    if (!error && IsFolder(folder.string())) return Clean(folder);
  }
  return Clean(fs::current_path(error));
}

// The root ends in a separator already, so "/" stays "/" while "/srv" becomes "/srv/".
QString WithSeparator(const QString& folder) {
  const QString native = QDir::toNativeSeparators(folder);
  return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}

// One name a folder lists: its bytes and the text shown for it.
struct Entry {
  std::string Name;
  QString Shown;
};

// A folder's subfolders, or its readable "*.dat" files, as a file list shows them: names that
// do not start with a dot, sorted as they are shown.
std::vector<Entry> EntriesOf(const std::string& folder, bool folders) {
  std::vector<Entry> entries;
  std::error_code error;
  // A folder that cannot be opened gives an iterator already at its end, hence an empty list.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name.front() == '.') continue;
    std::error_code kind;
    // Both tests follow symbolic links; an entry whose kind cannot be read is left out.
    if (folders ? !entry.is_directory(kind) : !entry.is_regular_file(kind)) continue;
    const QString shown = Shown(name);
    if (!folders && (!shown.endsWith(".dat", Qt::CaseInsensitive) || ::access(entry.path().c_str(), R_OK) != 0)) {
      continue;
    }
    entries.push_back({name, shown});
  }
  // Different bytes can show as the same text, so equal texts are ordered by their bytes.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.Shown == b.Shown ? a.Name < b.Name : a.Shown < b.Shown;
  });
  return entries;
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
  Label1 = TeacherLabel(this, "Label1", tr("File Name:"), TwipsRect(120, 120, 1215, 255));
  FileNametext = new QLineEdit(kPattern, this);
  FileNametext->setObjectName("FileNametext");
  FileNametext->setAccessibleName(tr("File Name"));
  FileNametext->setGeometry(TwipsRect(120, 360, 2535, 285));
  File1 = TeacherList(this, "File1", tr("Files"), TwipsRect(120, 720, 2535, 2160));
  Dir1 = TeacherList(this, "Dir1", tr("Folders"), TwipsRect(2760, 360, 2535, 2040));
  Drive1 = new QComboBox(this);
  Drive1->setObjectName("Drive1");
  Drive1->setAccessibleName(tr("Drives"));
  Drive1->setGeometry(TwipsRect(2760, 2520, 2535, 360));
  OKCmd = TeacherButton(this, "OKCmd", tr("OK"), TwipsRect(5400, 360, 1095, 375));
  CancelCmd = TeacherButton(this, "CancelCmd", tr("Cancel"), TwipsRect(5400, 840, 1095, 375));
  OKCmd->setDefault(true);

  connect(OKCmd, &QPushButton::clicked, this, &FileChooser::OkClicked);
  connect(CancelCmd, &QPushButton::clicked, this, &QDialog::reject);
  // A double click can send both signals; the second merely sets the same text again.
  connect(File1, &QListWidget::itemClicked, this, &FileChooser::FileClicked);
  connect(File1, &QListWidget::itemActivated, this, &FileChooser::FileClicked);
  connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { ShowFolder(PathIn(*item)); });
  // The activated signal comes from the user's choice alone, so setCurrentIndex in ShowFolder does
  // not lead back here.
  connect(Drive1, &QComboBox::activated, this, &FileChooser::DriveChosen);
}

// The roots of the mounted file systems, the root folder always among them.
void FileChooser::FillDrives() {
  QStringList roots{QDir::rootPath()};
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath())) roots << volume.rootPath();
  }
  roots.sort();
  // Stored in the form that ShowFolder builds for a folder's volume, since findData has to match
  // the two.
  for (const QString& root : roots) Drive1->addItem(QDir::toNativeSeparators(root), PathData(Bytes(root)));
}

void FileChooser::DriveChosen(int index) {
  if (index >= 0) ShowFolder(Drive1->itemData(index).toByteArray().toStdString());
}

QString FileChooser::Folder() const { return Shown(folder_); }

// The name box is left alone: a file clicked earlier stays the choice, under its full path, while
// other folders are looked at.
void FileChooser::ShowFolder(const std::string& folder) {
  std::error_code error;
  const fs::path absolute = fs::absolute(folder, error);
  // A path that is no folder leaves the shown folder and its lists as they were.
  if (error || !IsFolder(absolute.string())) return;
  folder_ = Clean(absolute);
  const int drive = Drive1->findData(PathData(Bytes(QStorageInfo(Folder()).rootPath())));
  if (drive >= 0) Drive1->setCurrentIndex(drive);
  ShowFolderTree();
  File1->clear();
  for (const Entry& file : EntriesOf(folder_, false)) {
    auto* item = new QListWidgetItem(file.Shown, File1);
    item->setData(kPathRole, PathData((fs::path(folder_) / file.Name).string()));
  }
}

// The indent is part of the text only; activating the line opens the path in its data.
void FileChooser::AddFolder(const std::string& path, const QString& shown, int depth) {
  auto* item = new QListWidgetItem(QString(depth * 2, ' ') + shown, Dir1);
  item->setData(kPathRole, PathData(path));
}

// The folders from the root down to the shown one, each a step further in, then its subfolders.
void FileChooser::ShowFolderTree() {
  Dir1->clear();
  std::vector<fs::path> chain;
  // Climbs to the root, putting each parent in front: "/srv/bank" gives "/", "/srv", "/srv/bank".
  for (fs::path up = folder_;; up = up.parent_path()) {
    chain.insert(chain.begin(), up);
    if (up == up.root_path() || up.parent_path() == up) break;
  }
  for (std::size_t depth = 0; depth < chain.size(); ++depth) {
    // The root is shown by its whole path because its filename() is empty.
    const QString name = depth == 0 ? QDir::toNativeSeparators(Shown(chain[depth].string()))
                                    : Shown(chain[depth].filename().string());
    AddFolder(chain[depth].string(), name, static_cast<int>(depth));
  }
  // Done before the subfolders are added, while the last line is still the shown folder.
  Dir1->setCurrentRow(Dir1->count() - 1);
  for (const Entry& sub : EntriesOf(folder_, true)) {
    AddFolder((fs::path(folder_) / sub.Name).string(), sub.Shown, static_cast<int>(chain.size()));
  }
}

// Keeps the path's bytes beside the text for the box, so that ChosenPath can tell a click from
// later typing.
void FileChooser::FileClicked(const QListWidgetItem* item) {
  if (item == nullptr) return;
  clicked_ = PathIn(*item);
  clickedText_ = WithSeparator(Folder()) + item->text();
  FileNametext->setText(clickedText_);
}

// Enter on the folder list has opened its folder already; the dialog waits for a file.
void FileChooser::OkClicked() {
  if (Dir1->hasFocus()) return;
  const std::string path = ChosenPath();
  if (path.empty()) {
    FileNametext->setFocus();
    FileNametext->selectAll();
    return;
  }
  if (IsFolder(path)) {
    ShowFolder(path);
    FileNametext->setText(kPattern);
    FileNametext->selectAll();
    return;
  }
  // Nothing here asks whether the file exists; the caller gets names of new files too.
  accept();
}

std::string FileChooser::ChosenPath() const {
  const QString typed = FileNametext->text().trimmed();
  // Comes before the pattern test, so a clicked file with "*" or "?" in its name can be chosen,
  // while such a name typed in counts as a pattern.
  if (!clicked_.empty() && FileNametext->text() == clickedText_) return clicked_;
  if (typed.isEmpty() || typed.contains('*') || typed.contains('?')) return {};
  const fs::path path = Bytes(QDir::fromNativeSeparators(typed));
  // With "/srv/bank" shown, "../set.dat" becomes "/srv/set.dat".
  return Clean(path.is_absolute() ? path : fs::path(folder_) / path);
}

}  // namespace lumetra
