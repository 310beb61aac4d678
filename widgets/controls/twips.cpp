/*
 * Holds the process-wide text size factor, 1.0 until StoreTextScale replaces it.
 */
#include "widgets/controls/twips.h"

namespace lumetra {

namespace {

double textScale = 1.0;

}  // namespace

double TextScale() { return textScale; }

void StoreTextScale(double factor) { textScale = factor; }

}  // namespace lumetra
