#include "workspace/explain2.h"

#include <QListWidget>
#include <QPushButton>

#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"

namespace lumetra {

Explain2::Explain2(QWidget* parent) : QDialog(parent) {
  SetUpWindow(*this, "Explain2", tr("Classified Explanation"), TwipsSize(7365, 4020));
  CentreOverFrame(*this);

  ExplainList = new QListWidget(this);
  ExplainList->setObjectName("ExplainList");
  ExplainList->setAccessibleName(tr("Explanation"));
  ExplainList->setGeometry(TwipsRect(120, 120, 7125, 3195));
  QFont bold = font();
  bold.setPointSizeF(ScaledPoints(9.75));
  bold.setBold(true);
  ExplainList->setFont(bold);
  // Long lines wrap inside the list, so every line reads whole without scrolling sideways.
  ExplainList->setWordWrap(true);
  ExplainList->setResizeMode(QListView::Adjust);
  ExplainList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ExplainList->setTextElideMode(Qt::ElideNone);

  MoreCmd = new QPushButton(tr("More"), this);
  MoreCmd->setObjectName("MoreCmd");
  MoreCmd->setGeometry(TwipsRect(4800, 3435, 1095, 420));
  OKCmd = new QPushButton(tr("OK"), this);
  OKCmd->setObjectName("OKCmd");
  OKCmd->setGeometry(TwipsRect(6150, 3435, 1095, 420));
  OKCmd->setDefault(true);
  connect(MoreCmd, &QPushButton::clicked, this, [this] { done(More); });
  connect(OKCmd, &QPushButton::clicked, this, &QDialog::accept);
}

// The list lays its wrapped lines out when shown; only then does it know where its top is.
void Explain2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ExplainList->scrollToTop();
}

void Explain2::SetLines(const std::vector<std::string>& lines) {
  ExplainList->clear();
  for (const std::string& line : lines) ExplainList->addItem(QString::fromStdString(line));
  // The headline and the hint come first: the list opens at its top, however far the last one
  // was scrolled.
  ExplainList->scrollToTop();
  // OK takes the focus, so the list opens without a highlighted line and Enter closes it.
  OKCmd->setFocus();
}

}  // namespace lumetra
