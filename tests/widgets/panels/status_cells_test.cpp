/*
 * Checks how a stored status number becomes what the user sees: word, rank, colours and
 * description. The first test pins the free functions to literal words and ranks; the cell tests
 * then compare labels with what those functions return, so they rely on it. No window is shown, as
 * the labels' own properties are read.
 */
#include "widgets/panels/status_cells.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSet>

#include "core/shared_state.h"

namespace lumetra {
namespace {

// Reads the palette's Window role rather than painted pixels, so a cell has to carry its status
// colour there.
QColor Background(const QLabel* label) { return label->palette().color(QPalette::Window); }

// A value the tutor does not know (a damaged record) reads "Damaged", dark red on white, and sorts
// with no progress.
TEST(StatusCells, EachStatusHasTheReportsNameAndAColourAndTheUnknownOnesReadDamaged) {
  const struct {
    int status;
    const char* word;
    int rank;
  } cases[] = {
      {Nil, "Nil", 0},  {Start, "Start", 1},   {Fail, "Fail", 2},
      {Known, "Known", 3},  {Applied, "Applied", 4},
      {5, "Damaged", 0},    {77, "Damaged", 0},    {-1, "Damaged", 0},
      {-32768, "Damaged", 0}, {32767, "Damaged", 0},
  };
  QSet<QRgb> modelColours;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    EXPECT_EQ(StatusWord(c.status), c.word);
    EXPECT_EQ(StatusRank(c.status), c.rank);
    // The stored numbers are not in rank order: Start ranks 1 but has the highest number, so this
    // range takes in all five statuses.
    if (c.status >= Nil && c.status <= Start) {
      EXPECT_EQ(StatusWord(c.status).toStdString(), StatusName(c.status));  // one word, as the list says
      EXPECT_EQ(StatusTextColour(c.status), QColor(Qt::black));
      modelColours << StatusColour(c.status).rgb();
    } else {
      EXPECT_EQ(StatusColour(c.status), QColor(Qt::white));
      EXPECT_EQ(StatusTextColour(c.status), DamagedTextColour());
    }
  }
  EXPECT_EQ(modelColours.size(), 5);  // five statuses, five colours
  // White is the ground of a damaged value, so a known status in white could be mistaken for one.
  EXPECT_FALSE(modelColours.contains(QColor(Qt::white).rgb()));
  EXPECT_EQ(StatusDescription(0, Applied), "Mean: Applied");
  EXPECT_EQ(StatusDescription(10, -3), "Range: not a status the tutor knows (stored as -3)");
}

// The note of a damaged record names each damaged field with the value it holds.
TEST(StatusCells, ADamagedRecordIsNamedFieldByField) {
  UserRecord record;
  EXPECT_EQ(DamageNote(record), "");
  record.MeanSkill = 32767;
  EXPECT_EQ(DamageNote(record),
            "This record is damaged: Mean holds a value the tutor does not know (32767); it is kept as stored.");
  // MeanSkill still holds 32767 from above, so the note now has three fields to name and turns to
  // the plural.
  record.FreqForm = -1;
  record.RangeForm = 9;
  EXPECT_EQ(DamageNote(record), "This record is damaged: Mean, Freq and Range hold values the tutor does not know "
                                "(32767, -1, 9); they are kept as stored.");
}

// Each field of the record lands in its own cell, under its own name.
TEST(StatusCells, ARecordFillsTheElevenCellsInTheRecordsOrder) {
  StatusCells cells;
  QStringList names;
  for (const QLabel* caption : cells.FieldLbl) names << caption->text();
  EXPECT_EQ(names, (QStringList{"Mean", "SD", "Z-score", "S-Score", "Percent", "Compare",
                                "Transform", "Value", "Score", "Freq", "Range"}));
  for (int shift : {0, 2}) {
    UserRecord record;
    // With shift 0 the statuses run 0, 3, 1, 4, 2 and repeat, so neighbouring cells always differ
    // and a slip by one row shows. Shift 2 changes every field, so the second pass fails if a cell
    // keeps its old status.
    for (int i = 0; i < StatusFieldCount; ++i) record.*StatusFields[i].Field = (i * 3 + shift) % 5;
    cells.ShowRecord(record);
    for (int i = 0; i < StatusFieldCount; ++i) {
      const int status = (i * 3 + shift) % 5;
      SCOPED_TRACE(i);
      EXPECT_EQ(cells.StatusLbl[i]->text(), StatusWord(status));
      EXPECT_EQ(Background(cells.StatusLbl[i]), StatusColour(status));
      EXPECT_EQ(cells.StatusLbl[i]->accessibleName(), StatusDescription(i, status));
    }
  }
}

TEST(StatusCells, TheLegendShowsEveryStatusInItsColour) {
  StatusLegend legend;
  QStringList words;
  for (const QLabel* swatch : legend.SwatchLbl) {
    words << swatch->text();
    EXPECT_FALSE(swatch->toolTip().isEmpty());
  }
  // The swatches follow rank, not the stored numbers, which is why Applied is at index 4 below.
  EXPECT_EQ(words, (QStringList{"Nil", "Start", "Fail", "Known", "Applied"}));
  EXPECT_EQ(Background(legend.SwatchLbl[4]), StatusColour(Applied));
}

}  // namespace
}  // namespace lumetra
