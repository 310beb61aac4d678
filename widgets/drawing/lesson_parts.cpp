/*
 * Builds the child controls of a lesson window, each already named and placed. Every maker passes
 * its parent to the new control, so the parent deletes it and callers keep the returned pointer
 * without owning it. The title is a lesson label restyled afterwards, and the white panel gets its
 * colour from the background setter. The setters copy the widget's own palette or font, change a
 * part of it and set it back, so everything else about its look stays.
 */
#include "widgets/drawing/lesson_parts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "widgets/controls/text_colours.h"
#include "widgets/controls/twips.h"
#include "widgets/drawing/drawing_surface.h"
#include "widgets/drawing/program_art.h"

namespace lumetra {

QLabel* MakeProgramIcon(QWidget* parent, QRect place) {
  auto* icon = new QLabel(parent);
  icon->setObjectName("Image1");
  icon->setAccessibleName(QCoreApplication::translate("LessonParts", "Program icon"));
  icon->setGeometry(place);
  // The pixmap is made for the screen's pixel ratio: at a ratio of 2, a 32 x 32 place gets 64 x 64
  // pixels and stays sharp. The ratio is read once, here.
  icon->setPixmap(ProgramIcon().pixmap(place.size(), icon->devicePixelRatioF()));
  return icon;
}

DrawingSurface* MakeLessonPicture(QWidget* parent, const char* name, const QString& description,
                                  QPoint place, QSize size, const QColor& backColour) {
  auto* picture = new DrawingSurface(parent);
  picture->setObjectName(name);
  picture->setAccessibleName(description);
  picture->move(place);
  picture->ResizeArea(size);
  picture->SetTextFont(parent->font());
  picture->SetBackColor(backColour);
  return picture;
}

QLabel* MakeLessonTitle(QWidget* parent, const QString& text, QRect place) {
  QLabel* title = MakeLessonLabel(parent, "Label1", text, place, Qt::AlignCenter);
  // Undoes the wrapping that MakeLessonLabel turns on, so the title stays on one line.
  title->setWordWrap(false);
  SetFontSize(title, 18, true);
  SetTextColour(title, TitleRed);
  return title;
}

QLabel* MakeLessonLabel(QWidget* parent, const char* name, const QString& text, QRect place,
                        Qt::Alignment alignment) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setAlignment(alignment);
  label->setWordWrap(true);
  return label;
}

QPushButton* MakeLessonButton(QWidget* parent, const char* name, const QString& caption,
                              QRect place) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(place);
  return button;
}

QWidget* MakeWhitePanel(QWidget* parent, const char* name, QRect place) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(name);
  panel->setAccessibleName(QCoreApplication::translate("LessonParts", "Explanation panel"));
  panel->setGeometry(place);
  SetBackground(panel, Qt::white);
  return panel;
}

void SetBackground(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  // Without this, a plain child widget shows its parent's background and the palette colour has no
  // effect.
  widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  // Labels draw with WindowText and entry fields with Text, so setting both serves either kind.
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Text, colour);
  widget->setPalette(palette);
}

void SetFontSize(QWidget* widget, qreal points, bool bold) {
  QFont font = widget->font();
  // Callers pass the size before scaling; a size already scaled would be scaled twice.
  font.setPointSizeF(ScaledPoints(points));
  font.setBold(bold);
  widget->setFont(font);
}

}  // namespace lumetra
