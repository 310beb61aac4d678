#include "workspace/explain2.h"

#include <QListWidget>
#include <QPushButton>

#include "widgets/controls/accessible_text.h"
#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"

namespace lumetra {

namespace {

// The buttons at the bottom right, from the right: OK (or No), More (or Yes), and More when the
// explanation asks its question.
constexpr int ButtonTop = 3435;
constexpr int LastLeft = 6150;
constexpr int MoreLeft = 4800;
constexpr int FirstLeft = 3450;

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int left) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(TwipsRect(left, ButtonTop, 1095, 420));
  return button;
}

}  // namespace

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
  ReadCurrentItemOnFocus(ExplainList);

  MoreCmd = Button(this, "MoreCmd", tr("More"), MoreLeft);
  OKCmd = Button(this, "OKCmd", tr("OK"), LastLeft);
  OKCmd->setDefault(true);
  YesCmd = Button(this, "YesCmd", tr("Yes"), MoreLeft);
  NoCmd = Button(this, "NoCmd", tr("No"), LastLeft);
  AskWithYesAndNo(false);
  connect(MoreCmd, &QPushButton::clicked, this, [this] { done(More); });
  connect(OKCmd, &QPushButton::clicked, this, &QDialog::accept);
  connect(YesCmd, &QPushButton::clicked, this, [this] { done(Yes); });
  connect(NoCmd, &QPushButton::clicked, this, &QDialog::accept);
}

// More goes left of Yes when both show.
void Explain2::AskWithYesAndNo(bool ask) {
  OKCmd->setVisible(!ask);
  YesCmd->setVisible(ask);
  NoCmd->setVisible(ask);
  MoreCmd->move(TwipsPoint(ask ? FirstLeft : MoreLeft, ButtonTop));
  OKCmd->setDefault(!ask);
  YesCmd->setDefault(ask);
}

// The list lays its wrapped lines out when shown; only then does it know where its top is.
void Explain2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ExplainList->scrollToTop();
}

// A blank line stays as a gap between the groups of lines, but the arrows pass over it, so a
// screen reader reads line after line with no silent stops. The list takes the focus on its first
// line, which is read as the window opens; Enter still closes it through OK.
void Explain2::SetLines(const std::vector<std::string>& lines) {
  ExplainList->clear();
  for (const std::string& line : lines) {
    auto* item = new QListWidgetItem(QString::fromStdString(line), ExplainList);
    if (item->text().trimmed().isEmpty()) item->setFlags(Qt::NoItemFlags);
  }
  // The headline and the hint come first: the list opens at its top, however far the last one
  // was scrolled.
  ExplainList->scrollToTop();
  for (int row = 0; row < ExplainList->count(); ++row) {
    if (ExplainList->item(row)->flags() == Qt::NoItemFlags) continue;
    ExplainList->setCurrentRow(row);
    break;
  }
  ExplainList->setFocus();
}

}  // namespace lumetra
