#include "platform/codec.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace lumo {

namespace {
// Qt's codec marks a character it cannot encode with the substitute byte.
constexpr char Substitute = 0x1A;
}  // namespace

QString FromWin1250(std::string_view bytes) {
  QStringDecoder decoder("windows-1250");
  return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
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
