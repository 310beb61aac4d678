#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QObject>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

namespace lumetra::testing {

// Acts as the student in the modal windows: each step waits for the named window to be the
// active modal one, lets the test look at it, then clicks the named button.
class Student {
 public:
  struct Step {
    QString Window;
    QString Button;
    std::function<void(QWidget&)> Look = [](QWidget&) {};
  };

  explicit Student(std::vector<Step> steps) : steps_(std::move(steps)) { Next(); }

  // The windows the student acted in, in order.
  const QStringList& Seen() const { return seen_; }

 private:
  void Next(int tries = 0) {
    if (seen_.size() == static_cast<qsizetype>(steps_.size())) return;
    QTimer::singleShot(tries == 0 ? 0 : 5, &guard_, [this, tries] {
      const Step& step = steps_[seen_.size()];
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || modal->objectName() != step.Window) {
        if (tries < 400) {
          Next(tries + 1);
        } else {
          ADD_FAILURE() << step.Window.toStdString() << " never opened";
          if (modal != nullptr) modal->close();
        }
        return;
      }
      seen_ << step.Window;
      step.Look(*modal);
      auto* button = modal->findChild<QPushButton*>(step.Button);
      ASSERT_NE(button, nullptr) << step.Button.toStdString();
      QTest::mouseClick(button, Qt::LeftButton);
      Next();
    });
  }

  std::vector<Step> steps_;
  QStringList seen_;
  QObject guard_;  // pending steps die with the student
};

}  // namespace lumetra::testing
