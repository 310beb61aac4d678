/*
 * Paints a rounded panel and a triangular tail as one outlined shape, with the words wrapped and
 * centred in the panel. The widget does not size itself to its words, so its owner has to give it
 * enough room, including the strip that the tail takes from one side.
 */
#include "lessons/computation/speech_bubble.h"

#include <QPainter>
#include <QPainterPath>

namespace lumetra {

namespace {

constexpr qreal kTail = 12;    // how far the tail reaches out of the panel
constexpr qreal kRadius = 8;
constexpr qreal kPadding = 5;

}  // namespace

SpeechBubble::SpeechBubble(const QString& words, Tail tail, QWidget* parent)
    : QWidget(parent), words_(words), tail_(tail) {
  // The words are painted, not held in a label, so a screen reader can find them just through this
  // name.
  setAccessibleName(words);
}

void SpeechBubble::paintEvent(QPaintEvent*) {
  // Half a pixel is taken off each side so that the one-pixel outline is not cut at the widget's
  // edge.
  const QRectF whole = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const QRectF panel = tail_ == Tail::Left ? whole.adjusted(kTail, 0, 0, 0)
                                           : whole.adjusted(0, kTail, 0, 0);
  QPainterPath bubble;
  bubble.addRoundedRect(panel, kRadius, kRadius);
  QPainterPath tail;
  if (tail_ == Tail::Left) {
    const qreal y = panel.top() + panel.height() / 3;
    // The base of the tail starts one pixel inside the panel. The two shapes therefore overlap,
    // and united() leaves no line between them.
    tail.moveTo(panel.left() + 1, y - 6);
    tail.lineTo(whole.left(), y);
    tail.lineTo(panel.left() + 1, y + 6);
  } else {
    const qreal x = panel.left() + panel.width() / 4;
    tail.moveTo(x - 6, panel.top() + 1);
    tail.lineTo(x, whole.top());
    tail.lineTo(x + 6, panel.top() + 1);
  }
  tail.closeSubpath();

  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::white);
  painter.drawPath(bubble.united(tail));
  painter.setPen(Qt::black);
  painter.drawText(panel.adjusted(kPadding, kPadding, -kPadding, -kPadding),
                   Qt::AlignCenter | Qt::TextWordWrap, words_);
}

}  // namespace lumetra
