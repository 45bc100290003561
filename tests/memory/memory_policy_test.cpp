// The program's memory set-up, in a test program of its own: it changes how the whole process
// takes memory.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "io/large_buffer.h"
#include "io/memory_policy.h"
#include "support/sanitizers.h"

namespace lumo {
namespace {

constexpr bool OwnAllocator = test::UnderAddressSanitizer;

// The VmFlags of the mapping that holds the address ("rd wr mr mw me ac hg ..."), empty when none.
std::string MappingFlags(const void* address) {
  const auto wanted = reinterpret_cast<std::uintptr_t>(address);
  std::ifstream smaps("/proc/self/smaps");
  bool inside = false;
  for (std::string line; std::getline(smaps, line);) {
    std::uintptr_t start = 0, end = 0;
    char dash = 0;
    std::istringstream range(line);
    if (range >> std::hex >> start >> dash >> end && dash == '-') {
      inside = start <= wanted && wanted < end;
    } else if (inside && line.rfind("VmFlags:", 0) == 0) {
      return line.substr(8) + " ";
    }
  }
  return {};
}

long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

class MemoryPolicy : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { SetUpProgramMemory(); }
  void SetUp() override {
    if (OwnAllocator) GTEST_SKIP() << "the sanitizer's allocator stands in for the C library's";
  }
};

// Large blocks the program makes, up to a picture larger than any block the C library keeps in its
// heap by default.
TEST_F(MemoryPolicy, LargeBlocksLieWhereHugePagesMayBackThem) {
  if (!HugePagesOffered()) GTEST_SKIP() << "the system offers no transparent huge pages";
  for (const std::size_t size :
       {std::size_t{1} << 20, std::size_t{12} << 20, std::size_t{80} << 20}) {
    void* block = std::malloc(size);
    ASSERT_NE(block, nullptr);
    EXPECT_NE(MappingFlags(block).find(" hg "), std::string::npos)
        << size << " bytes at " << block << ": " << MappingFlags(block);
    std::free(block);
  }
}

// A buffer made again after being freed, as a file's bytes are on every load, finds its pages
// already there.
TEST_F(MemoryPolicy, FreedBuffersAreReusedWithoutNewPageFaults) {
  std::size_t sizes[] = {std::size_t{16} << 20, std::size_t{80} << 20};
  for (const std::size_t size : sizes) {
    if (size > (std::size_t{32} << 20) && !HugePagesOffered()) continue;
    void* first = std::malloc(size);
    ASSERT_NE(first, nullptr);
    std::memset(first, 1, size);
    std::free(first);
    const long before = MinorFaults();
    void* again = std::malloc(size);
    ASSERT_NE(again, nullptr);
    std::memset(again, 2, size);
    // A few pages for the allocator's own records; a fresh buffer would take thousands.
    EXPECT_LT(MinorFaults() - before, 16) << size << " bytes";
    std::free(again);
  }
}

// A file read whole and the picture: their memory goes back to the system as soon as they go.
TEST(LargeBuffer, IsAMappingOfItsOwnGivenBackWhenFreed) {
  const std::size_t hugePage = std::size_t{2} << 20;
  const char* old = nullptr;
  {
    LargeBuffer buffer(3 * hugePage / 2);
    ASSERT_NE(buffer.Data(), nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(buffer.Data()) % hugePage, 0u);
    if (HugePagesOffered()) {
      EXPECT_NE(MappingFlags(buffer.Data()).find(" hg "), std::string::npos);
    }
    std::memset(buffer.Data(), 7, buffer.Capacity());
    buffer.SetSize(buffer.Capacity());
    old = buffer.Data();
    buffer.Grow(5 * hugePage);
    EXPECT_EQ(MappingFlags(old), "");
    EXPECT_EQ(buffer.Size(), 3 * hugePage / 2);
    EXPECT_EQ(buffer.View().find_first_not_of('\x07'), std::string_view::npos);
    old = buffer.Data();
  }
  EXPECT_EQ(MappingFlags(old), "");
}

}  // namespace
}  // namespace lumo
