#include "io/codec.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace lumo {

namespace {
// Qt's codec marks a character it cannot encode with the substitute byte.
constexpr char Substitute = 0x1A;
}  // namespace

namespace {

QString DecodeWithQt(std::string_view bytes) {
  QStringDecoder decoder("windows-1250");
  return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// One character a byte: the character of each byte, taken from Qt's codec once, since opening
// the codec costs more than decoding a label. Zero marks a byte that does not decode to exactly
// one character; a text holding one is left to the codec.
const std::array<char16_t, 256>& CharacterOfEachByte() {
  static const std::array<char16_t, 256> table = [] {
    std::array<char16_t, 256> characters{};
    for (std::size_t byte = 0; byte < characters.size(); ++byte) {
      const char one = static_cast<char>(byte);
      const QString decoded = DecodeWithQt(std::string_view(&one, 1));
      if (decoded.size() == 1 && (byte == 0 || decoded[0].unicode() != 0)) {
        characters[byte] = decoded[0].unicode();
      }
    }
    return characters;
  }();
  return table;
}

}  // namespace

QString FromWin1250(std::string_view bytes) {
  const std::array<char16_t, 256>& characters = CharacterOfEachByte();
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(text.data());
  for (const char byte : bytes) {
    const unsigned char code = static_cast<unsigned char>(byte);
    *out = characters[code];
    if (*out++ == 0 && code != 0) return DecodeWithQt(bytes);
  }
  return text;
}

std::string ToWin1250(const QString& text) {
  QStringEncoder encoder("windows-1250");
  const QByteArray bytes = encoder.encode(text);
  std::string result(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  if (result.find(Substitute) == std::string::npos) return result;

  // Tell a typed U+001A from a character the code page lacks: encode one code point at a time.
  result.clear();
  for (const uint cp32 : text.toUcs4()) {
    const char32_t cp = cp32;
    if (cp == U'\x1A') {
      result += Substitute;
      continue;
    }
    QStringEncoder single("windows-1250");
    const QByteArray b = single.encode(QString::fromUcs4(&cp, 1));
    result += (b.size() == 1 && b[0] != Substitute) ? b[0] : '?';
  }
  return result;
}

}  // namespace lumo
