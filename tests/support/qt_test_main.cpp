// Test entry for the Qt-based tests: one QApplication for the whole run, offscreen unless the
// caller chose a platform.
#include <gtest/gtest.h>
#include <QApplication>

#include "support/offscreen_session.h"

int main(int argc, char** argv) {
  lumo::UseOffscreenSession("lumo-test-runtime");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
