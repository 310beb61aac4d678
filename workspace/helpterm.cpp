#include "workspace/helpterm.h"

#include <QListWidget>
#include <QPushButton>
#include <array>

#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"

namespace lumetra {

namespace {

struct Term {
  const char* Label;
  const char* Explanation;
};

constexpr std::array<Term, 12> kTerms = {{
    {"mean", "average of the individual scores"},
    {"number", "number of students or scores"},
    {"score", "value of an individual score"},
    {"sd", "standard deviation"},
    {"t-score", "a special kind of standard score"},
    {"total-scores", "sum of the values of all scores"},
    {"total-squares", "sum of the squared scores"},
    {"z-score", "a standard score"},
    {"", ""},
    {"AtoZ", "converting area-below to z-score"},
    {"Sqrt", "squared root "},
    {"ZtoA", "converting z-score to area-below"},
}};

QListWidget* List(QWidget* parent, const char* name, const char* words, const QRect& place) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setAccessibleName(words);
  list->setGeometry(place);
  return list;
}

}  // namespace

HelpTerm::HelpTerm(QWidget* parent) : QDialog(parent) {
  SetUpWindow(*this, "HelpTerm", "Help:  On-line Label Dictionary", TwipsSize(6540, 3855));

  TermList = List(this, "TermList", "Terms", TwipsRect(120, 120, 1815, 3015));
  ExplainList = List(this, "ExplainList", "Explanations", TwipsRect(2055, 120, 4365, 3015));
  OKCmd = new QPushButton("OK", this);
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
    const QString spoken = QString("%1: %2").arg(term.Label, term.Explanation);
    for (auto* item : {new QListWidgetItem(term.Label, TermList),
                       new QListWidgetItem(term.Explanation, ExplainList)}) {
      item->setData(Qt::AccessibleTextRole, spoken);
      if (term.Label[0] == '\0') item->setFlags(Qt::NoItemFlags);
    }
  }
}

}  // namespace lumetra
