#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace ringroad {

// Figures that drift from run to run on a shared machine: each is reported as the median of nine
// runs with the fastest and slowest beside it.
inline void MedianOfNine(benchmark::internal::Benchmark* benchmark) {
  benchmark->Repetitions(9)
      ->ReportAggregatesOnly(true)
      ->ComputeStatistics("min",
                          [](const std::vector<double>& values) {
                            return *std::min_element(values.begin(), values.end());
                          })
      ->ComputeStatistics("max", [](const std::vector<double>& values) {
        return *std::max_element(values.begin(), values.end());
      });
}

}  // namespace ringroad
