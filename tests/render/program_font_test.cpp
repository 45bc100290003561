#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <string>

#include "render/fonts.h"

namespace lumo {
namespace {

// The window's controls are in DejaVu Sans at 11 pixels: the machine's own, or, on a machine
// without it, the built-in copy. ctest runs this a second time with the machine's fonts hidden
// (LUMO_TEST_NO_MACHINE_FONTS set), as on Windows.
TEST(ProgramFont, IsDejaVuSansFromTheMachineOrBuiltIn) {
  const std::string builtIn = GraphFontFamily().toStdString();
  const QFont font = ProgramFont();
  const QFontInfo resolved(font);
  EXPECT_EQ(resolved.pixelSize(), 11);
  if (qEnvironmentVariableIsSet("LUMO_TEST_NO_MACHINE_FONTS")) {
    ASSERT_FALSE(QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")))
        << "the machine's fonts are not hidden";
    EXPECT_EQ(font.family().toStdString(), builtIn);
    EXPECT_EQ(resolved.family().toStdString(), builtIn);
  } else {
    EXPECT_EQ(font.family().toStdString(), "DejaVu Sans");
    EXPECT_EQ(resolved.family().toStdString(), "DejaVu Sans");
  }
}

}  // namespace
}  // namespace lumo
