/*
 * Works out the text size of a run, applies it, and offers the steps in a menu. DefaultTextScale
 * and LargestFittingTextScale derive sizes from the screen, StartTextScale weighs them against the
 * command line and the remembered choice, and SetTextScale applies a factor to the application's
 * font. The menu only remembers a step and does not call SetTextScale, so open windows keep their
 * size.
 */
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
  // Read once, at the first call, which SetTextScale makes before it changes the font. Repeated
  // calls thus do not compound: 10 points at 1.5 and then at 2.0 gives 20, not 30.
  static const QFont font = QApplication::font();
  return font;
}

QString Percent(double factor) { return QString::number(std::lround(factor * 100)) + " %"; }

}  // namespace

void SetTextScale(double factor) {
  const QFont& platform = PlatformFont();
  // Stored first, because the font below is sized from TextScale() and not from factor, which may
  // lie outside the range.
  StoreTextScale(std::clamp(factor, SmallestTextScale, LargestTextScale));
  QFont scaled = platform;
  // A font whose size was set in pixels reports a point size of -1 and has to be scaled in pixels.
  if (platform.pointSizeF() > 0) scaled.setPointSizeF(platform.pointSizeF() * TextScale());
  else scaled.setPixelSize(ScaledPixels(platform.pixelSize()));
  QApplication::setFont(scaled);
}

double DefaultTextScale(QSize available, QSize windowsAt100) {
  double chosen = SmallestTextScale;
  for (double step : TextSizeSteps) {
    // On 1920 x 1080 the limits are 1280 x 810. Windows of 800 x 500 take 1200 x 750 at 1.5, which
    // fits, and 1600 x 1000 at 2.0, which does not, so 1.5 is chosen.
    const bool fits = windowsAt100.width() * step <= available.width() * 2.0 / 3.0 &&
                      windowsAt100.height() * step <= available.height() * 3.0 / 4.0;
    // The steps ascend, so the last one that fits is the largest; when none fits, the smallest
    // scale stays.
    if (fits) chosen = step;
  }
  return chosen;
}

double LargestFittingTextScale(QSize available, QSize windowsAt100) {
  double largest = SmallestTextScale;
  for (double step : TextSizeSteps) {
    if (windowsAt100.width() * step <= available.width() && windowsAt100.height() * step <= available.height()) {
      largest = step;
    }
  }
  return largest;
}

double StartTextScale(std::optional<double> commandLine, std::optional<double> remembered,
                      double screenDefault, double largestFitting) {
  if (commandLine) return *commandLine;
  // A remembered 2.0 on a screen with room for 1.5 gives 1.5. The inner max keeps a limit below
  // 100 % from shrinking the text.
  if (remembered) return std::min(*remembered, std::max(largestFitting, SmallestTextScale));
  return screenDefault;
}

std::optional<double> ReadTextScale(const QString& text) {
  QString number = text.trimmed();
  const bool percent = number.endsWith('%');
  if (percent) number.chop(1);
  bool ok = false;
  double factor = number.trimmed().toDouble(&ok);
  if (!ok) return std::nullopt;
  // "150%" and "150" both become 1.5, while "1.5" stays as it is. A plain "50" is not divided and
  // falls to the range test.
  if (percent || factor >= 100) factor /= 100;  // "150" is read as 150 %
  // Written as a negated range so that "nan", for which both comparisons are false, is refused
  // too.
  if (!(factor >= SmallestTextScale && factor <= LargestTextScale)) return std::nullopt;
  return factor;
}

QMenu* AddTextSizeMenu(QMenu* program, UserDialogs& dialogs, std::function<double()> largestFitting) {
  QMenu* menu = program->addMenu(TextSizeText::tr("Text Size"));
  menu->setObjectName("TextSizeMenu");
  menu->menuAction()->setObjectName("ItemTextSize");
  menu->setToolTipsVisible(true);
  auto* group = new QActionGroup(menu);
  for (double step : TextSizeSteps) {
    QAction* item = menu->addAction(Percent(step));
    item->setObjectName(QString("TextSize%1").arg(std::lround(step * 100)));
    item->setCheckable(true);
    item->setData(step);
    group->addAction(item);
    // The handler holds a reference to dialogs, which must outlive the menu.
    QObject::connect(item, &QAction::triggered, menu, [step, &dialogs] {
      RememberTextScale(step);
      // Factors are compared with a small tolerance, since a scale that was stored or divided by
      // 100 need not equal the step exactly.
      const bool now = std::abs(step - TextScale()) < 0.001;
      const QString text =
          now ? TextSizeText::tr("The windows stay at %1.").arg(Percent(step))
              : TextSizeText::tr("Lumetra shows its windows at %1 from its next start.").arg(Percent(step));
      dialogs.Inform(DialogIcon::Information, TextSizeText::tr("Text Size").toStdString(), text.toStdString());
    });
  }
  // The check marks the size chosen last, in whichever window's menu it was chosen; the sizes at
  // which the situation and the template would not fit the screen are greyed.
  const auto markChosen = [group, largestFitting = std::move(largestFitting)] {
    const double chosen = RememberedTextScale().value_or(TextScale());
    // Without a function there is no screen limit, and all steps stay enabled.
    const double largest = largestFitting ? largestFitting() : LargestTextScale;
    for (QAction* item : group->actions()) {
      const double step = item->data().toDouble();
      // A scale between the steps, such as 1.3 from the command line, matches no item.
      item->setChecked(std::abs(step - chosen) < 0.001);
      const bool fits = step <= largest + 0.001;
      item->setEnabled(fits);
      const QString tip =
          fits ? QString()
               : TextSizeText::tr("Too large for this screen: the situation and the template would not fit on it.");
      item->setToolTip(fits ? item->text() : tip);
      item->setStatusTip(tip);
    }
  };
  // Called once now, so the marks are right even before the menu is first opened.
  markChosen();
  QObject::connect(menu, &QMenu::aboutToShow, group, markChosen);
  return menu;
}

}  // namespace lumetra
