#pragma once
// A file the user saves on purpose from the page (a backup, a chat export):
// the page's request, the name suggested to the user, and the write itself.
// Which file is written is always the user's choice in the save dialog; the
// page only suggests a name.
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "result.hpp"

namespace corvanta {

struct SaveRequest {
  std::string suggested_name;  // a plain file name, never a path
  std::string text;
};

// Reads {"name": text, "type": text, "text": text}.
Result<SaveRequest> read_save_request(const nlohmann::json& args);

// A name fit to suggest: the last path component, without control
// characters, not "." or "..", at most 200 bytes; "download" when nothing is left.
std::string safe_file_name(std::string_view suggested);

// Writes `text` to `path` through a temporary file beside it, so a failed
// write leaves an existing file as it was. A new file is owner-only (0600);
// one written over keeps its permission bits. The error names the file and why.
Result<void> write_text_file(const std::filesystem::path& path, std::string_view text);

}  // namespace corvanta
