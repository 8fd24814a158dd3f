#pragma once
// Where the app keeps its data on Linux: $XDG_DATA_HOME/corvanta, by default
// ~/.local/share/corvanta, and its cache: $XDG_CACHE_HOME/corvanta. The web
// view's storage (conversations, memory files, profile) and the credential
// fallback file live there, so both folders are owner-only.
#include <filesystem>
#include <string_view>

#include "result.hpp"

namespace corvanta::gtk {

// The folders' names, without touching the disk.
std::filesystem::path app_data_dir();
std::filesystem::path app_cache_dir();

// Creates `dir` (mode 0700) when missing. One that an earlier run left wider
// is narrowed to 0700, with a note on standard error. Fails when it is not a
// folder, belongs to another user or cannot be narrowed. `what` names it in
// messages ("data folder").
Result<std::filesystem::path> ensure_private_dir(const std::filesystem::path& dir, std::string_view what);

// ensure_private_dir() for the data folder.
Result<std::filesystem::path> ensure_app_data_dir();

// The credential fallback file inside `data_dir`.
std::filesystem::path credential_file_path(const std::filesystem::path& data_dir);

}  // namespace corvanta::gtk
