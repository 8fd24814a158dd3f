#pragma once
// The interface files carried inside the executable, Brotli-compressed at
// build time, and the rules by which a request path finds one of them.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "result.hpp"

namespace corvanta {

struct EmbeddedFile {
  std::string_view key;                     // "/" + path below dist/, case-sensitive
  std::span<const unsigned char> compressed;  // Brotli stream
  std::size_t original_size;
};

struct EmbeddedTable {
  std::span<const EmbeddedFile> files;       // sorted by key (byte order)
  std::span<const std::string_view> script_digests;  // "'sha256-...'" of inline scripts; unused without a policy
};

// Defined by the generated source (shell/tools/embed_assets.cpp writes it).
const EmbeddedTable& embedded_table();

// Exact, case-sensitive lookup; nullptr when absent.
const EmbeddedFile* find_embedded(const EmbeddedTable& table, std::string_view key);

// Percent-decodes `text`; byte sequences that are not valid UTF-8 become U+FFFD.
std::string percent_decode_lossy(std::string_view text);

struct ServedFile {
  std::string key;           // the table key that was served
  std::string bytes;         // decompressed content
  std::string content_type;
};

// Serves one request to the app origin. `path` is the path part of the
// address (no query, still percent-encoded).
Result<ServedFile> serve_embedded(const EmbeddedTable& table, std::string_view path);

// Content type from signature sniffing (not for ".svg") and then the ending.
std::string content_type_for(std::string_view path, std::string_view content);

Result<std::string> brotli_decompress(std::span<const unsigned char> compressed, std::size_t size_hint = 0);

}  // namespace corvanta
