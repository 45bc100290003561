#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lumo {

// Windows-1250, the code page of every text the program keeps and writes: the table of its
// characters, from which the texts are converted wherever they cross into another encoding.

// The character of each byte from 0x80 on; bytes below are ASCII.
inline constexpr std::array<char16_t, 128> CharacterOfHighByte = {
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
inline constexpr std::array<char16_t, 256> CharacterOfByte = [] {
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
constexpr std::size_t CodePageBlockCount() {
  std::array<bool, 256> used{};
  std::size_t count = 1;  // block 0: none
  for (const char16_t character : CharacterOfHighByte) {
    if (!used[character >> 8]) ++count;
    used[character >> 8] = true;
  }
  return count;
}

struct CodePageByteTable {
  std::array<std::uint8_t, 256> blockOfHighByte{};
  std::array<std::array<std::uint8_t, 256>, CodePageBlockCount()> blocks{};
};

constexpr CodePageByteTable MakeCodePageByteTable() {
  CodePageByteTable table;
  std::uint8_t nextBlock = 1;
  for (std::size_t i = 0; i < CharacterOfHighByte.size(); ++i) {
    const char16_t character = CharacterOfHighByte[i];
    std::uint8_t& block = table.blockOfHighByte[character >> 8];
    if (block == 0) block = nextBlock++;
    table.blocks[block][character & 0xFF] = static_cast<std::uint8_t>(0x80 + i);
  }
  return table;
}

inline constexpr CodePageByteTable ByteOfCharacter = MakeCodePageByteTable();

// The byte of a character from U+0080 on, 0 when the code page lacks it.
inline std::uint8_t ByteOf(char16_t character) {
  return ByteOfCharacter.blocks[ByteOfCharacter.blockOfHighByte[character >> 8]][character & 0xFF];
}

// UTF-8 text of the program's own (captions, labels) as Windows-1250; a character the code page
// lacks becomes "?".
std::string Utf8ToWin1250(std::string_view utf8);

}  // namespace lumo
