/*
 * A formula tree is laid out by recursion: Place picks a function by the term's kind, and that
 * function places its parts through Place again and returns the extent around the baseline.
 * Without a painter the same code just measures, which is how FormulaSize, FormulaAscent and the
 * font fitting get their numbers. Distances are fractions of the font's x-height, so the layout
 * follows the font size. FormulaPicture shrinks its font until the lines fit, then measures and
 * paints them one below the other.
 */
#include "widgets/drawing/formula_drawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>

namespace lumetra {

FormulaTerm Sym(const QString& name) { return {FormulaTerm::Kind::Symbol, name}; }
FormulaTerm Txt(const QString& text) { return {FormulaTerm::Kind::Text, text}; }
FormulaTerm Op(const QString& op) { return {FormulaTerm::Kind::Operator, op}; }
FormulaTerm Row(std::vector<FormulaTerm> terms) {
  return {FormulaTerm::Kind::Row, {}, std::move(terms)};
}
// The order of the parts matters: PlaceFraction reads the numerator at index 0 and the denominator
// at index 1.
FormulaTerm Frac(FormulaTerm numerator, FormulaTerm denominator) {
  return {FormulaTerm::Kind::Fraction, {}, {std::move(numerator), std::move(denominator)}};
}
FormulaTerm Root(FormulaTerm radicand) {
  return {FormulaTerm::Kind::Root, {}, {std::move(radicand)}};
}
FormulaTerm Bar(FormulaTerm term) { return {FormulaTerm::Kind::Bar, {}, {std::move(term)}}; }
// PlaceScript expects the base first and the script second, here and in Sub.
FormulaTerm Sup(FormulaTerm base, FormulaTerm script) {
  return {FormulaTerm::Kind::Sup, {}, {std::move(base), std::move(script)}};
}
FormulaTerm Sub(FormulaTerm base, FormulaTerm script) {
  return {FormulaTerm::Kind::Sub, {}, {std::move(base), std::move(script)}};
}
FormulaTerm Abs(FormulaTerm term) { return {FormulaTerm::Kind::Abs, {}, {std::move(term)}}; }

namespace {

using Kind = FormulaTerm::Kind;

// The extent of a laid-out term around its baseline.
struct Box {
  qreal width = 0;
  // Ascent counts upwards and descent downwards from the baseline, so the full height is their
  // sum.
  qreal ascent = 0;
  qreal descent = 0;
};

// A font set in pixels reports a point size of -1, so its pixel size is scaled instead, in whole
// numbers: 15 becomes 10. A script within a script shrinks again, to 0.49 of the outer size.
QFont ScriptFont(const QFont& font) {
  QFont script(font);
  if (font.pointSizeF() > 0) {
    script.setPointSizeF(font.pointSizeF() * 0.7);
  } else {
    script.setPixelSize(std::max(1, font.pixelSize() * 7 / 10));
  }
  return script;
}

void Line(QPainter* painter, qreal x1, qreal y1, qreal x2, qreal y2) {
  painter->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

// Lays out one term with its left end and baseline at `at`; paints it too when a painter is
// given. Measuring and painting share this one piece of geometry.
Box Place(const FormulaTerm& term, const QFont& font, QPainter* painter, QPointF at);

Box PlaceText(const FormulaTerm& term, const QFont& font, QPainter* painter, QPointF at) {
  QFont face(font);
  // Set both ways, so that numbers and operators stay upright even in an italic font.
  face.setItalic(term.kind() == Kind::Symbol);
  const QFontMetricsF fm(face);
  const qreal unit = fm.xHeight();
  const qreal pad = term.kind() == Kind::Operator ? 0.5 * unit : 0;
  // Room for the overhang of a slanted letter, which would otherwise touch the next term.
  const qreal slant = term.kind() == Kind::Symbol ? 0.12 * unit : 0;
  if (painter != nullptr) {
    painter->setFont(face);
    painter->drawText(QPointF(at.x() + pad, at.y()), term.text());
  }
  // The height comes from the font's capitals and not from the letters present, so bars over
  // different symbols of one font sit at the same height.
  return {fm.horizontalAdvance(term.text()) + 2 * pad + slant, fm.capHeight() + 0.15 * unit,
          fm.descent()};
}

// The width gathered so far is the left end of the next part, and all parts share one baseline. An
// empty row gives a box of zero size.
Box PlaceRow(const FormulaTerm& term, const QFont& font, QPainter* painter, QPointF at) {
  Box row;
  for (const FormulaTerm& part : term.parts()) {
    const Box box = Place(part, font, painter, {at.x() + row.width, at.y()});
    row.width += box.width;
    row.ascent = std::max(row.ascent, box.ascent);
    row.descent = std::max(row.descent, box.descent);
  }
  return row;
}

Box PlaceFraction(const FormulaTerm& term, const QFont& font, QPainter* painter, QPointF at) {
  const QFontMetricsF fm(font);
  const qreal unit = fm.xHeight();
  const qreal axis = 0.5 * unit;  // the height of the fraction bar above the baseline
  const qreal gap = 0.35 * unit;
  const qreal pad = 0.25 * unit;
  // Both parts are measured before anything is painted, because the bar's length and the centring
  // depend on the wider one.
  const Box top = Place(term.parts()[0], font, nullptr, {});
  const Box bottom = Place(term.parts()[1], font, nullptr, {});
  const qreal width = std::max(top.width, bottom.width) + 2 * pad;
  if (painter != nullptr) {
    Line(painter, at.x(), at.y() - axis, at.x() + width, at.y() - axis);
    Place(term.parts()[0], font, painter,
          {at.x() + (width - top.width) / 2, at.y() - axis - gap - top.descent});
    Place(term.parts()[1], font, painter,
          {at.x() + (width - bottom.width) / 2, at.y() - axis + gap + bottom.ascent});
  }
  return {width, axis + gap + top.descent + top.ascent,
          bottom.ascent + bottom.descent + gap - axis};
}

Box PlaceRoot(const FormulaTerm& term, const QFont& font, QPainter* painter, QPointF at) {
  const QFontMetricsF fm(font);
  const qreal unit = fm.xHeight();
  const qreal line = std::max<qreal>(1.0, fm.lineWidth());
  const qreal gap = 0.3 * unit;
  const qreal hook = 0.9 * unit;  // the width of the radical sign before the radicand
  const Box body = Place(term.parts()[0], font, nullptr, {});
  // The hook, a small space, the radicand and an overhang of the roof: with an x-height of 10 and
  // a radicand 30 wide, 9 + 1 + 30 + 2 = 42.
  const qreal width = hook + 0.1 * unit + body.width + 0.2 * unit;
  if (painter != nullptr) {
    const qreal x = at.x();
    const qreal top = at.y() - body.ascent - gap;
    const qreal bottom = at.y() + body.descent;
    // As y grows downwards, this point lies 45 percent of the sign's height above its foot.
    const qreal middle = bottom - 0.45 * (bottom - top);
    const QPolygonF sign{{x, middle + 0.2 * unit},
                         {x + 0.2 * hook, middle},
                         {x + 0.5 * hook, bottom},
                         {x + hook, top},
                         {x + width, top}};
    painter->drawPolyline(sign);
    Place(term.parts()[0], font, painter, {x + hook + 0.1 * unit, at.y()});
  }
  return {width, body.ascent + gap + line, body.descent};
}

Box PlaceBar(const FormulaTerm& term, const QFont& font, QPainter* painter, QPointF at) {
  const QFontMetricsF fm(font);
  const qreal unit = fm.xHeight();
  const qreal line = std::max<qreal>(1.0, fm.lineWidth());
  const qreal gap = 0.2 * unit;
  // The bar does not move its term, so one call both paints and measures it; a null painter is
  // simply passed on.
  const Box body = Place(term.parts()[0], font, painter, at);
  if (painter != nullptr) {
    const qreal y = at.y() - body.ascent - gap;
    Line(painter, at.x() + 0.15 * unit, y, at.x() + body.width, y);
  }
  return {body.width, body.ascent + gap + line, body.descent};
}

Box PlaceScript(const FormulaTerm& term, const QFont& font, QPainter* painter, QPointF at) {
  const QFontMetricsF fm(font);
  const qreal unit = fm.xHeight();
  const bool raised = term.kind() == Kind::Sup;
  // Negative for a subscript, so subtracting it from y moves the script down. With an x-height of
  // 10 a superscript sits 9 above the baseline and a subscript 5 below.
  const qreal shift = raised ? 0.9 * unit : -0.5 * unit;  // script baseline above the base's
  const QFont small = ScriptFont(font);
  const Box base = Place(term.parts()[0], font, painter, at);
  const qreal kern = 0.05 * unit;
  const Box script =
      Place(term.parts()[1], small, painter, {at.x() + base.width + kern, at.y() - shift});
  // A script enlarges the box just where it reaches past the base. A superscript shifted by 9 with
  // an ascent of 8 reaches 17; over a base of 12 the ascent becomes 17.
  return {base.width + kern + script.width + 0.1 * unit,
          std::max(base.ascent, shift + script.ascent),
          std::max(base.descent, script.descent - shift)};
}

Box PlaceAbs(const FormulaTerm& term, const QFont& font, QPainter* painter, QPointF at) {
  const QFontMetricsF fm(font);
  const qreal unit = fm.xHeight();
  const qreal line = std::max<qreal>(1.0, fm.lineWidth());
  const qreal pad = 0.3 * unit;
  const qreal over = 0.15 * unit;
  const Box body = Place(term.parts()[0], font, nullptr, {});
  const qreal width = body.width + 2 * (pad + line);
  if (painter != nullptr) {
    const qreal top = at.y() - body.ascent - over;
    const qreal bottom = at.y() + body.descent + over;
    // The strokes are centred half a line width inside the ends, so they stay within the width
    // returned.
    Line(painter, at.x() + line / 2, top, at.x() + line / 2, bottom);
    Line(painter, at.x() + width - line / 2, top, at.x() + width - line / 2, bottom);
    Place(term.parts()[0], font, painter, {at.x() + line + pad, at.y()});
  }
  return {width, body.ascent + over, body.descent + over};
}

Box Place(const FormulaTerm& term, const QFont& font, QPainter* painter, QPointF at) {
  switch (term.kind()) {
    case Kind::Symbol:
    case Kind::Text:
    case Kind::Operator:
      return PlaceText(term, font, painter, at);
    case Kind::Row:
      return PlaceRow(term, font, painter, at);
    case Kind::Fraction:
      return PlaceFraction(term, font, painter, at);
    case Kind::Root:
      return PlaceRoot(term, font, painter, at);
    case Kind::Bar:
      return PlaceBar(term, font, painter, at);
    case Kind::Sup:
    case Kind::Sub:
      return PlaceScript(term, font, painter, at);
    case Kind::Abs:
      return PlaceAbs(term, font, painter, at);
  }
  return {};
}

// The caller's pen, font and render hints come back through save and restore. The pen colour is
// kept, and the line width is set once from the outer font, also for bars inside scripts.
void PaintTerm(QPainter& painter, const FormulaTerm& formula, const QFont& font, QPointF at) {
  const QFontMetricsF fm(font);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen = painter.pen();
  pen.setWidthF(std::max<qreal>(1.0, fm.lineWidth()));
  // Qt's default square cap would lengthen each line by half the pen width at both ends, past the
  // measured extent.
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  Place(formula, font, &painter, at);
  painter.restore();
}

}  // namespace

QSizeF FormulaSize(const FormulaTerm& formula, const QFont& font) {
  const Box box = Place(formula, font, nullptr, {});
  return {box.width, box.ascent + box.descent};
}

// Added to the y of a formula's top edge, this gives the baseline that DrawFormula expects.
qreal FormulaAscent(const FormulaTerm& formula, const QFont& font) {
  return Place(formula, font, nullptr, {}).ascent;
}

void DrawFormula(QPainter& painter, const FormulaTerm& formula, const QFont& font,
                 QPointF leftBaseline) {
  PaintTerm(painter, formula, font, leftBaseline);
}

FormulaPicture::FormulaPicture(FormulaTerm formula, QWidget* parent)
    : FormulaPicture(std::vector<FormulaTerm>{std::move(formula)}, parent) {}

FormulaPicture::FormulaPicture(std::vector<FormulaTerm> lines, QWidget* parent)
    : QWidget(parent), lines_(std::move(lines)) {
  // There must be at least one line: Formula() returns the front one, and LinesSize subtracts 1
  // from the unsigned count.
  if (lines_.empty()) lines_.push_back(Row({}));
}

namespace {

qreal LineGap(const QFont& font) { return 0.6 * QFontMetricsF(font).xHeight(); }

}  // namespace

QSizeF FormulaPicture::LinesSize(const QFont& font) const {
  // Gaps lie between lines, so three lines have two.
  QSizeF block(0, LineGap(font) * (lines_.size() - 1));
  for (const FormulaTerm& line : lines_) {
    const QSizeF size = FormulaSize(line, font);
    block.setWidth(std::max(block.width(), size.width()));
    block.setHeight(block.height() + size.height());
  }
  return block;
}

QFont FormulaPicture::FittingFont() const {
  constexpr qreal kMargin = 4;
  QFont fitted(font());
  // Measured again after each step, because text widths and the one-pixel minimum for lines do not
  // shrink exactly with the font. The font never grows beyond the widget's own.
  for (int tries = 0; tries < 8; ++tries) {
    const QSizeF size = LinesSize(fitted);
    const qreal scale = std::min((width() - 2 * kMargin) / size.width(),
                                 (height() - 2 * kMargin) / size.height());
    // A font set in pixels also stops here, as its point size is -1, and keeps its size.
    if (scale >= 1 || fitted.pointSizeF() <= 4) break;
    // One step at most halves the size, and 4 points is the floor. At 20 points a scale of 0.3
    // gives 10 and another try; a negative scale from a tiny widget is caught the same way.
    fitted.setPointSizeF(std::max<qreal>(4, fitted.pointSizeF() * std::max(scale, 0.5)));
  }
  return fitted;
}

void FormulaPicture::paintEvent(QPaintEvent*) {
  const QFont fitted = FittingFont();
  const QSizeF block = LinesSize(fitted);
  // Negative when the block is too wide even in the fitted font; it then runs over both edges
  // equally.
  const qreal left = (width() - block.width()) / 2;
  qreal top = (height() - block.height()) / 2;
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  for (const FormulaTerm& line : lines_) {
    const Box box = Place(line, fitted, nullptr, {});
    PaintTerm(painter, line, fitted, {left, top + box.ascent});
    // Advances by the same heights and gaps that LinesSize added up, so the block ends where the
    // centring assumed.
    top += box.ascent + box.descent + LineGap(fitted);
  }
}

}  // namespace lumetra
