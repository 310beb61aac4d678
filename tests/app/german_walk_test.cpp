// A walk over every window the hub can show, once in English and once in German: a text a window
// shows in both languages alike is English left in the German interface, unless it is one of the
// allowed exceptions (names, numbers, signs, the program's name).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>
#include <map>
#include <set>

#include "tests/support/every_window.h"
#include "tests/support/in_language.h"

namespace lumetra {
namespace {

// Words that read the same in German: the program's name, the languages under their own names
// (Program > Language), the standard button that Qt's own catalogue leaves as it is, the status
// and the button that German writes alike, the topics' short names, the calculator's clear-entry
// key and the version's word.
const std::set<QString> kSameInGerman = {"Lumetra", "English", "Deutsch", "OK", "Start", "Animation",
                                         "SD",      "SD2",     "Name",    "CE", "Version"};

// The windows whose own texts are still to be translated, each with its parts that already are:
// a window here is walked only for the named children (panels of the kit, the topic palette).
// Take a window out of this table when its texts are translated.
const std::map<QString, QStringList> kStillEnglish = {};

// The room a widget's text belongs to: the child window of the frame that holds it, or its own
// top-level window.
const QWidget* WindowOf(const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    const bool popup = qobject_cast<const QMenu*>(w) != nullptr;  // a menu belongs to its window
    if (qobject_cast<const QMdiSubWindow*>(w->parentWidget()) != nullptr || (w->isWindow() && !popup)) {
      return w;
    }
  }
  return widget;
}

// Whether a widget lies in a part of a window the table says is translated.
bool Walked(const QWidget* widget, const QString& window) {
  const auto still = kStillEnglish.find(window);
  if (still == kStillEnglish.end()) return true;
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (still->second.contains(w->objectName())) return true;
  }
  return false;
}

QString Plain(QString text) {
  if (Qt::mightBeRichText(text)) {
    QTextDocument document;
    document.setHtml(text);
    text = document.toPlainText();
  }
  return text.remove('&').simplified();
}

// Whether a text has no word that German would write otherwise: numbers, signs, single letters
// and the words of the table above.
bool SameInGerman(const QString& text) {
  static const QRegularExpression word("[A-Za-z]{2,}");
  for (auto words = word.globalMatch(text); words.hasNext();) {
    if (kSameInGerman.count(words.next().captured()) == 0) return false;
  }
  return true;
}

using Texts = std::map<QString, QString>;  // "window/control path" -> the text shown

QString PathOf(const QObject* object, const QWidget* window) {
  QStringList names;
  for (const QObject* o = object; o != nullptr && o != window; o = o->parent()) {
    names.prepend(o->objectName().isEmpty() ? o->metaObject()->className() : o->objectName());
  }
  return window->objectName() + "/" + names.join('/');
}

void Keep(Texts& texts, const QString& key, const QString& text) {
  const QString plain = Plain(text);
  if (!plain.isEmpty()) texts[key] = plain;
}

// The texts a window shows on its controls, in its title and in its menus.
void CollectTexts(const QWidget& top, Texts& texts) {
  std::vector<const QWidget*> widgets{&top};
  for (const QWidget* child : top.findChildren<QWidget*>()) widgets.push_back(child);
  for (const QWidget* widget : widgets) {
    const QWidget* window = WindowOf(widget);
    if (!Walked(widget, window->objectName())) continue;
    const QString key = PathOf(widget, window);
    if (widget == window) Keep(texts, key + "#title", widget->windowTitle());
    if (!widget->isVisibleTo(&top) && widget != &top && qobject_cast<const QMenu*>(widget) == nullptr) continue;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) Keep(texts, key, label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) Keep(texts, key, button->text());
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) Keep(texts, key, box->title());
    if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
      Keep(texts, key + "#title", menu->title());
      for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) Keep(texts, key + "#" + action->objectName(), action->text());
      }
    }
  }
}

Texts WalkIn(const QString& language) {
  testing::InLanguage speaking(language);
  Texts texts;
  testing::VisitEveryWindow([&texts](const QWidget& window) { CollectTexts(window, texts); });
  return texts;
}

TEST(GermanWalkTest, NoWindowShowsEnglishInGerman) {
  const Texts english = WalkIn("en");
  const Texts german = WalkIn("de");
  ASSERT_FALSE(german.empty());
  QStringList left;
  for (const auto& [key, text] : german) {
    const auto before = english.find(key);
    if (before == english.end() || before->second != text) continue;
    if (SameInGerman(text)) continue;
    left << key + ": " + text;
  }
  EXPECT_TRUE(left.isEmpty()) << left.size() << " texts still English:\n"
                              << left.join('\n').toStdString();
}

// The walk sees what it should: the German palette and a tool panel's captions.
TEST(GermanWalkTest, TheWalkReadsTheTranslatedParts) {
  const Texts german = WalkIn("de");
  const auto has = [&german](const QString& text) {
    for (const auto& [key, shown] : german) {
      if (shown == text) return true;
    }
    return false;
  };
  EXPECT_TRUE(has("Mittelwert"));
  EXPECT_TRUE(has("Fläche unter:"));
}

}  // namespace
}  // namespace lumetra
