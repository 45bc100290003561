#pragma once

#include <initializer_list>
#include <random>
#include <string>
#include <vector>

namespace lumo::test {

// Random choices for generated timetables, the same for the same seed.
class RandomPicks {
 public:
  explicit RandomPicks(unsigned seed) : random_(seed) {}

  // 0 to n-1.
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  template <typename T>
  T Pick(std::initializer_list<T> choices) {
    return *(choices.begin() + Below(static_cast<int>(choices.size())));
  }
  std::string Pick(std::initializer_list<const char*> choices) {
    return Pick<const char*>(choices);
  }

  // count picks, each from all the choices.
  std::vector<const char*> Several(std::initializer_list<const char*> choices, int count) {
    std::vector<const char*> picked;
    for (int i = 0; i < count; ++i) picked.push_back(Pick<const char*>(choices));
    return picked;
  }

 private:
  std::mt19937 random_;
};

}  // namespace lumo::test
