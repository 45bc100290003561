#include "io/codec.h"

#include <gtest/gtest.h>

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>
#include <random>
#include <vector>

namespace lumo {
namespace {

QString Units(std::initializer_list<char16_t> units) {
  QString text;
  for (const char16_t unit : units) text += QChar(unit);
  return text;
}

std::string AllBytes() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes;
}

TEST(Win1250, EveryByteRoundTrips) {
  const std::string bytes = AllBytes();
  EXPECT_EQ(ToWin1250(FromWin1250(bytes)), bytes);
  for (const char byte : bytes) {
    const std::string one(1, byte);
    EXPECT_EQ(ToWin1250(FromWin1250(one)), one) << "byte " << int(static_cast<unsigned char>(byte));
  }
  EXPECT_EQ(FromWin1250(""), QString());
  EXPECT_EQ(ToWin1250(QString()), "");
}

TEST(Win1250, UndefinedBytesStandForTheirControlCharacters) {
  EXPECT_EQ(FromWin1250("\x81\x83\x88\x90\x98"), Units({0x81, 0x83, 0x88, 0x90, 0x98}));
}

TEST(Win1250, PolishLettersHaveTheirCodes) {
  EXPECT_EQ(ToWin1250(QString::fromUtf8("ł")), "\xB3");
  EXPECT_EQ(FromWin1250("\xA3\xF3\x64\x9F"), QString::fromUtf8("Łódź"));
  EXPECT_EQ(ToWin1250(QString::fromUtf8("zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ")),
            "za\xBF\xF3\xB3\xE6 g\xEA\x9C\x6C\xB9 ja\x9F\xF1 "
            "ZA\xAF\xD3\xA3\xC6 G\xCA\x8CL\xA5 JA\x8F\xD1");
}

TEST(Win1250, CharactersOutsideTheCodePage) {
  const struct {
    QString text;
    std::string bytes;
  } cases[] = {
      {QString::fromUtf8("b€"), "b\x80"},  // the euro sign is in it
      {QString::fromUtf8("Ωx"), "?x"},
      {QString::fromUtf8("日本"), "??"},
      {QString::fromUtf8("😀"), "?"},  // a surrogate pair is one character
      {QString::fromUtf8("\x1A€Ω"), "\x1A\x80?"},
      {Units({'a', 0xDC00, 'b'}), "a?b"},  // unpaired surrogates
      {Units({'a', 0xD800, 'b'}), "a?b"},
      {Units({0xD800, 0xD800}), "??"},
      // Invisible characters are left out of a text that needs no "?" ...
      {Units({'a', 0x200B, 'b', 0xFEFF}), "ab"},
      {QString::fromUtf8("x\U000E0001y"), "xy"},
      {Units({'a', 0xD800}), "a"},
      {QString::fromUtf8("\u00AD"), "\xAD"},  // the soft hyphen is in the code page
      // ... and marked in one that does.
      {Units({'a', 0x200B, 'b', 0x3A9}), "a?b?"},
      {Units({0x3A9, 'a', 0xD800}), "?a?"},
      {Units({0x200B, 0x1A}), "?\x1A"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToWin1250(c.text), c.bytes) << c.text.toStdString();
}

// Qt's windows-1250 codec exists only where Qt links ICU (Debian's does); where it does, the
// table must agree with it everywhere.
#define SKIP_WITHOUT_QTS_CODEC()                                              \
  if (!QStringDecoder("windows-1250").isValid())                              \
  GTEST_SKIP() << "this Qt has no windows-1250 codec (built without ICU) to " \
                  "compare the table with"

// How texts were encoded through Qt's codec: ICU's bytes, unless they hold its substitute 0x1A;
// then code point by code point, "?" for any that does not come out as one other byte.
std::string QtToWin1250(const QString& text) {
  QStringEncoder encoder("windows-1250");
  const QByteArray whole = encoder.encode(text);
  if (!whole.contains('\x1A')) return whole.toStdString();
  std::string result;
  for (const char32_t character : text.toUcs4()) {
    if (character == 0x1A) {
      result += '\x1A';
      continue;
    }
    QStringEncoder single("windows-1250");
    const QByteArray b = single.encode(QString::fromUcs4(&character, 1));
    result += (b.size() == 1 && b[0] != '\x1A') ? b[0] : '?';
  }
  return result;
}

QString QtFromWin1250(const std::string& bytes) {
  QStringDecoder decoder("windows-1250");
  return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string Hex(const QString& text) {
  std::string hex;
  for (const QChar unit : text) hex += QString::number(unit.unicode(), 16).toStdString() + ' ';
  return hex;
}

// Collects the texts the table encodes otherwise than Qt's codec; reports the first few.
class EncodingAgreement {
 public:
  void Compare(const QString& text) {
    if (ToWin1250(text) != QtToWin1250(text) && differences_.size() < 10) {
      differences_.push_back(Hex(text));
    }
  }
  void Expect() const {
    for (const std::string& text : differences_) ADD_FAILURE() << "encoded otherwise: " << text;
  }

 private:
  std::vector<std::string> differences_;
};

TEST(Win1250AsQtsCodec, DecodesEveryByte) {
  SKIP_WITHOUT_QTS_CODEC();
  const std::string bytes = AllBytes();
  for (const char byte : bytes) {
    const std::string one(1, byte);
    EXPECT_EQ(FromWin1250(one), QtFromWin1250(one))
        << "byte " << int(static_cast<unsigned char>(byte));
  }
  EXPECT_EQ(FromWin1250(bytes), QtFromWin1250(bytes));
}

TEST(Win1250AsQtsCodec, EncodesEveryCharacter) {
  SKIP_WITHOUT_QTS_CODEC();
  EncodingAgreement agreement;
  for (char32_t unit = 0; unit <= 0xFFFF; ++unit) agreement.Compare(Units({char16_t(unit)}));
  std::vector<char32_t> supplementary = {0x10000, 0x10FFFF, 0x1F600};
  for (char32_t c = 0x10000; c <= 0x10FFFF; c += 97) supplementary.push_back(c);
  for (const char32_t first : {U'\U0001BCA0', U'\U0001D173', U'\U000E0000'}) {
    for (char32_t c = first - 2; c < first + 12; ++c) supplementary.push_back(c);
  }
  for (char32_t c = 0xE0FF0; c <= 0xE1010; ++c) supplementary.push_back(c);
  for (const char32_t c : supplementary) agreement.Compare(QString::fromUcs4(&c, 1));
  agreement.Expect();
}

// Whether a text needs a "?" changes how its other characters come out: mixed texts, short
// enough that every kind meets every other, with unpaired halves that may pair by chance.
TEST(Win1250AsQtsCodec, EncodesMixedTexts) {
  SKIP_WITHOUT_QTS_CODEC();
  const std::vector<QString> pieces = {
      QString::fromUtf8("a"), QString::fromUtf8(" "),
      Units({0x1A}),          Units({0x00}),
      QString::fromUtf8("ł"), QString::fromUtf8("€"),
      Units({0x81}),          Units({0xAD}),
      QString::fromUtf8("Ω"), QString::fromUtf8("日"),
      Units({0xFFFD}),        Units({0x200B}),
      Units({0xFEFF}),        Units({0x034F}),
      QString::fromUtf8("😀"), QString::fromUtf8("\U000E0001"),
      Units({0xD800}),        Units({0xDBFF}),
      Units({0xDC00}),        Units({0xDB40}),
      Units({0xDC01}),
  };
  std::mt19937 random(1250);
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  std::uniform_int_distribution<int> length(1, 6);
  EncodingAgreement agreement;
  for (int i = 0; i < 20000; ++i) {
    QString text;
    for (int n = length(random); n > 0; --n) text += pieces[pick(random)];
    agreement.Compare(text);
  }
  agreement.Expect();
}

}  // namespace
}  // namespace lumo
