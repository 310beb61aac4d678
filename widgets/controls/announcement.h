#pragma once

#include <QString>

class QWidget;

namespace lumetra {

// Words a screen reader speaks at once, wherever the keyboard focus is.
//
// Qt 6.4 reports a changed name or description to the accessibility bus without its words, and a
// text changed by the program (not typed) is not read either, so a screen reader says nothing of
// a new lesson page, a tutor's next step or a calculator's result. What it does speak is a
// notification that appears: each window has one, a single transparent pixel, shown anew with the
// words of each change. The focus stays where the student left it.
void Announce(QWidget* window, const QString& words);

// The words of the window's last announcement (empty when it made none).
QString LastAnnouncement(const QWidget* window);

}  // namespace lumetra
