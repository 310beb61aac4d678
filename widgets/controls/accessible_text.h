#pragma once

#include <QString>

class QAbstractItemView;
class QLabel;
class QPlainTextEdit;
class QWidget;

namespace lumetra {

// What a screen reader hears is what the screen shows.
//
// A label that carries content (a verdict, an explanation, a guide line, a display) is read as its
// text: it keeps no accessible name of its own, so Qt names it by its text and reports every change
// of the text to assistive technology (a name change on the label; the keyboard focus stays where it
// is). Its description says what the text is ("Guide", "Verdict").
void ReadAsShown(QLabel* label, const QString& purpose);

// A control named by what it means rather than by what it shows (a template row, a picture). The
// name is replaced only when it changes, and Qt reports the change.
void NameControl(QWidget* control, const QString& name);

// A picture that teaches says what it shows now; a change on the screen is announced.
void DescribePicture(QWidget* picture, const QString& description);

// A text the student reads but does not change: read-only, with a caret that the arrows move line
// by line (a screen reader reads the line at the caret, where without one it read only the first),
// and Tab goes on to the next control.
void ReadOnlyWithCaret(QPlainTextEdit* text);

// A picture that shows lines of text (a drawn table) is also read as those lines: a read-only text
// with a caret lies over it and draws nothing but the focus ring, so a screen reader reads the
// lines one by one where the eye sees the picture. Returns the text, to be given the lines.
QPlainTextEdit* TextOverPicture(QWidget* picture, const QString& name);

// A list that gets the keyboard focus has its current line read at once, not only after the
// first arrow key: on each focus the line is made current anew, which a screen reader hears.
void ReadCurrentItemOnFocus(QAbstractItemView* view);

// What assistive technology reads as the control's name (its accessible name, or what Qt derives
// from its text, its buddy label or its title).
QString AccessibleNameOf(QWidget* control);
QString AccessibleDescriptionOf(QWidget* control);

}  // namespace lumetra
