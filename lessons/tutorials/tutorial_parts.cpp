/*
 * Supplies the common pieces of the tutorial windows: text labels, buttons, connecting lines,
 * navigation, placement and background. Callers give positions in twips, which are converted to
 * pixels here. The created widgets belong to the window passed in. The line overlay takes its size
 * and its place in the stacking order when it is constructed, so it should follow the controls it
 * is to cover.
 */
#include "lessons/tutorials/tutorial_parts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"
#include "widgets/hub/program_windows.h"

namespace lumetra {

namespace {

QString Words(const char* text) { return QCoreApplication::translate("lumetra::TutorialParts", text); }

}  // namespace

QLabel* ExplainText(QWidget* parent, const char* name, const QString& text, int left, int top,
                    int width, int height) {
  // Plain text keeps markup characters literal, and wrapping keeps long translations inside the
  // given width.
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(TwipsRect(left, top, width, height));
  return label;
}

QPushButton* TutorialButton(QWidget* parent, const char* name, const QString& caption, int left,
                            int top) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(TwipsRect(left, top, 1095, 375));
  return button;
}

ConnectorLines::ConnectorLines(QWidget* window, const QList<QLine>& twipsLines) : QWidget(window) {
  setObjectName("ConnectorLines");
  setAccessibleName(Words(QT_TRANSLATE_NOOP("lumetra::TutorialParts", "Connector lines")));
  // The overlay covers the whole window; without this it would take the clicks meant for the
  // controls below.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  for (const QLine& line : twipsLines) {
    lines_ << QLine(TwipsPoint(line.x1(), line.y1()), TwipsPoint(line.x2(), line.y2()));
  }
  // The size is taken once and does not follow a later resize. raise() lifts the overlay above the
  // siblings that exist now; controls created afterwards lie above it.
  resize(window->size());
  raise();
}

void ConnectorLines::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(Qt::red, 1));
  painter.drawLines(lines_);
}

TopicNavigation AddTopicNavigation(QWidget* window, ProgramWindows& windows, int left, int top) {
  TopicNavigation navigation{
      TutorialButton(window, "MainCmd", Words(QT_TRANSLATE_NOOP("lumetra::TutorialParts", "Main")),
                     left, top),
      TutorialButton(window, "DoneCmd", Words(QT_TRANSLATE_NOOP("lumetra::TutorialParts", "Done")),
                     left + 1215, top)};
  // The window is the connection's context, so the handler goes when the window does. The handler
  // holds a reference to windows, which must outlive it.
  QObject::connect(navigation.MainCmd, &QPushButton::clicked, window, [window, &windows] {
    window->close();
    windows.ShowTutorialContents();
  });
  QObject::connect(navigation.DoneCmd, &QPushButton::clicked, window, [window, &windows] {
    window->close();
    windows.OpenProblemWindows();
  });
  return navigation;
}

void PlaceTopicWindow(QWidget& window) { PlaceInFrame(window, TwipsPoint(-50, -50)); }

void WhiteGround(QWidget& window) {
  QPalette palette = window.palette();
  // Just the Window role changes, so buttons and input fields keep their own colours.
  palette.setColor(QPalette::Window, Qt::white);
  window.setPalette(palette);
  window.setAutoFillBackground(true);
}

}  // namespace lumetra
