// lumo_bench_cold_floor FILE PICTURE_BYTES: the floor of the window's first load, run as a fresh
// process as the first load is: read() of the file into fresh memory and a memset of fresh memory
// of the picture's size (floors.h). Prints one line:
//   cold_floor floor_ms X
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "floors.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: lumo_bench_cold_floor FILE PICTURE_BYTES\n");
    return 2;
  }
  try {
    const double milliseconds = lumo::bench::floors::ReadFileAndTouchPicture(
        argv[1], static_cast<std::size_t>(std::strtoull(argv[2], nullptr, 10)));
    std::printf("cold_floor floor_ms %.3f\n", milliseconds);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lumo_bench_cold_floor: %s\n", error.what());
    return 1;
  }
  return 0;
}
