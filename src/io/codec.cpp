#include "io/codec.h"

#include "model/code_page.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

namespace lumo {

namespace {

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}
char32_t CodePoint(char16_t high, char16_t low) {
  return 0x10000 + ((char32_t{high} - 0xD800) << 10) + (char32_t{low} - 0xDC00);
}

// Format characters that show nothing (Unicode's "default ignorable" ones, as ICU lists them);
// U+00AD, the soft hyphen, is in the code page.
bool IsInvisible(char32_t character) {
  struct Range {
    char32_t first, last;
  };
  constexpr Range Invisible[] = {
      {0x034F, 0x034F}, {0x061C, 0x061C},   {0x115F, 0x1160},   {0x17B4, 0x17B5},
      {0x180B, 0x180F}, {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x206F},
      {0x3164, 0x3164}, {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},
      {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
  };
  if (character < Invisible[0].first) return false;
  for (const Range& range : Invisible) {
    if (character < range.first) return false;
    if (character <= range.last) return true;
  }
  return false;
}

struct Encoded {
  std::string bytes;
  bool marked = false;   // holds a "?" for a character the code page lacks
  bool leftOut = false;  // an invisible character was left out
};

Encoded Encode(const QString& text, bool markInvisible) {
  std::string bytes(static_cast<std::size_t>(text.size()), '\0');
  bool marked = false;
  bool leftOut = false;
  char* out = bytes.data();
  const char16_t* unit = reinterpret_cast<const char16_t*>(text.constData());
  const char16_t* const end = unit + text.size();
  while (unit != end) {
    // Most text is ASCII: four characters at a time while it is.
    for (std::uint64_t four; end - unit >= 4; unit += 4, out += 4) {
      std::memcpy(&four, unit, sizeof four);
      if ((four & 0xFF80'FF80'FF80'FF80) != 0) break;
      for (int i = 0; i < 4; ++i) out[i] = static_cast<char>(unit[i]);
    }
    if (unit == end) break;
    const char16_t first = *unit++;
    if (first < 0x80) {
      *out++ = static_cast<char>(first);
      continue;
    }
    if (const std::uint8_t byte = ByteOf(first); byte != 0) {
      *out++ = static_cast<char>(byte);
      continue;
    }
    bool invisible = false;
    if (IsHighSurrogate(first)) {
      if (unit == end) {
        invisible = true;
      } else if (IsLowSurrogate(*unit)) {
        invisible = IsInvisible(CodePoint(first, *unit++));
      }
    } else if (!IsLowSurrogate(first)) {
      invisible = IsInvisible(first);
    }
    if (invisible && !markInvisible) {
      leftOut = true;
      continue;
    }
    *out++ = '?';
    marked = true;
  }
  bytes.resize(static_cast<std::size_t>(out - bytes.data()));
  return {std::move(bytes), marked, leftOut};
}

}  // namespace

QString FromWin1250(std::string_view bytes) {
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(text.data());
  for (const char byte : bytes) *out++ = CharacterOfByte[static_cast<unsigned char>(byte)];
  return text;
}

std::string ToWin1250(const QString& text) {
  Encoded encoded = Encode(text, false);
  // The rule the files written so far were encoded with: a text that needs no "?" drops its
  // invisible characters, one that does marks them too.
  if (encoded.leftOut && (encoded.marked || encoded.bytes.find('\x1A') != std::string::npos)) {
    return Encode(text, true).bytes;
  }
  return std::move(encoded.bytes);
}

}  // namespace lumo
