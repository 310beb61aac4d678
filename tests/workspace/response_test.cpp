#include "workspace/response.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

namespace lumetra {
namespace {

// Every verdict reads whole above the buttons, however long, and a short one after a long one
// is shown in the full size again.
TEST(ResponseTest, AVerdictReadsWholeAboveTheButtons) {
  Response response;
  for (const char* verdict : {"You have to collect all the given information first.",
                              "But you must provide its value at the same time. Please try again.",
                              "Correct!"}) {
    SCOPED_TRACE(verdict);
    response.MsgLbl->setText(verdict);
    response.show();
    const QLabel* label = response.MsgLbl;
    EXPECT_LE(label->heightForWidth(label->width()), label->height());
    EXPECT_LE(label->geometry().bottom(), response.OkCmd->y());
    EXPECT_LE(label->geometry().right(), response.width());
    response.hide();
  }
  EXPECT_EQ(response.MsgLbl->font().pointSizeF(), 12);
}

}  // namespace
}  // namespace lumetra
