#include "tools/calculator.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "widgets/controls/accessible_text.h"
#include "widgets/controls/announcement.h"
#include "widgets/controls/focus_mark.h"
#include "widgets/controls/language.h"
#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"
#include "widgets/hub/program_windows.h"

namespace lumetra {

Calculator::Calculator(ProgramWindows& windows, QWidget* parent)
    : QWidget(parent), windows_(windows), keys_(windows.Dialogs()) {
  SetUpWindow(*this, "Calculator", tr("Calculator"), TwipsSize(3240, 3000));
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(255, 192, 192));
  setPalette(palette);
  // The window takes the keyboard on its display, and Tab walks through the keys (Space presses
  // the focused one).
  setFocusPolicy(Qt::StrongFocus);
  BuildKeys();
  setFocusProxy(Readout);
  BuildMenus();
  CloseOnEscape(*this);
  move(TwipsPoint(7000, 3400));
}

// A key presses what the calculator reads (its English caption); what it shows may be the
// language's own sign for it.
QPushButton* Calculator::AddKey(const QString& press, const QString& caption, const QString& name, int left,
                                int top, int width) {
  auto* key = new QPushButton(caption, this);
  key->setObjectName(name);
  key->setGeometry(TwipsRect(left, top, width, 480));
  key->setFocusPolicy(Qt::StrongFocus);
  QFont font = key->font();
  font.setBold(true);
  key->setFont(font);
  connect(key, &QPushButton::clicked, this, [this, key, press] {
    keys_.Press(press.toStdString());
    ShowReadout();
    // A digit is heard as it is typed; what an operator, the root or a clearing key shows is read.
    if (!key->objectName().startsWith("Number") && key != Decimal) Announce(this, Readout->text());
  });
  return key;
}

void Calculator::BuildKeys() {
  Readout = new QLabel(this);
  Readout->setObjectName("Readout");
  ShowReadout();
  Readout->setGeometry(TwipsRect(480, 105, 2640, 375));
  Readout->setAutoFillBackground(true);
  Readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QPalette palette = Readout->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  Readout->setPalette(palette);
  QFont font = Readout->font();
  font.setPointSizeF(ScaledPoints(12));
  Readout->setFont(font);
  Readout->setFocusPolicy(Qt::StrongFocus);
  ShowFocusOf(Readout);

  constexpr int kColumns[3] = {120, 720, 1320};
  for (int d = 1; d <= 9; ++d) {
    const int row = (9 - d) / 3;  // 7 8 9 on top, 1 2 3 at the bottom
    const QString digit = QString::number(d);
    Number[d] = AddKey(digit, digit, QString("Number_%1").arg(d), kColumns[(d - 1) % 3], 600 + 600 * row);
  }
  Number[0] = AddKey("0", "0", "Number_0", 120, 2400, 1080);
  Decimal = AddKey(".", DecimalComma() ? "," : ".", "Decimal", 1320, 2400);  // the language's decimal sign
  Cancel = AddKey("C", tr("C"), "Cancel", 2040, 600);
  CancelEntry = AddKey("CE", tr("CE"), "CancelEntry", 2640, 600);
  Operator[1] = AddKey("+", "+", "Operator_1", 2040, 1200);
  Operator[3] = AddKey("-", "-", "Operator_3", 2640, 1200);
  Operator[2] = AddKey("X", "X", "Operator_2", 2040, 1800);
  Operator[0] = AddKey("/", "/", "Operator_0", 2640, 1800);
  Operator[4] = AddKey("=", "=", "Operator_4", 2040, 2400);
  Percent = AddKey("sqrt", tr("sqrt"), "Percent", 2640, 2400);
  // Tab goes along the rows of keys, as they are laid out.
  QWidget* order[] = {Readout, Number[7], Number[8], Number[9], Cancel,      CancelEntry, Number[4], Number[5],
                      Number[6], Operator[1], Operator[3], Number[1], Number[2], Number[3], Operator[2],
                      Operator[0], Number[0], Decimal,    Operator[4], Percent};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void Calculator::BuildMenus() {
  MenuProgram = AddToolMenu(this, "MenuProgram", tr("Program"));
  ProgramItems = AddToolProgramItems(MenuProgram, windows_);
  MenuHelp = AddToolMenu(this, "MenuHelp", tr("Help"));
  HelpItems = AddToolHelpItems(MenuHelp, windows_, tr("On-line Label Library"));
}

// The display is read as what it is and what it shows: "Display: 36", on the focus.
void Calculator::ShowReadout() {
  Readout->setText(LocalNumber(keys_.Readout()));
  NameControl(Readout, tr("Display: %1").arg(Readout->text()));
}

QPushButton* Calculator::KeyFor(const QKeyEvent& event) const {
  // Ctrl+C and other shortcuts must not press "C". Shift is let through, as many keyboards need it
  // for "+" and "*".
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return nullptr;
  const int key = event.key();
  // Qt numbers the digit keys in sequence, so Key_7 - Key_0 gives index 7.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return Number[key - Qt::Key_0];
  switch (key) {
    case Qt::Key_Period:
    case Qt::Key_Comma: return Decimal;
    case Qt::Key_Plus: return Operator[1];
    case Qt::Key_Minus: return Operator[3];
    case Qt::Key_Asterisk:
    case Qt::Key_X: return Operator[2];
    case Qt::Key_Slash: return Operator[0];
    case Qt::Key_Equal:
    case Qt::Key_Enter:
    case Qt::Key_Return: return Operator[4];
    case Qt::Key_C: return Cancel;
    case Qt::Key_Delete: return CancelEntry;
    default: return nullptr;
  }
}

void Calculator::keyPressEvent(QKeyEvent* event) {
  if (QPushButton* key = KeyFor(*event)) {
    // click() emits the same signal as the mouse, so the display is updated by the handler from
    // AddKey.
    key->click();
    return;
  }
  // Keys without a button go to the base class, which leaves them to the parent widget.
  QWidget::keyPressEvent(event);
}

}  // namespace lumetra
