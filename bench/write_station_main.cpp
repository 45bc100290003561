// lumo_write_station FILE [huge]: writes the large generated station (3,000 trains), or with
// "huge" the 100,000-train timetable, as a working file, for checks outside the benchmarks
// (scripts/windows-package.sh compares the Windows build's outputs of it with Linux's; the
// window's load of the huge one is timed by hand with lumo_bench_first_load).
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "files/working_file.h"
#include "generated_station.h"

int main(int argc, char** argv) {
  const bool huge = argc == 3 && std::string(argv[2]) == "huge";
  // A name like an option ("--help") is asked for usage, not a file to write.
  if ((argc != 2 && !huge) || argv[1][0] == '-') {
    std::fputs("usage: lumo_write_station FILE [huge]\n", stderr);
    return 2;
  }
  try {
    const std::string bytes = lumo::WorkingFileBytes(lumo::bench::GenerateStation(
        huge ? lumo::bench::HugeTimetable : lumo::bench::LargeStation));
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
      std::fprintf(stderr, "lumo_write_station: cannot write %s\n", argv[1]);
      return 1;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lumo_write_station: %s\n", error.what());
    return 1;
  }
  return 0;
}
