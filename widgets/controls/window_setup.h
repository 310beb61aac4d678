#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <QString>
#include <Qt>

class QWidget;

namespace lumetra {

// The border of the fixed-size dialogs: a title and a close box, no resizing, no minimise or
// maximise.
inline constexpr Qt::WindowFlags FixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
    Qt::MSWindowsFixedSizeDialogHint;

// Gives a window its class name (its objectName), its caption, its fixed size and the 8.25-point
// type the windows are laid out for.
void SetUpWindow(QWidget& window, const char* className, const QString& caption, QSize size);

// Moves a modal window to its place (in pixels), measured from the top left corner of the frame's
// client area when the window belongs to the frame, from the screen's corner otherwise.
void PlaceInFrame(QWidget& window, QPoint place);

// Centres the window over the frame (the window of its parent), on the frame's screen, each time
// it is shown; a window without a parent is centred on the screen. Where `keepClear` gives places
// on the screen that the window must leave in view (the answer box and Done under a verdict), it
// goes to the nearest place that covers none of them.
void CentreOverFrame(QWidget& window, std::function<QList<QRect>()> keepClear = {});

// Enter, Return or Space: the keys that press a button, for windows that a click closes.
bool IsPressKey(int key);

}  // namespace lumetra

namespace lumetra {

// Escape closes the tool window (its frame's child window when it has one), wherever the focus
// is inside it.
void CloseOnEscape(QWidget& tool);

}  // namespace lumetra
