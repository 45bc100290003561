/*
 * Keeps every run time recorded under a case name in one map that lives for the whole program:
 * AddSample appends to it, while MedianSeconds and SampleCount only read it. The map's std::less<>
 * lets a string_view look up a key without building a string.
 */
#include "samples.h"

#include <algorithm>
#include <map>
#include <vector>

namespace lumo::bench {

namespace {

std::map<std::string, std::vector<double>, std::less<>>& Samples() {
  static std::map<std::string, std::vector<double>, std::less<>> samples;
  return samples;
}

}  // namespace

void AddSample(std::string_view name, double seconds) {
  auto found = Samples().find(name);
  if (found == Samples().end())
    found = Samples().emplace(std::string(name), std::vector<double>{}).first;
  found->second.push_back(seconds);
}

double MedianSeconds(std::string_view name) {
  const auto found = Samples().find(name);
  if (found == Samples().end() || found->second.empty()) return -1;
  // A copy, because nth_element reorders the elements and the stored samples keep their order.
  std::vector<double> times = found->second;
  const std::size_t middle = times.size() / 2;
  std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(middle), times.end());
  if (times.size() % 2 == 1) return times[middle];
  // Everything before middle is now no larger than times[middle], so the lower middle is their
  // maximum: for {3, 1, 4, 2}, middle is 2, upper 3, lower 2, giving 2.5.
  const double upper = times[middle];
  const double lower =
      *std::max_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(middle));
  return (lower + upper) / 2;
}

std::size_t SampleCount(std::string_view name) {
  const auto found = Samples().find(name);
  return found == Samples().end() ? 0 : found->second.size();
}

}  // namespace lumo::bench
