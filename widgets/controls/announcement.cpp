#include "widgets/controls/announcement.h"

#include <QAccessibleWidget>
#include <QTimer>
#include <QWidget>

#include "widgets/controls/spoken_roles.h"

namespace lumetra {

namespace {

constexpr const char* kName = "Announcement";
constexpr int kShownFor = 1500;  // ms

// A pixel that draws nothing and lets every click through to what lies under it.
class AnnouncementPixel : public QWidget {
 public:
  explicit AnnouncementPixel(QWidget* window) : QWidget(window) {
    InstallSpokenRoles();
    setObjectName(kName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    setProperty(kNotificationRole, true);
  }
};

QWidget* PixelOf(QWidget* window) {
  QWidget* top = window->window();
  auto* pixel = top->findChild<QWidget*>(kName, Qt::FindDirectChildrenOnly);
  return pixel != nullptr ? pixel : new AnnouncementPixel(top);
}

}  // namespace

void Announce(QWidget* window, const QString& words) {
  if (window == nullptr || words.trimmed().isEmpty()) return;
  QWidget* pixel = PixelOf(window);
  pixel->hide();
  pixel->setAccessibleName(words);
  // A window not on the screen yet keeps the words unspoken; it is read whole when it opens.
  if (!window->window()->isVisible()) return;
  pixel->lower();
  pixel->show();
  // Gone again once read, so that the window, activated later, does not read the words again.
  QTimer::singleShot(kShownFor, pixel, [pixel, words] {
    if (pixel->accessibleName() == words) pixel->hide();
  });
}

QString LastAnnouncement(const QWidget* window) {
  const auto* pixel = window->window()->findChild<QWidget*>(kName, Qt::FindDirectChildrenOnly);
  return pixel == nullptr ? QString() : pixel->accessibleName();
}

}  // namespace lumetra
