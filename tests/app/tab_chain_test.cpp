// A student who uses only the keyboard is never trapped: in every window Tab, from the first
// control, reaches every control that takes the keyboard and comes back to the first, and
// Shift+Tab does the same the other way; no grid keeps Tab for its cells and no text box takes a
// tab character.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <algorithm>

#include "tests/support/every_window.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

QString NameOf(const QWidget* control) {
  if (control == nullptr) return "nothing";
  return control->objectName().isEmpty() ? control->metaObject()->className() : control->objectName();
}

// The controls of the window that Tab should stop at, in the window's focus chain.
QList<QWidget*> TabStops(QWidget& window) {
  QList<QWidget*> stops;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisibleTo(&window) || !control->isEnabled() || control->focusProxy() != nullptr) continue;
    if (!(control->focusPolicy() & Qt::TabFocus)) continue;
    auto* area = qobject_cast<QAbstractScrollArea*>(control->parentWidget());
    if (area != nullptr && area->viewport() == control) continue;
    stops << control;
  }
  return stops;
}

// Tab stops once in a group of options, on the chosen one; the arrows move inside the group.
bool OptionOfReachedGroup(const QWidget* control, const QSet<QWidget*>& reached) {
  const auto* option = qobject_cast<const QRadioButton*>(control);
  if (option == nullptr || !(option->autoExclusive() || option->group() != nullptr)) return false;
  return std::any_of(reached.begin(), reached.end(), [option](QWidget* other) {
    const auto* sibling = qobject_cast<const QRadioButton*>(other);
    return sibling != nullptr && (option->group() != nullptr ? sibling->group() == option->group()
                                                              : sibling->parentWidget() == option->parentWidget());
  });
}

// What keeps the window's Tab chain from reaching every stop and coming back, walking forwards or
// backwards from the first stop: the stops never reached, or the control that kept the focus.
QStringList Traps(QWidget& window, bool backwards) {
  const QList<QWidget*> stops = TabStops(window);
  if (stops.isEmpty()) return {};
  QWidget* first = stops.front();
  QApplication::setActiveWindow(window.window());
  if (!QTest::qWaitForWindowActive(window.window())) return {"the window never takes the keyboard"};
  first->setFocus(Qt::TabFocusReason);
  if (QApplication::focusWidget() != first) {
    return {NameOf(first) + " takes no focus (it is on " + NameOf(QApplication::focusWidget()) + ")"};
  }
  QSet<QWidget*> reached{QApplication::focusWidget()};
  QStringList traps;
  for (int press = 0; press < 3 * stops.size() + 5; ++press) {
    QWidget* before = QApplication::focusWidget();
    if (before == nullptr) {
      traps << "the focus is lost";
      break;
    }
    QTest::keyClick(before, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QWidget* now = QApplication::focusWidget();
    if (now == first) break;  // round, or a window of one control
    if (now == before) {
      traps << NameOf(now) + " keeps the focus";
      break;
    }
    reached << now;
  }
  if (QApplication::focusWidget() != first && traps.isEmpty()) traps << "Tab never comes back to " + NameOf(first);
  for (QWidget* stop : stops) {
    if (!reached.contains(stop) && !OptionOfReachedGroup(stop, reached)) traps << NameOf(stop) + " is never reached";
  }
  return traps;
}

// A text box that takes a tab character keeps Tab: none of the windows has one.
QStringList TabTakingBoxes(const QWidget& window) {
  QStringList boxes;
  for (const QPlainTextEdit* box : window.findChildren<QPlainTextEdit*>()) {
    if (!box->tabChangesFocus() && !box->isReadOnly()) boxes << NameOf(box);
  }
  for (const QTextEdit* box : window.findChildren<QTextEdit*>()) {
    if (!box->tabChangesFocus() && !box->isReadOnly()) boxes << NameOf(box);
  }
  return boxes;
}

TEST(TabChain, EveryWindowLetsTabReachEveryControlBothWays) {
  std::map<QString, QStringList> faults;
  int windows = 0;
  testing::VisitEveryWindow([&](const QWidget& shown) {
    auto& window = const_cast<QWidget&>(shown);
    // Each child of the frame is a window of its own for Tab; Ctrl+Tab goes from one to the next.
    QList<QWidget*> scopes{&window};
    if (auto* frame = qobject_cast<MDIForm1*>(&window)) {
      scopes.clear();
      for (QMdiSubWindow* child : frame->Area()->subWindowList()) {
        frame->Area()->setActiveSubWindow(child);
        scopes << child->widget();
      }
    }
    for (QWidget* scope : scopes) {
      if (auto* child = qobject_cast<QMdiSubWindow*>(scope->parentWidget())) {
        child->mdiArea()->setActiveSubWindow(child);
      }
      ++windows;
      QStringList found = Traps(*scope, false) + Traps(*scope, true) + TabTakingBoxes(*scope);
      if (!found.isEmpty()) faults[scope->objectName()] = found;
    }
  });
  EXPECT_GT(windows, 30);
  for (const auto& [window, found] : faults) {
    ADD_FAILURE() << window.toStdString() << ": " << found.join("; ").toStdString();
  }
}

}  // namespace
}  // namespace lumetra
