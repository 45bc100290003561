#pragma once

#include <bit>
#include <compare>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace lumo {

// A field's text in 8 bytes, read as a std::string_view. It is either a view of bytes its
// timetable keeps (the working file it was read from: a load copies no text), or a text of its
// own (typed in a panel, made by a test, or too long to be a view): up to 6 bytes within the 8
// bytes themselves, a longer one on the heap. A copy is always a text of its own, so that a
// record taken out of its timetable never points into bytes that are gone; a move keeps what it
// moves.
//
// The 8 bytes hold a 48-bit address and a 16-bit tag: a view's length below ShortTag; ShortTag
// plus the length for a short text, whose bytes are the low 6 bytes; OwnedTag for a text on the
// heap, whose length stands in front of its bytes.
class Text {
 public:
  Text() noexcept = default;
  Text(std::string_view text) { Own(text); }                // NOLINT: a text field is given as text
  Text(const char* text) : Text(std::string_view(text)) {}  // NOLINT
  Text(const std::string& text) : Text(std::string_view(text)) {}  // NOLINT
  Text(const Text& other) { Own(other.View()); }
  Text(Text&& other) noexcept : word_(other.word_) { other.word_ = 0; }
  ~Text() { Release(); }

  Text& operator=(const Text& other) {
    if (this != &other) Assign(other.View());
    return *this;
  }
  Text& operator=(Text&& other) noexcept {
    if (this != &other) {
      Release();
      word_ = other.word_;
      other.word_ = 0;
    }
    return *this;
  }
  Text& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }
  Text& operator=(const char* text) { return *this = std::string_view(text); }
  Text& operator=(const std::string& text) { return *this = std::string_view(text); }

  // A view of bytes that outlive the text: those its timetable keeps. Bytes whose address or
  // length does not fit the 8 bytes are copied instead.
  static Text ViewOf(std::string_view kept) {
    Text text;
    const auto address = reinterpret_cast<std::uintptr_t>(kept.data());
    if (kept.empty()) return text;
    if (kept.size() < ShortTag && address <= AddressMask) {
      text.word_ = address | (static_cast<std::uint64_t>(kept.size()) << AddressBits);
    } else {
      text.Own(kept);
    }
    return text;
  }

  std::string_view View() const noexcept {
    const std::size_t tag = Tag();
    if (tag < ShortTag) return {Address(), tag};
    if (tag != OwnedTag) return {reinterpret_cast<const char*>(&word_), tag - ShortTag};
    std::uint64_t size;
    std::memcpy(&size, Address(), sizeof size);
    return {Address() + sizeof size, static_cast<std::size_t>(size)};
  }
  operator std::string_view() const noexcept { return View(); }  // NOLINT
  std::string Str() const { return std::string(View()); }

  std::size_t size() const noexcept { return View().size(); }
  bool empty() const noexcept { return size() == 0; }
  const char* data() const noexcept { return View().data(); }
  char back() const { return View().back(); }
  char operator[](std::size_t i) const { return View()[i]; }
  auto begin() const noexcept { return View().begin(); }
  auto end() const noexcept { return View().end(); }

  // Whether it is a view of kept bytes rather than a text of its own.
  bool IsView() const noexcept { return word_ != 0 && Tag() < ShortTag; }

  friend bool operator==(const Text& a, const Text& b) noexcept { return a.View() == b.View(); }
  friend bool operator==(const Text& a, std::string_view b) noexcept { return a.View() == b; }
  friend bool operator==(const Text& a, const char* b) noexcept { return a.View() == b; }
  friend bool operator==(const Text& a, const std::string& b) noexcept { return a.View() == b; }
  friend auto operator<=>(const Text& a, const Text& b) noexcept { return a.View() <=> b.View(); }
  friend auto operator<=>(const Text& a, std::string_view b) noexcept { return a.View() <=> b; }

  friend std::string operator+(std::string a, const Text& b) { return a.append(b.View()); }
  friend std::string operator+(const char* a, const Text& b) {
    return std::string(a).append(b.View());
  }
  friend std::string operator+(const Text& a, std::string_view b) {
    return std::string(a.View()).append(b);
  }
  friend std::string operator+(const Text& a, const char* b) {
    return std::string(a.View()).append(b);
  }
  friend std::string operator+(const Text& a, const std::string& b) {
    return std::string(a.View()).append(b);
  }
  friend std::ostream& operator<<(std::ostream& out, const Text& text) {
    return out << text.View();
  }

 private:
  static constexpr int AddressBits = 48;
  static constexpr std::uint64_t AddressMask = (std::uint64_t{1} << AddressBits) - 1;
  static constexpr std::size_t ShortBytes = 6;
  static constexpr std::size_t ShortTag = 0xFFF8;  // and up to ShortTag + ShortBytes
  static constexpr std::size_t OwnedTag = 0xFFFF;
  static_assert(std::endian::native == std::endian::little, "a short text's bytes come first");

  const char* Address() const noexcept {
    return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(word_ & AddressMask));
  }
  std::size_t Tag() const noexcept { return static_cast<std::size_t>(word_ >> AddressBits); }

  // Replaces the text with a copy of its own of text (which may lie in this very text).
  void Assign(std::string_view text) {
    Text fresh(text);
    *this = std::move(fresh);
  }
  void Own(std::string_view text);
  // Inline, as a load assigns every field: only a text of its own has memory to free.
  void Release() noexcept {
    if (Tag() == OwnedTag) FreeOwned();
    word_ = 0;
  }
  void FreeOwned() noexcept;

  std::uint64_t word_ = 0;  // 0: the empty text
};

}  // namespace lumo
