#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace lumetra {

class DrawingSurface;

// Controls the lesson, tutor and demonstration windows share.

// The colours of the lesson windows and their drawings.
// A shade lighter than 0, 128, 128, so that both the black and the white texts on it stand out
// 4.5:1.
inline const QColor LessonTeal{0, 132, 132};
inline const QColor LessonRed{255, 0, 0};
inline const QColor LessonGreen{0, 255, 0};
inline const QColor LessonBlue{0, 0, 255};
inline const QColor LessonWhite{255, 255, 255};

// The program's 32 x 32 icon as a decoration of the window.
QLabel* MakeProgramIcon(QWidget* parent, QRect place);
// A drawing area of this size (its scale in twips) with the window's type and a back colour.
DrawingSurface* MakeLessonPicture(QWidget* parent, const char* name, const QString& description,
                                  QPoint place, QSize size, const QColor& backColour);

// The window's (light) red title, 18-point bold and centred.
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
