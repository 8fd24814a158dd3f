#pragma once
// SHA-256 of a whole file, read in pieces (model files are gigabytes).
#include <atomic>
#include <filesystem>
#include <string>

#include "result.hpp"

namespace corvanta {

// Lower-case hex. Stops with an error once `stop` reads true.
Result<std::string> sha256_of_file(const std::filesystem::path& path, const std::atomic<bool>* stop = nullptr);

}  // namespace corvanta
