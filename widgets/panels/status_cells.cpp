/*
 * Turns the stored status numbers of a user record into words, colours, ranks and notes, and shows
 * them in two widgets, a row of cells and a legend. Whether a number is a known status is decided
 * by StatusName alone; the colours and ranks come from the kLooks table. The StatusFields table
 * supplies each field's name and its pointer to member, so the cells and the damage note walk a
 * record in the same order. A number without a name is shown as damaged, together with the value
 * stored, and is never changed here.
 */
#include "widgets/panels/status_cells.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

#include "core/shared_state.h"
#include "widgets/controls/twips.h"

namespace lumetra {

namespace {

// Meaning holds the source text, only marked for translation; the legend translates it when it is
// built. The context in the mark has to match the class whose tr() looks it up, or the tip stays
// untranslated.
struct StatusLook {
  int Status;
  QRgb Colour;
  const char* Meaning;  // the legend's tip
};

// In the order of progress; the first row's colour also stands for every status the tutor does
// not know.
constexpr std::array<StatusLook, 5> kLooks = {{
    {Nil, 0xffd9d9d9,
     QT_TRANSLATE_NOOP("lumetra::StatusLegend", "The tutor knows nothing of it yet")},
    {Start, 0xfff7e58c, QT_TRANSLATE_NOOP("lumetra::StatusLegend", "Practised first")},
    {Fail, 0xfff2a3a3,
     QT_TRANSLATE_NOOP("lumetra::StatusLegend", "Went wrong: the lesson explains it again")},
    {Known, 0xffa8cbef,
     QT_TRANSLATE_NOOP("lumetra::StatusLegend", "Known: the computation tutor practises it")},
    {Applied, 0xff92d392, QT_TRANSLATE_NOOP("lumetra::StatusLegend", "Used to solve a problem")},
}};
// Fields 0 to 6 stand left of the gap, the rest right of it.
constexpr int SkillCount = 7;

constexpr int CellWidth = 900;
constexpr int GroupGap = 180;
constexpr int CaptionHeight = 240;
constexpr int CellHeight = 330;

// Returns the row in kLooks, which doubles as the rank, so reordering the table changes the
// sorting too. A status not in the table gives 0, the same as Nil; a caller that must tell them
// apart asks KnownStatus first.
int LookIndex(int status) {
  for (std::size_t i = 0; i < kLooks.size(); ++i) {
    if (kLooks[i].Status == status) return static_cast<int>(i);
  }
  return 0;
}

// The legend's swatches, in twips: as wide as the cells above them, or as the widest caption needs
// in the language, with its frame and a little room either side.
constexpr int SwatchGap = 60;
// Font metrics are in pixels, the layout in twips, hence the conversion, rounded up so that no
// part of a caption is lost. The minimum is 900 - 60 = 840: a widest caption of 600 twips needs
// 720 and leaves 840, one of 800 needs 920 and widens all the swatches alike.
int SwatchWidth(const QFontMetrics& metrics) {
  int widest = 0;
  for (const StatusLook& look : kLooks) widest = std::max(widest, metrics.horizontalAdvance(StatusCaption(look.Status)));
  const int needed = static_cast<int>(std::ceil(TwipsOfPixels(widest))) + 120;
  return std::max(CellWidth - SwatchGap, needed);
}

// A status added to StatusName also needs a row in kLooks, or it counts as known but takes the
// colour and rank of Nil.
bool KnownStatus(int status) { return !StatusName(status).empty(); }

constexpr QRgb kDamagedFace = 0xffffffff;
constexpr QRgb kDamagedText = 0xff9b0000;  // dark red, 8.6:1 on white

QLabel* ColouredLabel(QWidget* parent, const QString& name, const QRect& place) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setAlignment(Qt::AlignCenter);
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setAutoFillBackground(true);
  return label;
}

// WindowText colours the text and also the plain box frame, so a damaged cell gets a dark red
// border as well.
void Colour(QLabel* label, int status) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, StatusColour(status));
  palette.setColor(QPalette::WindowText, StatusTextColour(status));
  label->setPalette(palette);
}

}  // namespace

QString StatusWord(int status) {
  return KnownStatus(status) ? QString::fromStdString(StatusName(status)) : QString("Damaged");
}
QString StatusCaption(int status) {
  // The name is looked up at run time in the context "Status", so the translation tools cannot
  // collect these strings from this call.
  return KnownStatus(status) ? QCoreApplication::translate("Status", StatusName(status).c_str())
                             : StatusCells::tr("Damaged");
}
QColor StatusColour(int status) {
  // The check comes first because LookIndex would give a damaged value the colour of Nil.
  return QColor::fromRgb(KnownStatus(status) ? kLooks[LookIndex(status)].Colour : kDamagedFace);
}
QColor StatusTextColour(int status) {
  return KnownStatus(status) ? QColor(Qt::black) : DamagedTextColour();
}
QColor DamagedTextColour() { return QColor::fromRgb(kDamagedText); }
// A damaged status ranks 0 and so sorts together with Nil.
int StatusRank(int status) { return LookIndex(status); }

QString StatusFieldName(int field) {
  // An index outside the table gives an empty name instead of a read past the array.
  if (field < 0 || field >= StatusFieldCount) return {};
  return StatusFields[field].Name;
}

QString StatusFieldCaption(int field) {
  if (field < 0 || field >= StatusFieldCount) return {};
  return QCoreApplication::translate("StatusField", StatusFields[field].Name);
}

QString StatusDescription(int field, int status) {
  if (!KnownStatus(status)) {
    return StatusCells::tr("%1: not a status the tutor knows (stored as %2)")
        .arg(StatusFieldCaption(field))
        .arg(status);
  }
  return StatusCells::tr("%1: %2").arg(StatusFieldCaption(field), StatusCaption(status));
}

QString DamageNote(const UserRecord& record) {
  QStringList fields, values;
  for (int i = 0; i < StatusFieldCount; ++i) {
    // Reads the field through its pointer to member, so a field added to the table is checked
    // without a change here.
    const int status = record.*StatusFields[i].Field;
    if (KnownStatus(status)) continue;
    fields << StatusFieldCaption(i);
    values << QString::number(status);
  }
  if (fields.isEmpty()) return {};
  // One field and several fields have whole sentences of their own, since a translation may need
  // different grammar for each.
  if (fields.size() == 1) {
    return StatusCells::tr("This record is damaged: %1 holds a value the tutor does not know (%2); "
                           "it is kept as stored.")
        .arg(fields.front(), values.front());
  }
  // All names but the last are joined by commas: A, B and C read "A, B and C", while two fields
  // give "A and B" without a comma.
  const QString named =
      StatusCells::tr("%1 and %2").arg(fields.mid(0, fields.size() - 1).join(", "), fields.back());
  return StatusCells::tr("This record is damaged: %1 hold values the tutor does not know (%2); "
                         "they are kept as stored.")
      .arg(named, values.join(", "));
}

QLabel* DamageLabel(QWidget* parent, const QRect& place) {
  auto* label = new QLabel(parent);
  label->setObjectName("DamageLbl");
  label->setAccessibleName(StatusCells::tr("Damaged record"));
  label->setGeometry(place);
  label->setTextFormat(Qt::PlainText);  // names are no markup
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, DamagedTextColour());
  label->setPalette(palette);
  return label;
}

// The tip repeats the note because the label keeps its fixed size and a long text may not fit. An
// empty note also clears the text and tip of the record shown before.
void ShowDamage(QLabel* label, const QString& note) {
  label->setText(note);
  label->setToolTip(note);
  label->setVisible(!note.isEmpty());
}

StatusCells::StatusCells(QWidget* parent) : QWidget(parent) {
  setObjectName("StatusCells");
  setAccessibleName(tr("Skills and data forms"));
  for (int i = 0; i < StatusFieldCount; ++i) {
    // Field 6 starts at 5400 twips and field 7 at 6300 + 180 = 6480.
    const int left = CellWidth * i + (i >= SkillCount ? GroupGap : 0);
    FieldLbl[i] = new QLabel(StatusFieldCaption(i), this);
    FieldLbl[i]->setObjectName(QString("FieldLbl_%1").arg(i));
    FieldLbl[i]->setGeometry(TwipsRect(left, 0, CellWidth, CaptionHeight));
    FieldLbl[i]->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    StatusLbl[i] = ColouredLabel(this, QString("StatusLbl_%1").arg(i),
                                 TwipsRect(left, CaptionHeight, CellWidth, CellHeight));
  }
  setFixedSize(TwipsSize(CellWidth * StatusFieldCount + GroupGap, CaptionHeight + CellHeight));
  // Gives the cells text and colour from a default record, so they are filled before the first
  // real one arrives.
  ShowRecord(UserRecord{});
}

void StatusCells::ShowRecord(const UserRecord& record) {
  for (int i = 0; i < StatusFieldCount; ++i) {
    const int status = record.*StatusFields[i].Field;
    StatusLbl[i]->setText(StatusCaption(status));
    // The cell's text is the status alone; the description adds the field, which a screen reader
    // or a tip would otherwise lack.
    StatusLbl[i]->setAccessibleName(StatusDescription(i, status));
    StatusLbl[i]->setToolTip(StatusDescription(i, status));
    Colour(StatusLbl[i], status);
  }
}

StatusLegend::StatusLegend(QWidget* parent) : QWidget(parent) {
  setObjectName("StatusLegend");
  setAccessibleName(tr("Colours of the statuses"));
  // Measured once, with the font the widget has now; a later change of font does not widen the
  // swatches.
  const int width = SwatchWidth(fontMetrics());
  for (std::size_t i = 0; i < kLooks.size(); ++i) {
    const int status = kLooks[i].Status;
    // At the minimum width the step is 840 + 60 = 900, the width of a status cell, so the swatches
    // start at the same offsets as the first cells.
    SwatchLbl[i] = ColouredLabel(this, QString("SwatchLbl_%1").arg(i),
                                 TwipsRect((width + SwatchGap) * static_cast<int>(i), 0, width, CaptionHeight + 30));
    SwatchLbl[i]->setText(StatusCaption(status));
    SwatchLbl[i]->setToolTip(tr(kLooks[i].Meaning));
    Colour(SwatchLbl[i], status);
  }
  setFixedSize(TwipsSize((width + SwatchGap) * static_cast<int>(kLooks.size()), CaptionHeight + 30));
}

}  // namespace lumetra
