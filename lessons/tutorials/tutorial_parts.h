#pragma once

#include <QList>
#include <QLine>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace lumetra {

class ProgramWindows;

// The pieces the tool tutorials share: their explanatory labels, their buttons, the red lines
// that connect a text with the control it explains, and their place over the frame.

// A label of explanatory text at its place (twips), wrapped within its box.
QLabel* ExplainText(QWidget* parent, const char* name, const QString& text, int left, int top,
                    int width, int height);
QPushButton* TutorialButton(QWidget* parent, const char* name, const QString& caption, int left,
                            int top);

// Red lines drawn over a window's controls (ends in twips); they take no mouse clicks.
class ConnectorLines : public QWidget {
 public:
  ConnectorLines(QWidget* window, const QList<QLine>& twipsLines);

  // The lines as drawn, in the window's pixels.
  const QList<QLine>& Lines() const { return lines_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QList<QLine> lines_;
};

// "Main" and "Done" of a topic window: Main unloads it and shows the contents; Done unloads it
// and shows the situation and workspace windows.
struct TopicNavigation {
  QPushButton* MainCmd;
  QPushButton* DoneCmd;
};
TopicNavigation AddTopicNavigation(QWidget* window, ProgramWindows& windows, int left, int top);

// The topic windows cover the frame's client area: left -50, top -50 twips from its corner.
void PlaceTopicWindow(QWidget& window);

// A white window of its own over the frame.
void WhiteGround(QWidget& window);

}  // namespace lumetra
