#pragma once

#include <QString>
#include <QWidget>

namespace lumetra {

// A speech bubble as a fixed picture: a white rounded panel with a tail on one side pointing at
// what it speaks about, and its words inside.
class SpeechBubble : public QWidget {
  Q_OBJECT

 public:
  enum class Tail { Left, Up };

  SpeechBubble(const QString& words, Tail tail, QWidget* parent = nullptr);

  const QString& Words() const { return words_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString words_;
  Tail tail_;
};

}  // namespace lumetra
