#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace lumetra {

// Controls the lesson, tutor and demonstration windows share.

// The window's red title, 18-point bold and centred.
QLabel* MakeLessonTitle(QWidget* parent, const QString& text, QRect place);
// A label with its name, text and place; wrapping, top left unless aligned otherwise.
QLabel* MakeLessonLabel(QWidget* parent, const char* name, const QString& text, QRect place,
                        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
QPushButton* MakeLessonButton(QWidget* parent, const char* name, const QString& caption,
                              QRect place);
// A plain white panel (the rectangle the explanation sits on).
QWidget* MakeWhitePanel(QWidget* parent, const char* name, QRect place);

// A widget's own background (filled) and text colour.
void SetBackground(QWidget* widget, const QColor& colour);
void SetTextColour(QWidget* widget, const QColor& colour);
// The widget's font at another size, bold or not.
void SetFontSize(QWidget* widget, qreal points, bool bold = false);

}  // namespace lumetra
