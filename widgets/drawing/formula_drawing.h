#pragma once

#include <QFont>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <vector>

class QPainter;

namespace lumetra {

// A formula in ordinary mathematical notation, described as a small tree of terms: symbols and
// plain text, rows, fraction bars, radical signs, bars over a term, scripts and absolute-value
// bars. The functions below build the terms; FormulaSize and DrawFormula lay them out.
class FormulaTerm {
 public:
  enum class Kind { Symbol, Text, Operator, Row, Fraction, Root, Bar, Sup, Sub, Abs };

  FormulaTerm(Kind kind, QString text, std::vector<FormulaTerm> parts = {})
      : kind_(kind), text_(std::move(text)), parts_(std::move(parts)) {}

  Kind kind() const { return kind_; }
  const QString& text() const { return text_; }
  const std::vector<FormulaTerm>& parts() const { return parts_; }

 private:
  Kind kind_;
  QString text_;
  std::vector<FormulaTerm> parts_;
};

// A variable, set in italics: "X", "z".
FormulaTerm Sym(const QString& name);
// Upright text: numbers, parentheses, function names such as "AtoZ".
FormulaTerm Txt(const QString& text);
// A binary operator or relation with a little room on both sides: "=", "+", "−".
FormulaTerm Op(const QString& op);
FormulaTerm Row(std::vector<FormulaTerm> terms);
FormulaTerm Frac(FormulaTerm numerator, FormulaTerm denominator);
FormulaTerm Root(FormulaTerm radicand);
FormulaTerm Bar(FormulaTerm term);
FormulaTerm Sup(FormulaTerm base, FormulaTerm script);
FormulaTerm Sub(FormulaTerm base, FormulaTerm script);
FormulaTerm Abs(FormulaTerm term);

// The size of the formula set in the font.
QSizeF FormulaSize(const FormulaTerm& formula, const QFont& font);
// Paints the formula with its left end at leftBaseline.x() and its baseline at leftBaseline.y(),
// in the painter's pen colour.
void DrawFormula(QPainter& painter, const FormulaTerm& formula, const QFont& font,
                 QPointF leftBaseline);

// A picture box showing one formula, centred; the font shrinks when the formula would not fit.
// A picture of several lines (a worked computation, one step a line) centres them as a block,
// each line starting at the block's left edge.
class FormulaPicture : public QWidget {
  Q_OBJECT

 public:
  explicit FormulaPicture(FormulaTerm formula, QWidget* parent = nullptr);
  explicit FormulaPicture(std::vector<FormulaTerm> lines, QWidget* parent = nullptr);

  const FormulaTerm& Formula() const { return lines_.front(); }
  const std::vector<FormulaTerm>& Lines() const { return lines_; }
  // The font the formula is drawn in at the picture's present size.
  QFont FittingFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSizeF LinesSize(const QFont& font) const;

  std::vector<FormulaTerm> lines_;
};

}  // namespace lumetra
