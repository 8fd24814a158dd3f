#pragma once
// Where the app keeps its data on Linux: $XDG_DATA_HOME/corvanta, by default
// ~/.local/share/corvanta. The web view's storage and the credential fallback
// file both live there, so the folder is owner-only.
#include <filesystem>

#include "result.hpp"

namespace corvanta::gtk {

// The folder's name, without touching the disk.
std::filesystem::path app_data_dir();

// Creates the folder (mode 0700) when missing and narrows a wider mode.
Result<std::filesystem::path> ensure_app_data_dir();

// The credential fallback file inside `data_dir`.
std::filesystem::path credential_file_path(const std::filesystem::path& data_dir);

}  // namespace corvanta::gtk
