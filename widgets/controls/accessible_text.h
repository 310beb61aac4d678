#pragma once

#include <QString>

class QLabel;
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

// A picture that teaches says what it shows now; a change is reported to assistive technology.
void DescribePicture(QWidget* picture, const QString& description);

// What assistive technology reads as the control's name (its accessible name, or what Qt derives
// from its text, its buddy label or its title).
QString AccessibleNameOf(QWidget* control);
QString AccessibleDescriptionOf(QWidget* control);

}  // namespace lumetra
