#pragma once
// The interface files carried inside the executable, Brotli-compressed at
// build time, and the rules by which a request path finds one of them.
//
// The table is read-only and every function here is free of shared state, so
// requests may be served on any thread, several at once.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "result.hpp"

namespace corvanta {

struct EmbeddedFile {
  std::string_view key;                       // "/" + path below dist/, case-sensitive
  std::span<const unsigned char> compressed;  // Brotli stream
  std::size_t original_size;
};

struct EmbeddedTable {
  std::span<const EmbeddedFile> files;               // sorted by key (byte order)
  std::span<const std::string_view> script_digests;  // "'sha256-...'" of inline scripts; unused without a policy
};

// Defined by the generated source (shell/tools/embed_assets.cpp writes it).
const EmbeddedTable& embedded_table();

// Exact, case-sensitive lookup by binary search over the sorted keys;
// nullptr when absent.
const EmbeddedFile* find_embedded(const EmbeddedTable& table, std::string_view key);

// Percent-decodes `text`; byte sequences that are not valid UTF-8 become
// U+FFFD. An escape that is not "%" and two hex digits stays as written, and
// "+" is not a space (this is a path, not a form).
std::string percent_decode_lossy(std::string_view text);

struct ServedFile {
  std::string key;    // the table key that was served
  std::string bytes;  // decompressed content
  std::string content_type;
};

// Serves one request to the app origin. `path` is the path part of the
// address, still percent-encoded; anything from a "?" or "#" on is ignored,
// so passing a whole path-and-query is harmless. A path that names no file
// serves /index.html so the interface can route by address. Fails only when
// even /index.html is missing or the stored bytes do not decompress.
Result<ServedFile> serve_embedded(const EmbeddedTable& table, std::string_view path);

// Content type from the first bytes when they carry a known binary signature
// (never for ".svg"), otherwise from the part after the path's last "."
// (case-insensitive); an unknown ending is "text/html".
std::string content_type_for(std::string_view path, std::string_view content);

// Decompresses one complete Brotli stream. `size_hint` (the expected size, 0
// when unknown) only sizes the first buffer. Truncated streams, trailing bytes
// and corrupt data are errors.
Result<std::string> brotli_decompress(std::span<const unsigned char> compressed, std::size_t size_hint = 0);

}  // namespace corvanta
