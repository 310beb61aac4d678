#pragma once

class QLineEdit;
class QString;

namespace lumetra {

// Writes text into a box the way the program fills a box (a solution, a pasted or dropped value,
// a looked-up number, an answer a tutor shows): the view starts at the first character, so a long
// value shows its sign and its leading digits rather than its end.
void FillBox(QLineEdit* box, const QString& text);

}  // namespace lumetra
