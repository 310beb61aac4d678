/*
 * Lays out a small verdict dialog once and refits its text at each showing. The caller sets the
 * text of MsgLbl, runs the dialog and reads the choice from its result code; the same dialog can
 * be shown again with another verdict.
 */
#include "workspace/response.h"

#include <QLabel>
#include <QPushButton>
#include <utility>

#include "widgets/controls/accessible_text.h"
#include "widgets/controls/fit_label.h"
#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"
#include "widgets/drawing/program_art.h"

namespace lumetra {

namespace {

QRect VerdictPlace() { return TwipsRect(960, 240, 2775, 1020); }

QFont VerdictFont(QFont font) {
  font.setPointSizeF(ScaledPoints(12));
  font.setBold(true);
  return font;
}

}  // namespace

Response::Response(QWidget* parent, std::function<QList<QRect>()> keepClear) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  SetUpWindow(*this, "Response", tr("Response"), TwipsSize(3930, 2010));

  LogoPic = new QLabel(this);
  LogoPic->setObjectName("LogoPic");
  LogoPic->setAccessibleName(tr("Program icon"));
  LogoPic->setGeometry(TwipsRect(240, 240, 480, 480));
  LogoPic->setPixmap(ProgramIcon().pixmap(LogoPic->size(), LogoPic->devicePixelRatioF()));

  MsgLbl = new QLabel(this);
  MsgLbl->setObjectName("MsgLbl");
  ReadAsShown(MsgLbl, tr("Verdict"));
  MsgLbl->setGeometry(VerdictPlace());
  MsgLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  MsgLbl->setWordWrap(true);
  MsgLbl->setFont(VerdictFont(font()));

  OkCmd = new QPushButton(tr("OK"), this);
  OkCmd->setObjectName("OkCmd");
  OkCmd->setGeometry(TwipsRect(960, 1410, 1095, 375));
  OkCmd->setDefault(true);
  WhyCmd = new QPushButton(tr("Why"), this);
  WhyCmd->setObjectName("WhyCmd");
  WhyCmd->setGeometry(TwipsRect(2520, 1410, 1095, 375));
  connect(OkCmd, &QPushButton::clicked, this, &QDialog::accept);
  // Accepted is 1 and Rejected is 0 in Qt, so the value 2 tells this button apart from OK and from
  // closing the window.
  connect(WhyCmd, &QPushButton::clicked, this, [this] { done(Why); });

  CentreOverFrame(*this, std::move(keepClear));
}

void Response::showEvent(QShowEvent* event) {
  // Place and font go back to their starting values first, so a long verdict's fit does not carry
  // over to the next one.
  MsgLbl->setGeometry(VerdictPlace());
  MsgLbl->setFont(VerdictFont(font()));
  // In twips the room is 3930 - 960 - 120 = 2850 wide and 1410 - 240 - 60 = 1110 high, slightly
  // more than the 2775 by 1020 it starts with.
  FitLabel(MsgLbl, {width() - MsgLbl->x() - Twips(120), OkCmd->y() - MsgLbl->y() - Twips(60)}, 8);
  QDialog::showEvent(event);
}

}  // namespace lumetra
