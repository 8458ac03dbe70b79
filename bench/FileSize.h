// The size of the file a document benchmark writes, reported beside its time as the counter "bytes".
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <system_error>

namespace tolvern {

inline void ReportFileSize(benchmark::State& state, const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    state.counters["bytes"] = ec ? 0.0 : static_cast<double>(size);
}

} // namespace tolvern
