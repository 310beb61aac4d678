#include "widgets/settings/text_size.h"

#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <algorithm>
#include <cmath>
#include <string>

#include "core/user_dialogs.h"
#include "widgets/controls/twips.h"
#include "widgets/settings/window_settings.h"

namespace lumetra {

// The texts of this file, in the user's language (the catalogues' context "TextSizeText").
struct TextSizeText {
  Q_DECLARE_TR_FUNCTIONS(TextSizeText)
};

namespace {

// The application's type as the platform gives it, before any text size: the menus, the status
// bar and the message boxes grow from it.
const QFont& PlatformFont() {
  static const QFont font = QApplication::font();
  return font;
}

QString Percent(double factor) { return QString::number(std::lround(factor * 100)) + " %"; }

}  // namespace

void SetTextScale(double factor) {
  const QFont& platform = PlatformFont();
  StoreTextScale(std::clamp(factor, SmallestTextScale, LargestTextScale));
  QFont scaled = platform;
  if (platform.pointSizeF() > 0) scaled.setPointSizeF(platform.pointSizeF() * TextScale());
  else scaled.setPixelSize(ScaledPixels(platform.pixelSize()));
  QApplication::setFont(scaled);
}

double DefaultTextScale(QSize available, QSize windowsAt100) {
  double chosen = SmallestTextScale;
  for (double step : TextSizeSteps) {
    const bool fits = windowsAt100.width() * step <= available.width() * 2.0 / 3.0 &&
                      windowsAt100.height() * step <= available.height() * 3.0 / 4.0;
    if (fits) chosen = step;
  }
  return chosen;
}

double StartTextScale(std::optional<double> commandLine, std::optional<double> remembered,
                      double screenDefault) {
  if (commandLine) return *commandLine;
  if (remembered) return *remembered;
  return screenDefault;
}

std::optional<double> ReadTextScale(const QString& text) {
  QString number = text.trimmed();
  const bool percent = number.endsWith('%');
  if (percent) number.chop(1);
  bool ok = false;
  double factor = number.trimmed().toDouble(&ok);
  if (!ok) return std::nullopt;
  if (percent || factor >= 100) factor /= 100;  // "150" is read as 150 %
  if (!(factor >= SmallestTextScale && factor <= LargestTextScale)) return std::nullopt;
  return factor;
}

QMenu* AddTextSizeMenu(QMenu* program, UserDialogs& dialogs) {
  QMenu* menu = program->addMenu(TextSizeText::tr("Text Size"));
  menu->setObjectName("TextSizeMenu");
  menu->menuAction()->setObjectName("ItemTextSize");
  auto* group = new QActionGroup(menu);
  for (double step : TextSizeSteps) {
    QAction* item = menu->addAction(Percent(step));
    item->setObjectName(QString("TextSize%1").arg(std::lround(step * 100)));
    item->setCheckable(true);
    item->setData(step);
    group->addAction(item);
    QObject::connect(item, &QAction::triggered, menu, [step, &dialogs] {
      RememberTextScale(step);
      const bool now = std::abs(step - TextScale()) < 0.001;
      const QString text =
          now ? TextSizeText::tr("The windows stay at %1.").arg(Percent(step))
              : TextSizeText::tr("Lumetra shows its windows at %1 from its next start.")
                    .arg(Percent(step));
      dialogs.Inform(DialogIcon::Information, TextSizeText::tr("Text Size").toStdString(),
                     text.toStdString());
    });
  }
  // The check marks the size chosen last, in whichever window's menu it was chosen.
  const auto markChosen = [group] {
    const double chosen = RememberedTextScale().value_or(TextScale());
    for (QAction* item : group->actions()) {
      item->setChecked(std::abs(item->data().toDouble() - chosen) < 0.001);
    }
  };
  markChosen();
  QObject::connect(menu, &QMenu::aboutToShow, group, markChosen);
  return menu;
}

}  // namespace lumetra
