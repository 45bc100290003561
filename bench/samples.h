#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <exception>
#include <string>
#include <string_view>

namespace lumo::bench {

// The time of every single run of a case, kept for the whole program so that the summary can
// compare medians: on a shared machine a median shrugs off the odd slow run.
void AddSample(std::string_view name, double seconds);
// The median in seconds, or a negative number when the case has not run.
double MedianSeconds(std::string_view name);
std::size_t SampleCount(std::string_view name);

// Runs op once per benchmark iteration and records its time under name, then runs the untimed
// undo, which puts things back for the next run. A failure ends the case with its message.
template <typename Op, typename Undo>
void TimeEachRun(benchmark::State& state, std::string_view name, Op op, Undo undo) {
  for (auto _ : state) {
    try {
      const auto start = std::chrono::steady_clock::now();
      op();
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      state.SetIterationTime(seconds);
      AddSample(name, seconds);
      undo();
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
      break;
    }
  }
}

// Runs op once and records its time under name.
template <typename Op>
void TimeOnce(std::string_view name, Op op) {
  const auto start = std::chrono::steady_clock::now();
  op();
  AddSample(name, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

template <typename Op>
void TimeEachRun(benchmark::State& state, std::string_view name, Op op) {
  TimeEachRun(state, name, op, [] {});
}

}  // namespace lumo::bench
