/*
 * Fills two lists side by side, terms on the left and explanations on the right, from one constant
 * table. The table holds untranslated text; Load turns it into the user's language while the
 * window is built, through TopicCaption for topics and this window's own translations for the
 * rest. Load adds an item to both lists for every table row, so a term and its explanation share a
 * row number even though the lists scroll and select separately.
 */
#include "workspace/helpterm.h"

#include <QListWidget>
#include <QPushButton>
#include <array>

#include "widgets/controls/language.h"
#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"

namespace lumetra {

namespace {

// A term is a topic of the palette (shown under its name in the user's language) or a tool's
// word; the explanations are texts of this window.
struct Term {
  // For a topic this is the key handed to TopicCaption, so it carries no translation mark; for a
  // tool's word it is the marked source text.
  const char* Label;
  const char* Explanation;
  bool Topic;
};

// The order here is the order on screen: eight topics, a blank row, three tool words. The size
// must match the rows given, since a larger one would leave null pointers for Shown to read
// through.
constexpr std::array<Term, 12> kTerms = {{
    {"mean", QT_TRANSLATE_NOOP("lumetra::HelpTerm", "average of the individual scores"), true},
    {"number", QT_TRANSLATE_NOOP("lumetra::HelpTerm", "number of students or scores"), true},
    {"score", QT_TRANSLATE_NOOP("lumetra::HelpTerm", "value of an individual score"), true},
    {"sd", QT_TRANSLATE_NOOP("lumetra::HelpTerm", "standard deviation"), true},
    {"t-score", QT_TRANSLATE_NOOP("lumetra::HelpTerm", "a special kind of standard score"), true},
    {"total-scores", QT_TRANSLATE_NOOP("lumetra::HelpTerm", "sum of the values of all scores"), true},
    {"total-squares", QT_TRANSLATE_NOOP("lumetra::HelpTerm", "sum of the squared scores"), true},
    {"z-score", QT_TRANSLATE_NOOP("lumetra::HelpTerm", "a standard score"), true},
    {"", "", false},
    {QT_TRANSLATE_NOOP("lumetra::HelpTerm", "AtoZ"),
     QT_TRANSLATE_NOOP("lumetra::HelpTerm", "converting area-below to z-score"), false},
    {QT_TRANSLATE_NOOP("lumetra::HelpTerm", "Sqrt"), QT_TRANSLATE_NOOP("lumetra::HelpTerm", "squared root "), false},
    {QT_TRANSLATE_NOOP("lumetra::HelpTerm", "ZtoA"),
     QT_TRANSLATE_NOOP("lumetra::HelpTerm", "converting z-score to area-below"), false},
}};

QString Shown(const char* text) { return text[0] == '\0' ? QString() : HelpTerm::tr(text); }

QString ShownLabel(const Term& term) { return term.Topic ? TopicCaption(term.Label) : Shown(term.Label); }

QListWidget* List(QWidget* parent, const char* name, const QString& words, const QRect& place) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setAccessibleName(words);
  list->setGeometry(place);
  return list;
}

}  // namespace

HelpTerm::HelpTerm(QWidget* parent) : QDialog(parent) {
  SetUpWindow(*this, "HelpTerm", tr("Help:  On-line Label Dictionary"), TwipsSize(6540, 3855));

  TermList = List(this, "TermList", tr("Terms"), TwipsRect(120, 120, 1815, 3015));
  ExplainList = List(this, "ExplainList", tr("Explanations"), TwipsRect(2055, 120, 4365, 3015));
  OKCmd = new QPushButton(tr("OK"), this);
  OKCmd->setObjectName("OKCmd");
  OKCmd->setGeometry(TwipsRect(5325, 3270, 1095, 420));
  OKCmd->setDefault(true);
  connect(OKCmd, &QPushButton::clicked, this, &QDialog::accept);
  Load();
}

void HelpTerm::Load() {
  TermList->clear();
  ExplainList->clear();
  // A screen reader reads each row as the term with its explanation, in either list; the arrows
  // pass over the empty row.
  for (const Term& term : kTerms) {
    const QString label = ShownLabel(term);
    const QString explanation = Shown(term.Explanation);
    // With the untranslated texts, the AtoZ row is spoken as "AtoZ: converting area-below to
    // z-score".
    const QString spoken = tr("%1: %2").arg(label, explanation);
    // An item built with a list as its parent appends itself to that list, which then owns it;
    // clear() above deletes such items.
    for (auto* item : {new QListWidgetItem(label, TermList), new QListWidgetItem(explanation, ExplainList)}) {
      item->setData(Qt::AccessibleTextRole, spoken);
      if (term.Label[0] == '\0') item->setFlags(Qt::NoItemFlags);
    }
  }
}

}  // namespace lumetra
