/*
 * Supplies the words, formulas and curve for one worked example, an IQ of 130 with mean 100 and SD
 * 15. The words are looked up in the translation context of the tutors' common class, so one
 * translation serves the tutors that use them. The functions keep no state: the texts and formula
 * terms are built anew at each call, and the curve goes into the picture passed in.
 */
#include "lessons/computation/iq_example.h"

#include <QCoreApplication>

#include "widgets/controls/language.h"

#include "lessons/computation/computation_tutor.h"
#include "lessons/computation/tutor_curve.h"
#include "widgets/drawing/drawing_surface.h"

namespace lumetra {

namespace {

// The tutors that show the example share its words.
QString Words(const char* text) { return QCoreApplication::translate("lumetra::ComputationTutor", text); }

}  // namespace

std::array<QString, 3> IQ130Data() {
  return {Words(QT_TRANSLATE_NOOP("lumetra::ComputationTutor", "Score : 130")),
          Words(QT_TRANSLATE_NOOP("lumetra::ComputationTutor", "Mean :  100")),
          Words(QT_TRANSLATE_NOOP("lumetra::ComputationTutor", "SD :  15"))};
}

QString IQ130GraphCaption() {
  return Words(QT_TRANSLATE_NOOP("lumetra::ComputationTutor",
                                 "The graph  for this problem is illustrated as follows:"));
}

QString IQ130WorkedWords() {
  return Words(QT_TRANSLATE_NOOP("lumetra::ComputationTutor", "z = (130 - 100) / 15 = 2"));
}

FormulaTerm ZScoreFormula() {
  return Row({Sym("z"), Op("="), Frac(Row({Sym("X"), Op("−"), MeanTerm()}), SDTerm())});
}

FormulaTerm IQ130Worked() {
  return Row({Sym("z"), Op("="), Frac(Row({Txt("130"), Op("−"), Txt("100")}), Txt("15")), Op("="),
              Txt("2")});
}

void DrawIQ130Curve(DrawingSurface& picture) {
  // Clearing comes first because the curve and label functions add to what is already there.
  picture.Clear();
  TutorCurve(picture, -4, 2, CurveGreen);
  // The two regions meet at z = 2, seven tenths across the picture. Red is drawn second, so the
  // border strip they share ends up red.
  TutorCurve(picture, 2, 4, CurveRed);
  LabelTutorCurve(picture, Words(QT_TRANSLATE_NOOP("lumetra::ComputationTutor", "below z = 2")),
                  LocalNumber(".9772"),
                  Words(QT_TRANSLATE_NOOP("lumetra::ComputationTutor",
                                          "green: the area below z = 2, .9772; red: above it")));
}

}  // namespace lumetra
