#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lumo {

// An unsigned key that orders like the float: equal floats (0 and -0 too) give equal keys, and a
// value that is not a number still gets a fixed place instead of breaking the sort.
inline std::uint32_t SortKey(float time) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(time + 0.0f);
  return (bits & 0x8000'0000u) ? ~bits : bits | 0x8000'0000u;
}

// A stable sort by key in four passes of one byte each (a pass whose byte is the same in every
// key is left out): linear in the lines, and equal keys keep the order in which they were made.
template <typename Item>
void SortByKey(std::vector<Item>& items) {
  std::vector<Item> scratch(items.size());
  for (int shift = 0; shift < 32; shift += 8) {
    std::array<std::size_t, 257> starts{};
    for (const Item& item : items) ++starts[((item.key >> shift) & 0xFF) + 1];
    if (std::any_of(starts.begin() + 1, starts.end(),
                    [&](std::size_t count) { return count == items.size(); })) {
      continue;
    }
    for (std::size_t b = 1; b < starts.size(); ++b) starts[b] += starts[b - 1];
    for (const Item& item : items) scratch[starts[(item.key >> shift) & 0xFF]++] = item;
    items.swap(scratch);
  }
}

}  // namespace lumo
