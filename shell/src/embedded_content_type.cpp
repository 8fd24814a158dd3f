#include <optional>

#include "embedded_files.hpp"

namespace corvanta {
namespace {

struct Signature {
  std::size_t offset;
  std::string_view magic;
  std::string_view type;
};

// Binary formats recognised by their first bytes. Only formats whose
// signature no text file starts with: a text file must fall through to its
// ending, and text is what most of the interface is.
constexpr Signature kSignatures[] = {
    {0, std::string_view("\x89PNG\r\n\x1a\n", 8), "image/png"},
    {0, std::string_view("\0\0\1\0", 4), "image/vnd.microsoft.icon"},
    {0, "GIF87a", "image/gif"},
    {0, "GIF89a", "image/gif"},
    {0, "\xFF\xD8\xFF", "image/jpeg"},
    {8, "WEBP", "image/webp"},  // after "RIFF" and a length, checked below
    {0, "%PDF-", "application/pdf"},
    {0, std::string_view("\0asm", 4), "application/wasm"},
    {0, "wOFF", "font/woff"},
    {0, "wOF2", "font/woff2"},
    {0, std::string_view("\0\1\0\0\0", 5), "font/ttf"},
    {4, "ftypavif", "image/avif"},
    {4, "ftyp", "video/mp4"},  // the ISO media family; AVIF is matched first
    {0, "\x1F\x8B\x08", "application/gzip"},
    {0, "PK\x03\x04", "application/zip"},
};

bool has_at(std::string_view content, std::size_t offset, std::string_view magic) {
  return content.size() >= offset + magic.size() && content.substr(offset, magic.size()) == magic;
}

std::optional<std::string_view> sniff(std::string_view content) {
  for (const auto& signature : kSignatures) {
    if (!has_at(content, signature.offset, signature.magic)) continue;
    if (signature.magic == "WEBP" && !has_at(content, 0, "RIFF")) continue;
    return signature.type;
  }
  return std::nullopt;
}

struct Ending {
  std::string_view ending;
  std::string_view type;
};

constexpr Ending kEndings[] = {
    {"css", "text/css"},
    {"less", "text/css"},
    {"sass", "text/css"},
    {"styl", "text/css"},
    {"csv", "text/csv"},
    {"html", "text/html"},
    {"ico", "image/vnd.microsoft.icon"},
    {"js", "text/javascript"},
    {"mjs", "text/javascript"},
    {"json", "application/json"},
    {"jsonld", "application/ld+json"},
    {"mp4", "video/mp4"},
    {"bin", "application/octet-stream"},
    {"rtf", "application/rtf"},
    {"svg", "image/svg+xml"},
    {"txt", "text/plain"},
};

// The part after the last "." of the whole path, exactly as written: only the
// listed endings are typed, so "X.JS" is not a script. A path without a dot
// has no ending; "/a.d/file" has "d/file", which matches no row.
std::string_view ending_of(std::string_view path) {
  const auto dot = path.rfind('.');
  if (dot == std::string_view::npos) return {};
  return path.substr(dot + 1);
}

}  // namespace

std::string content_type_for(std::string_view path, std::string_view content) {
  const std::string_view ending = ending_of(path);
  // An SVG is text that may begin with anything; its name decides.
  if (ending != "svg") {
    if (auto sniffed = sniff(content)) return std::string(*sniffed);
  }
  for (const auto& row : kEndings) {
    if (row.ending == ending) return std::string(row.type);
  }
  return "text/html";
}

}  // namespace corvanta
