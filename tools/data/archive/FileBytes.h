// Whole files in and out as bytes, for the data compiler.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/RegularFile.h"

namespace tools::data::archive {

// The whole of a regular file within `cap` (an archive's, unless told). Throws
// std::runtime_error naming the path and the reason.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path,
                                        const platform::FileCap& cap = platform::kArchiveFileCap);

// Writes the bytes beside the target first and then renames them over it, so that a failed
// write never leaves a half-written file behind. Throws std::runtime_error.
void WriteFileBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace tools::data::archive
