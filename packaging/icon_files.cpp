// Writes the program's icon files for the installation: an SVG and PNGs at the usual hicolor
// sizes, all from the normal-curve art the program paints in its windows.
//   lumetra_icon_files <output folder> <icon name>
// writes <folder>/scalable/apps/<name>.svg and <folder>/<n>x<n>/apps/<name>.png.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QTextStream>
#include <cstdio>

#include "widgets/drawing/program_art.h"

namespace {

// Serves as width, height and viewBox alike, so one unit of the drawing is one pixel at the
// nominal size.
constexpr int SvgSize = 256;
constexpr int PngSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Fixed notation with a decimal point whatever the locale, as SVG requires: 12.5 gives "12.50".
QString Number(double value) { return QString::number(value, 'f', 2); }

QString SvgPathData(const QPainterPath& path) {
  QString data;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element element = path.elementAt(i);
    const QString point = Number(element.x) + ' ' + Number(element.y);
    switch (element.type) {
      case QPainterPath::MoveToElement: data += " M" + point; break;
      case QPainterPath::LineToElement: data += " L" + point; break;
      // Qt stores a cubic curve as one CurveTo element followed by two data elements. The letter
      // is written for the first, and the other two points follow it, which makes the three pairs
      // that "C" expects.
      case QPainterPath::CurveToElement: data += " C" + point; break;
      case QPainterPath::CurveToDataElement: data += ' ' + point; break;
    }
  }
  return data.trimmed();
}

QString SvgFigure(const lumetra::ArtFigure& figure) {
  // An invalid colour means no fill. "none" has to be written out, because SVG fills a path with
  // black by default.
  QString element = "  <path d=\"" + SvgPathData(figure.Path) + "\" fill=\"" +
                    (figure.Fill.isValid() ? figure.Fill.name() : "none") + "\"";
  if (figure.Pen.isValid()) {
    element += " stroke=\"" + figure.Pen.name() + "\" stroke-width=\"" +
               Number(figure.PenWidth) + "\" stroke-linejoin=\"round\"";
    // A single dash value sets both dash and gap: a pen 1.5 wide gives 6.00 of each.
    if (figure.Dashed) element += " stroke-dasharray=\"" + Number(figure.PenWidth * 4) + "\"";
  }
  return element + "/>\n";
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  // Succeeds if all bytes were accepted and the buffer could be flushed, so a write error that
  // shows up late is reported too. A folder that could not be made shows as a failed open.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

bool WriteSvg(const QString& path) {
  QString svg;
  QTextStream out(&svg);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << SvgSize << "\" height=\""
      << SvgSize << "\" viewBox=\"0 0 " << SvgSize << ' ' << SvgSize << "\">\n"
      << "  <rect width=\"" << SvgSize << "\" height=\"" << SvgSize << "\" fill=\""
      << lumetra::ArtBackground().name() << "\"/>\n";
  // Figures follow the background rectangle in the order given, since later SVG elements are
  // painted over earlier ones.
  for (const lumetra::ArtFigure& figure :
       lumetra::NormalCurveFigures(QRectF(0, 0, SvgSize, SvgSize))) {
    out << SvgFigure(figure);
  }
  out << "</svg>\n";
  // The stream may still hold text in its buffer, so it is flushed before the string is read.
  out.flush();
  return WriteFile(path, svg.toUtf8());
}

}  // namespace

// Exit codes are 0 when all files were written, 1 when some were not and 2 for a wrong number of
// arguments.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <output folder> <icon name>\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const QString name = QString::fromLocal8Bit(argv[2]);
  bool written = WriteSvg(folder.filePath("scalable/apps/" + name + ".svg"));
  for (int size : PngSizes) {
    const QString path = folder.filePath(QString("%1x%1/apps/%2.png").arg(size).arg(name));
    // Saving an image does not create missing folders, so the size's folder is made first.
    QDir().mkpath(QFileInfo(path).path());
    // The save stands on the left of the && so that it runs even after an earlier failure: one bad
    // file does not stop the remaining sizes.
    written = lumetra::ProgramIconImage(size).save(path, "PNG") && written;
  }
  if (!written) std::fprintf(stderr, "%s: the icon files could not all be written\n", argv[0]);
  return written ? 0 : 1;
}
