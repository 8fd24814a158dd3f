#include "embedded_files.hpp"

#include <algorithm>
#include <array>

namespace corvanta {
namespace {

constexpr std::string_view kEntryPage = "/index.html";

std::string key_for(std::string_view path) {
  if (path.starts_with('/')) return std::string(path);
  std::string key = "/";
  key += path;
  return key;
}

// The first file that exists of: the path, the path + ".html", the path +
// "/index.html", and the entry page. The last step is what lets the
// interface route by address: a path that names no file gets the entry page.
const EmbeddedFile* resolve(const EmbeddedTable& table, std::string_view path) {
  std::string base(path);
  const std::array<std::string, 3> candidates = {key_for(base), key_for(base + ".html"), key_for(base + "/index.html")};
  for (const auto& key : candidates) {
    if (const EmbeddedFile* file = find_embedded(table, key)) return file;
  }
  return find_embedded(table, kEntryPage);
}

}  // namespace

const EmbeddedFile* find_embedded(const EmbeddedTable& table, std::string_view key) {
  const auto it = std::lower_bound(table.files.begin(), table.files.end(), key,
                                   [](const EmbeddedFile& file, std::string_view k) { return file.key < k; });
  if (it == table.files.end() || it->key != key) return nullptr;
  return &*it;
}

Result<ServedFile> serve_embedded(const EmbeddedTable& table, std::string_view path) {
  path = path.substr(0, path.find_first_of("?#"));
  if (path.ends_with('/')) path.remove_suffix(1);
  std::string decoded = percent_decode_lossy(path);
  std::string_view relative = decoded;
  if (relative.empty()) {
    relative = "index.html";
  } else if (relative.starts_with('/')) {
    relative.remove_prefix(1);
  }

  const EmbeddedFile* file = resolve(table, relative);
  if (file == nullptr) {
    return make_error("Not found: no embedded file for \"" + decoded + "\" and no " + std::string(kEntryPage));
  }
  auto bytes = brotli_decompress(file->compressed, file->original_size);
  if (!bytes) {
    return make_error("Embedded file " + std::string(file->key) + " is damaged: " + bytes.error().message);
  }
  if (bytes->size() != file->original_size) {
    return make_error("Embedded file " + std::string(file->key) + " is damaged: " + std::to_string(bytes->size()) +
                      " bytes instead of " + std::to_string(file->original_size));
  }

  ServedFile served;
  served.key = std::string(file->key);
  // The type follows the file actually served, not the address asked for:
  // "/missing.js" answered with the entry page must still be "text/html".
  served.content_type = content_type_for(served.key, *bytes);
  served.bytes = std::move(*bytes);
  return served;
}

}  // namespace corvanta
