#include "io/codec.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

namespace lumo {

namespace {

// The character of each byte from 0x80 on; bytes below are ASCII.
constexpr std::array<char16_t, 128> CharacterOfHighByte = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// Every byte's character, for decoding without a branch.
constexpr std::array<char16_t, 256> CharacterOfByte = [] {
  std::array<char16_t, 256> characters{};
  for (std::size_t byte = 0; byte < 0x80; ++byte) characters[byte] = static_cast<char16_t>(byte);
  for (std::size_t i = 0; i < CharacterOfHighByte.size(); ++i) {
    characters[0x80 + i] = CharacterOfHighByte[i];
  }
  return characters;
}();

// The reverse of the first table, by blocks of 256 characters: the block of a character's high
// byte (0 when no character of the block is in the code page), and in it the byte of its low byte
// (0 when that character is not in the code page).
constexpr std::size_t BlockCount() {
  std::array<bool, 256> used{};
  std::size_t count = 1;  // block 0: none
  for (const char16_t character : CharacterOfHighByte) {
    if (!used[character >> 8]) ++count;
    used[character >> 8] = true;
  }
  return count;
}

struct ByteTable {
  std::array<std::uint8_t, 256> blockOfHighByte{};
  std::array<std::array<std::uint8_t, 256>, BlockCount()> blocks{};
};

constexpr ByteTable MakeByteTable() {
  ByteTable table;
  std::uint8_t nextBlock = 1;
  for (std::size_t i = 0; i < CharacterOfHighByte.size(); ++i) {
    const char16_t character = CharacterOfHighByte[i];
    std::uint8_t& block = table.blockOfHighByte[character >> 8];
    if (block == 0) block = nextBlock++;
    table.blocks[block][character & 0xFF] = static_cast<std::uint8_t>(0x80 + i);
  }
  return table;
}

constexpr ByteTable ByteOfCharacter = MakeByteTable();

// The byte of a character from U+0080 on, 0 when the code page lacks it.
std::uint8_t ByteOf(char16_t character) {
  return ByteOfCharacter.blocks[ByteOfCharacter.blockOfHighByte[character >> 8]][character & 0xFF];
}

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
