#pragma once

class QWidget;

namespace lumetra {

// Gives the controls of a window that a student has to discover their tool tip and status tip
// (the frame's status bar shows the latter). The tips of every window stand in one table, so
// they read alike; a window without rows is left as it is.
void ApplyTips(QWidget& window);

}  // namespace lumetra
