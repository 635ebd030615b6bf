// The yardstick of the frame benchmarks: one copy of a whole 64000-byte image, timed in the same
// run as the work it measures, so that a loaded or a slower machine moves both alike.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <memory>

#include "platform/Image.h"

namespace bench {

// Nanoseconds for one whole-image copy in each of a few batches.
template <std::size_t kBatches>
std::array<double, kBatches> WholeImageCopyBatches() {
  constexpr int kCopiesPerBatch = 100;
  auto from = std::make_unique<platform::Image>();
  auto to = std::make_unique<platform::Image>();
  from->fill(7);
  std::array<double, kBatches> batches{};
  for (double& batch : batches) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCopiesPerBatch; ++i) {
      std::memcpy(to->data(), from->data(), platform::kImageBytes);
      benchmark::DoNotOptimize(to->data());
      benchmark::ClobberMemory();
    }
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    batch = took.count() / kCopiesPerBatch;
  }
  return batches;
}

// Runs `iteration` for every iteration of the benchmark and reports the counter "copies": the
// wall time of one iteration in whole-image copies. The copy is timed in batches just before and
// just after the iterations, and the median batch counts, so that a batch spoilt by another
// program on the machine does not.
template <typename Iteration>
void RunInCopies(benchmark::State& bench, Iteration&& iteration) {
  constexpr std::size_t kBatchesEachSide = 10;
  const auto before = WholeImageCopyBatches<kBatchesEachSide>();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : bench) {
    iteration();
  }
  const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
  const auto after = WholeImageCopyBatches<kBatchesEachSide>();
  std::array<double, 2 * kBatchesEachSide> batches{};
  std::copy(before.begin(), before.end(), batches.begin());
  std::copy(after.begin(), after.end(), batches.begin() + kBatchesEachSide);
  std::nth_element(batches.begin(), batches.begin() + kBatchesEachSide, batches.end());
  if (bench.iterations() > 0) {
    bench.counters["copies"] =
        took.count() / static_cast<double>(bench.iterations()) / batches[kBatchesEachSide];
  }
}

}  // namespace bench
