#pragma once

#include <QPageSize>

class QPagedPaintDevice;

namespace lumetra {

struct WorksheetPlan;

// The paper of the user's locale: Letter where the locale's paper is Letter (its LC_PAPER
// setting, or else a territory that uses Letter), A4 everywhere else.
QPageSize LocalePageSize();

// The locale's paper with the worksheet's margins, on a PDF writer or a printer.
void SetUpWorksheetPage(QPagedPaintDevice& device);

// Draws the worksheet on a PDF writer or a printer: each student's sheets, each student starting
// on a new page (the title, the name, the date, a line for the mark, then each problem with its
// data and room to work), then the teacher's key, a page per student. Every page carries the
// title, whose pages they are and "Page n of N". The number of pages; 0 when nothing can be
// drawn on the device.
int PaintWorksheet(const WorksheetPlan& plan, QPagedPaintDevice& device);

}  // namespace lumetra
