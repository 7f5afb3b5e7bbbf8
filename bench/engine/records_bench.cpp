#include "engine/ProjectImage.h"
#include "engine/RecordReset.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace quilora {
namespace {

void BM_CopyRecord(benchmark::State &state)
{
    auto source = std::make_unique<TDatensatz>();
    auto target = std::make_unique<TDatensatz>();
    resetWorkingRecord(*source, 0);
    for (auto _ : state) {
        std::memcpy(target.get(), source.get(), sizeof(TDatensatz));
        benchmark::DoNotOptimize(target.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(sizeof(TDatensatz)));
}
BENCHMARK(BM_CopyRecord);

void BM_WriteProjectImage(benchmark::State &state)
{
    auto project = std::make_unique<TDatavariants>();
    resetProject(*project);
    std::vector<std::byte> buffer(projectImageSize);
    for (auto _ : state) {
        const std::span<const std::byte> image = projectImage(*project);
        std::memcpy(buffer.data(), image.data(), image.size());
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(projectImageSize));
}
BENCHMARK(BM_WriteProjectImage)->Unit(benchmark::kMillisecond);

void BM_ReadProjectImage(benchmark::State &state)
{
    auto project = std::make_unique<TDatavariants>();
    resetProject(*project);
    const std::span<const std::byte> image = projectImage(*project);
    const std::vector<std::byte> buffer(image.begin(), image.end());
    for (auto _ : state) {
        benchmark::DoNotOptimize(readProjectImage(buffer, *project));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(projectImageSize));
}
BENCHMARK(BM_ReadProjectImage)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quilora
