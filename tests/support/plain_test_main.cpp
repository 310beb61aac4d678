#include <gtest/gtest.h>

#include <clocale>

// The libraries run inside the program, which takes the user's locale at its start (Qt does so):
// their tests take it too, so that a run under another locale tests what its users get.
int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
