#include "io/codec.h"

#include <gtest/gtest.h>

#include <QStringDecoder>

namespace lumo {
namespace {

TEST(Win1250, EveryDefinedByteRoundTrips) {
  // The five byte values that Windows-1250 leaves undefined.
  const std::string undefined = "\x81\x83\x88\x90\x98";
  for (int b = 1; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    if (undefined.find(byte) != std::string::npos) continue;
    const std::string one(1, byte);
    EXPECT_EQ(ToWin1250(FromWin1250(one)), one) << "byte " << b;
  }
}

TEST(Win1250, DecodesEveryByteAsQtsCodecDoes) {
  std::string everyByte;
  for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
  QStringDecoder codec("windows-1250");
  const QString expected = codec.decode(QByteArrayView(everyByte.data(), 256));
  EXPECT_EQ(FromWin1250(everyByte), expected);
  EXPECT_EQ(FromWin1250(everyByte.substr(128)), expected.mid(128));
  EXPECT_EQ(FromWin1250(""), QString());
}

TEST(Win1250, PolishLettersHaveTheirCodes) {
  EXPECT_EQ(ToWin1250(QString::fromUtf8("ł")), "\xB3");
  EXPECT_EQ(FromWin1250("\xA3\xF3\x64\x9F"), QString::fromUtf8("Łódź"));
  EXPECT_EQ(ToWin1250(QString::fromUtf8("zażółć gęślą jaźń")),
            "za\xBF\xF3\xB3\xE6 g\xEA\x9C\x6C\xB9 ja\x9F\xF1");
}

TEST(Win1250, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(ToWin1250(QString::fromUtf8("a€b")),
            "a\x80"
            "b");  // the euro sign is in it
  EXPECT_EQ(ToWin1250(QString::fromUtf8("Ωx")), "?x");
  EXPECT_EQ(ToWin1250(QString::fromUtf8("日本")), "??");
  EXPECT_EQ(ToWin1250(QString::fromUtf8("😀")), "?");
  EXPECT_EQ(ToWin1250(QString::fromUtf8("\x1A€Ω")), "\x1A\x80?");
}

}  // namespace
}  // namespace lumo
