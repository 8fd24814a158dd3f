// Build-time embedder: compresses every file below the interface's build
// output with Brotli and writes a C++ source that defines the read-only table
// the shell serves from.
//
//   corvanta_embed <dist dir> <out.cpp>
//
// Any failure prints one line on stderr and exits 1, so the build stops
// instead of shipping a partial table.
#include <brotli/encode.h>
#include <glib.h>

#include "owned.hpp"
#include "result.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;
using corvanta::make_error;
using corvanta::Owned;
using corvanta::Result;

namespace {

struct Asset {
  std::string key;  // "/" + path below the dist folder, "/" separated
  fs::path source;
  std::string content;
  std::string compressed;
};

Result<std::string> read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return make_error("cannot open " + path.string());
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return make_error("cannot read " + path.string());
  return content;
}

// Every regular file below `root`, dot files included, sorted by key in byte
// order so lookups can binary-search and the output is reproducible.
Result<std::vector<Asset>> collect(const fs::path& root) {
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return make_error("not a directory: " + root.string());
  std::vector<Asset> assets;
  fs::recursive_directory_iterator it(root, ec);
  for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) {
      ec.clear();  // directories, and links that lead nowhere
      continue;
    }
    const fs::path relative = it->path().lexically_relative(root);
    Asset asset;
    asset.key = "/" + relative.generic_string();
    asset.source = it->path();
    assets.push_back(std::move(asset));
  }
  if (ec) return make_error("cannot list " + root.string() + ": " + ec.message());
  if (assets.empty()) return make_error("no files to embed in " + root.string());
  std::sort(assets.begin(), assets.end(), [](const Asset& a, const Asset& b) { return a.key < b.key; });
  return assets;
}

Result<std::string> brotli_compress(const std::string& content, const fs::path& source) {
  std::string out(BrotliEncoderMaxCompressedSize(content.size()), '\0');
  if (out.empty()) return make_error("too large to compress: " + source.string());
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, content.size(),
                             reinterpret_cast<const std::uint8_t*>(content.data()), &size,
                             reinterpret_cast<std::uint8_t*>(out.data()))) {
    return make_error("Brotli compression failed for " + source.string());
  }
  out.resize(size);
  return out;
}

// --- inline scripts --------------------------------------------------------

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::size_t find_ci(std::string_view haystack, std::string_view needle, std::size_t from) {
  for (std::size_t i = from; i + needle.size() <= haystack.size(); ++i) {
    if (std::equal(needle.begin(), needle.end(), haystack.begin() + static_cast<std::ptrdiff_t>(i),
                   [](char a, char b) { return lower(a) == lower(b); })) {
      return i;
    }
  }
  return std::string_view::npos;
}

// "'sha256-<base64>'": the content-security-policy source expression that
// allows exactly this script text.
std::string script_digest(std::string_view script) {
  const Owned<GChecksum, g_checksum_free> checksum(g_checksum_new(G_CHECKSUM_SHA256));
  g_checksum_update(checksum.get(), reinterpret_cast<const guchar*>(script.data()), static_cast<gssize>(script.size()));
  std::array<guint8, 32> digest{};
  gsize length = digest.size();
  g_checksum_get_digest(checksum.get(), digest.data(), &length);
  const Owned<gchar, g_free> encoded(g_base64_encode(digest.data(), length));
  return "'sha256-" + std::string(encoded.get()) + "'";
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Scans a start tag from just after its name; returns the position after its
// closing ">" (npos if unterminated) and whether it has a src attribute.
std::size_t scan_start_tag(std::string_view html, std::size_t pos, bool& has_src) {
  has_src = false;
  while (pos < html.size()) {
    while (pos < html.size() && (is_space(html[pos]) || html[pos] == '/')) ++pos;
    if (pos >= html.size()) break;
    if (html[pos] == '>') return pos + 1;
    const std::size_t name_start = pos;
    while (pos < html.size() && !is_space(html[pos]) && html[pos] != '=' && html[pos] != '>' && html[pos] != '/') ++pos;
    std::string name;
    for (char c : html.substr(name_start, pos - name_start)) name.push_back(lower(c));
    if (name == "src") has_src = true;
    while (pos < html.size() && is_space(html[pos])) ++pos;
    if (pos < html.size() && html[pos] == '=') {
      ++pos;
      while (pos < html.size() && is_space(html[pos])) ++pos;
      if (pos < html.size() && (html[pos] == '"' || html[pos] == '\'')) {
        const std::size_t close = html.find(html[pos], pos + 1);
        if (close == std::string_view::npos) return std::string_view::npos;
        pos = close + 1;
      } else {
        while (pos < html.size() && !is_space(html[pos]) && html[pos] != '>') ++pos;
      }
    }
  }
  return std::string_view::npos;
}

// Content-security-policy source expressions for the inline <script>
// elements of one HTML file, in document order.
std::vector<std::string> inline_script_digests(std::string_view html) {
  std::vector<std::string> digests;
  std::size_t pos = 0;
  while ((pos = find_ci(html, "<script", pos)) != std::string_view::npos) {
    pos += 7;
    if (pos < html.size() && !is_space(html[pos]) && html[pos] != '>' && html[pos] != '/') continue;  // <scripts>
    bool has_src = false;
    const std::size_t body = scan_start_tag(html, pos, has_src);
    if (body == std::string_view::npos) break;
    const std::size_t end = find_ci(html, "</script", body);
    if (end == std::string_view::npos) break;
    if (!has_src) digests.push_back(script_digest(html.substr(body, end - body)));
    pos = end;
  }
  return digests;
}

bool is_html(const std::string& key) {
  const auto dot = key.rfind('.');
  if (dot == std::string::npos) return false;
  std::string ext;
  for (char c : key.substr(dot + 1)) ext.push_back(lower(c));
  return ext == "html" || ext == "htm";
}

// --- output ----------------------------------------------------------------

// Bytes as an ordinary string literal split into lines: g++ compiles a few
// megabytes of this in a fraction of the time an initializer list of numbers
// takes. Non-printable bytes use three-digit octal escapes, which (unlike \x)
// cannot swallow a following digit.
void write_literal(std::ostream& out, std::string_view bytes) {
  constexpr std::size_t kLineBytes = 96;
  out << '"';
  std::size_t on_line = 0;
  for (unsigned char c : bytes) {
    if (on_line == kLineBytes) {
      out << "\"\n    \"";
      on_line = 0;
    }
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\' && c != '?') {
      out << static_cast<char>(c);
    } else {
      out << '\\' << static_cast<char>('0' + (c >> 6)) << static_cast<char>('0' + ((c >> 3) & 7))
          << static_cast<char>('0' + (c & 7));
    }
    ++on_line;
  }
  out << '"';
}

// A key shown in a line comment: a newline in a file name would end the
// comment early, so anything but printable ASCII becomes "?".
std::string printable_comment(std::string_view key) {
  std::string out;
  for (unsigned char c : key) out.push_back(c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?');
  return out;
}

std::string generate(const std::vector<Asset>& assets, const std::vector<std::string>& digests) {
  std::ostringstream out;
  out << "// Generated by corvanta_embed from the interface build output. Do not edit.\n"
         "#include \"embedded_files.hpp\"\n\n"
         "namespace {\n\n";
  for (std::size_t i = 0; i < assets.size(); ++i) {
    out << "// " << printable_comment(assets[i].key) << ": " << assets[i].content.size() << " bytes, "
        << assets[i].compressed.size() << " compressed\n"
        << "constexpr unsigned char kData" << i << "[] =\n    ";
    write_literal(out, assets[i].compressed);
    out << ";\n\n";
  }
  out << "constexpr corvanta::EmbeddedFile kFiles[] = {\n";
  for (std::size_t i = 0; i < assets.size(); ++i) {
    out << "    {std::string_view(";
    write_literal(out, assets[i].key);
    out << ", " << assets[i].key.size() << "), {kData" << i << ", " << assets[i].compressed.size() << "}, "
        << assets[i].content.size() << "},\n";
  }
  out << "};\n\n";
  if (!digests.empty()) {
    out << "constexpr std::string_view kScriptDigests[] = {\n";
    for (const auto& digest : digests) {
      out << "    ";
      write_literal(out, digest);
      out << ",\n";
    }
    out << "};\n\n";
  }
  out << "}  // namespace\n\n"
         "const corvanta::EmbeddedTable& corvanta::embedded_table() {\n"
         "  static constexpr corvanta::EmbeddedTable table{std::span<const corvanta::EmbeddedFile>(kFiles), "
      << (digests.empty() ? "{}" : "std::span<const std::string_view>(kScriptDigests)")
      << "};\n"
         "  return table;\n"
         "}\n";
  return out.str();
}

// Leaves an unchanged output untouched so the table is not recompiled; a
// changed one is written beside it and renamed over it, so an interrupted
// build never leaves half a file.
Result<void> write_if_changed(const fs::path& path, const std::string& text) {
  std::error_code ec;
  if (fs::is_regular_file(path, ec)) {
    auto old = read_file(path);
    if (old.ok() && *old == text) return {};
  }
  const fs::path temp = path.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return make_error("cannot write " + temp.string());
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) return make_error("cannot write " + temp.string());
  }
  fs::rename(temp, path, ec);
  if (ec) {
    fs::remove(temp, ec);
    return make_error("cannot replace " + path.string() + ": " + ec.message());
  }
  return {};
}

Result<void> run(const fs::path& dist, const fs::path& output) {
  auto assets = collect(dist);
  if (!assets) return assets.error();
  std::vector<std::string> digests;
  for (Asset& asset : *assets) {
    auto content = read_file(asset.source);
    if (!content) return content.error();
    asset.content = std::move(*content);
    auto compressed = brotli_compress(asset.content, asset.source);
    if (!compressed) return compressed.error();
    asset.compressed = std::move(*compressed);
    if (is_html(asset.key)) {
      for (auto& digest : inline_script_digests(asset.content)) {
        if (std::find(digests.begin(), digests.end(), digest) == digests.end()) digests.push_back(std::move(digest));
      }
    }
  }
  return write_if_changed(output, generate(*assets, digests));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: corvanta_embed <dist dir> <out.cpp>\n";
    return 1;
  }
  try {
    const auto done = run(argv[1], argv[2]);
    if (!done) {
      std::cerr << "corvanta_embed: " << done.error().message << '\n';
      return 1;
    }
  } catch (const std::exception& e) {  // out of memory, mostly
    std::cerr << "corvanta_embed: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
