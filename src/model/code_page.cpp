/*
 * Decodes UTF-8 one sequence at a time, taking the length from the lead byte, then maps each code
 * point to a byte through ByteOf. ASCII passes through unchanged, while code points above U+FFFF
 * or absent from the table become '?'.
 */
#include "model/code_page.h"

namespace lumo {

std::string Utf8ToWin1250(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // A stray continuation byte counts as one character of its own value, so 0xA0 becomes U+00A0.
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 1;
    // Keeps the lead byte's payload bits. For "č" (C4 8D), 0x04 shifted left by 6, OR 0x0D, gives
    // U+010D, which becomes byte 0xE8.
    char32_t character = length == 1 ? char32_t{lead} : char32_t{lead} & (0x7Fu >> length);
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
      character = (character << 6) | (char32_t{static_cast<unsigned char>(utf8[i + k])} & 0x3Fu);
    }
    i += length;
    if (character < 0x80) {
      out += static_cast<char>(character);
    } else if (const std::uint8_t byte =
                   character <= 0xFFFF ? ByteOf(static_cast<char16_t>(character)) : 0;
               byte != 0) {
      out += static_cast<char>(byte);
    } else {
      out += '?';
    }
  }
  return out;
}

}  // namespace lumo
