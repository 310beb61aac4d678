#include "app/kept_icon_style.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <array>

namespace lumetra {

namespace {

// The icons kept, each with the size its window shows it at: the message boxes', their buttons'
// and those of the frame's windows (their title bars and window menus).
struct KeptIcon {
  QStyle::StandardPixmap Icon;
  QStyle::PixelMetric Size;
};
constexpr std::array<KeptIcon, 16> KeptIcons = {{
    {QStyle::SP_MessageBoxQuestion, QStyle::PM_MessageBoxIconSize},
    {QStyle::SP_MessageBoxInformation, QStyle::PM_MessageBoxIconSize},
    {QStyle::SP_MessageBoxWarning, QStyle::PM_MessageBoxIconSize},
    {QStyle::SP_MessageBoxCritical, QStyle::PM_MessageBoxIconSize},
    {QStyle::SP_DialogYesButton, QStyle::PM_ButtonIconSize},
    {QStyle::SP_DialogNoButton, QStyle::PM_ButtonIconSize},
    {QStyle::SP_DialogCancelButton, QStyle::PM_ButtonIconSize},
    {QStyle::SP_DialogOkButton, QStyle::PM_ButtonIconSize},
    {QStyle::SP_DialogSaveButton, QStyle::PM_ButtonIconSize},
    {QStyle::SP_DialogDiscardButton, QStyle::PM_ButtonIconSize},
    {QStyle::SP_DialogCloseButton, QStyle::PM_ButtonIconSize},
    {QStyle::SP_TitleBarMenuButton, QStyle::PM_SmallIconSize},
    {QStyle::SP_TitleBarMinButton, QStyle::PM_SmallIconSize},
    {QStyle::SP_TitleBarMaxButton, QStyle::PM_SmallIconSize},
    {QStyle::SP_TitleBarCloseButton, QStyle::PM_SmallIconSize},
    {QStyle::SP_TitleBarNormalButton, QStyle::PM_SmallIconSize},
}};

bool IsKept(QStyle::StandardPixmap icon) {
  return std::any_of(KeptIcons.begin(), KeptIcons.end(),
                     [icon](const KeptIcon& kept) { return kept.Icon == icon; });
}

// Makes the icon at the size its window shows it, then the next one on the next turn.
void MakeAheadFrom(std::size_t next) {
  if (next >= KeptIcons.size()) return;
  QStyle* style = QApplication::style();
  const int size = style->pixelMetric(KeptIcons[next].Size);
  style->standardIcon(KeptIcons[next].Icon).pixmap(QSize(size, size), qApp->devicePixelRatio());
  QTimer::singleShot(0, qApp, [next] { MakeAheadFrom(next + 1); });
}

}  // namespace

// Icons that depend on the option drawn (its palette, its state) are not kept; a change of the
// desktop's icon theme starts afresh.
QIcon KeptIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                  const QWidget* widget) const {
  if (option != nullptr || !IsKept(icon)) return QProxyStyle::standardIcon(icon, option, widget);
  if (keptTheme_ != QIcon::themeName()) {
    kept_.clear();
    keptTheme_ = QIcon::themeName();
  }
  const auto found = kept_.constFind(icon);
  if (found != kept_.constEnd()) return *found;
  const QIcon made = QProxyStyle::standardIcon(icon, option, widget);
  kept_.insert(icon, made);
  return made;
}

void MakeKeptIconsAhead() {
  QTimer::singleShot(0, qApp, [] { MakeAheadFrom(0); });
}

}  // namespace lumetra
