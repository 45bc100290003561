/*
 * Gives a Text a copy of its own: up to six bytes packed into its word, longer text in a heap
 * block holding an 8-byte length then the bytes.
 */
#include "model/text.h"

#include <cstdlib>
#include <new>

#include "model/error.h"

namespace lumo {

void Text::Own(std::string_view text) {
  word_ = 0;
  if (text.empty()) return;
  if (text.size() <= ShortBytes) {
    std::memcpy(&word_, text.data(), text.size());
    // For "abc" the low three bytes hold the text and the tag is ShortTag + 3; the other bytes
    // stay zero.
    word_ |= static_cast<std::uint64_t>(ShortTag + text.size()) << AddressBits;
    return;
  }
  const std::uint64_t size = text.size();
  auto* block = static_cast<char*>(std::malloc(sizeof size + text.size()));
  if (block == nullptr) throw std::bad_alloc();
  std::memcpy(block, &size, sizeof size);
  std::memcpy(block + sizeof size, text.data(), text.size());
  const auto address = reinterpret_cast<std::uintptr_t>(block);
  if (address > AddressMask) {
    std::free(block);
    CheckContract(false, "a text's memory lies where its 48-bit address cannot reach");
  }
  word_ = address | (static_cast<std::uint64_t>(OwnedTag) << AddressBits);
}

void Text::FreeOwned() noexcept {
  std::free(const_cast<char*>(Address()));
}

}  // namespace lumo
