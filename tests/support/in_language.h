#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "widgets/controls/language.h"

namespace lumetra::testing {

// The program speaks a language for one test, and English again after it.
class InLanguage {
 public:
  explicit InLanguage(const QString& code) { EXPECT_TRUE(LoadLanguage(code)) << code.toStdString(); }
  ~InLanguage() { LoadLanguage(SourceLanguage); }
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;
};

}  // namespace lumetra::testing
