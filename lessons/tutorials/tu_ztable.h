#pragma once

#include <QWidget>

class QPushButton;

namespace lumetra {

class ProgramWindows;
class ZTablePanel;

// "Tutorial:  How to Use an On-line Z-Score Table": a working copy of the z-table (its list, its
// look-ups and their messages; no Edit menu) with texts that explain the two ways to use it. Its
// "Done" unloads the z-table tool when that is open and leaves the tutorial open.
class Tu_ZTable : public QWidget {
  Q_OBJECT

 public:
  explicit Tu_ZTable(ProgramWindows& windows);

  ZTablePanel* Table;
  QPushButton* MainCmd;
  QPushButton* DoneCmd;

 private:
  void BuildTexts();

  ProgramWindows& windows_;
};

}  // namespace lumetra
