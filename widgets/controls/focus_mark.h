#pragma once

class QLabel;

namespace lumetra {

// A label that takes the keyboard focus draws none of its own. Marked, it shows the focus as a
// selected item does: its text on the highlight colour, or, when it shows a picture, a dark frame
// around the picture.
void MarkFocus(QLabel* label, bool focused);
// The same, kept up to date as the label gains and loses the focus.
void ShowFocusOf(QLabel* label);

}  // namespace lumetra
