#include "embedded_files.hpp"

#include <brotli/encode.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "temp_dir.hpp"

namespace corvanta {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

const std::string kFffd = "\xEF\xBF\xBD";
const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\rIHDR", 8);
const std::string kIco = std::string("\0\0\1\0\1\0\x10\x10", 8);

std::string compress(std::string_view text) {
  std::string out(BrotliEncoderMaxCompressedSize(text.size()) + 16, '\0');
  std::size_t size = out.size();
  const bool ok = BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, text.size(),
                                        reinterpret_cast<const std::uint8_t*>(text.data()), &size,
                                        reinterpret_cast<std::uint8_t*>(out.data()));
  EXPECT_TRUE(ok);
  out.resize(size);
  return out;
}

std::span<const unsigned char> as_bytes(const std::string& s) {
  return {reinterpret_cast<const unsigned char*>(s.data()), s.size()};
}

using Files = std::map<std::string, std::string>;

// A small table built in the test, so the lookup rules don't depend on what
// the interface build happens to contain.
class FixtureTable {
 public:
  explicit FixtureTable(Files files) : contents_(std::move(files)) {
    // std::map keeps keys in byte order, as the generated table does.
    for (const auto& [key, content] : contents_) compressed_.push_back(compress(content));
    std::size_t i = 0;
    for (const auto& [key, content] : contents_) {
      files_.push_back(EmbeddedFile{key, as_bytes(compressed_[i++]), content.size()});
    }
    table_.files = files_;
  }
  const EmbeddedTable& table() const { return table_; }
  std::vector<EmbeddedFile>& files() { return files_; }

 private:
  Files contents_;
  std::vector<std::string> compressed_;
  std::vector<EmbeddedFile> files_;
  EmbeddedTable table_{};
};

FixtureTable site() {
  return FixtureTable(Files{
      {"/index.html", "<p>entry</p>"},
      {"/about.html", "<p>about</p>"},
      {"/docs/index.html", "<p>docs</p>"},
      {"/app.js", "console.log(1)"},
      {"/a b.txt", "space"},
      {"/\xC3\xA9.txt", "e-acute"},
      {"/" + kFffd + ".txt", "replacement"},
      {"/100%zz.txt", "bad escape"},
      {"/odd%4.txt", "short escape"},
      {"/.gitignore", ".vercel\n"},
      {"/logo.png", kPng},
      {"/icon.png", kIco},
      {"/data.json", "{}"},
  });
}

// --- serving from a hand-built table -------------------------------------

TEST(ServeEmbedded, PathsResolveThroughTheFallbacks) {
  const FixtureTable fixture = site();
  const struct {
    std::string path;
    std::string key;
  } cases[] = {
      {"/", "/index.html"},
      {"", "/index.html"},
      {"/index.html", "/index.html"},
      {"/settings", "/index.html"},
      {"/settings/", "/index.html"},
      {"/index", "/index.html"},  // through the ".html" fallback
      {"/about", "/about.html"},
      {"/about/", "/about.html"},
      {"/docs", "/docs/index.html"},
      {"/docs/", "/docs/index.html"},
      {"/docs//", "/index.html"},      // only one trailing slash is dropped
      {"/ABOUT.html", "/index.html"},  // keys are case-sensitive
      {"/INDEX.HTML", "/index.html"},
      {"/app.js", "/app.js"},
      {"/app.js/", "/app.js"},
      {"/app.js?v=1", "/app.js"},  // a query or fragment is never part of the path
      {"/app.js#top", "/app.js"},
      {"/?/app.js", "/index.html"},
      {"//app.js", "/app.js"},  // one leading slash removed, then the key keeps the other
      {"/%2Fapp.js", "/app.js"},
      {"/a%20b.txt", "/a b.txt"},
      {"/%C3%A9.txt", "/\xC3\xA9.txt"},
      {"/%c3%a9.txt", "/\xC3\xA9.txt"},
      {"/%FF.txt", "/" + kFffd + ".txt"},  // invalid UTF-8 becomes U+FFFD
      {"/%C3.txt", "/" + kFffd + ".txt"},
      {"/100%zz.txt", "/100%zz.txt"},  // an escape that isn't one stays as written
      {"/odd%4.txt", "/odd%4.txt"},
      {"/.gitignore", "/.gitignore"},
      {"/missing.js", "/index.html"},
  };
  for (const auto& c : cases) {
    const auto served = serve_embedded(fixture.table(), c.path);
    ASSERT_TRUE(served.ok()) << c.path << ": " << served.error().message;
    EXPECT_EQ(served->key, c.key) << "path " << c.path;
  }
}

TEST(ServeEmbedded, AnswersWithContentAndTheServedFilesType) {
  const FixtureTable fixture = site();
  const struct {
    std::string path;
    std::string bytes;
    std::string type;
  } cases[] = {
      {"/", "<p>entry</p>", "text/html"},
      {"/app.js", "console.log(1)", "text/javascript"},
      {"/logo.png", kPng, "image/png"},
      {"/icon.png", kIco, "image/vnd.microsoft.icon"},  // the signature beats the ending
      {"/data.json", "{}", "application/json"},
      {"/.gitignore", ".vercel\n", "text/html"},
      {"/missing.js", "<p>entry</p>", "text/html"},  // typed as the entry page it gets
      {"/about", "<p>about</p>", "text/html"},
  };
  for (const auto& c : cases) {
    const auto served = serve_embedded(fixture.table(), c.path);
    ASSERT_TRUE(served.ok()) << c.path << ": " << served.error().message;
    EXPECT_EQ(served->bytes, c.bytes) << c.path;
    EXPECT_EQ(served->content_type, c.type) << c.path;
  }
}

TEST(ServeEmbedded, FailsWithoutAnEntryPageOrWithDamagedBytes) {
  FixtureTable no_entry(Files{{"/app.js", "x"}});
  EXPECT_TRUE(serve_embedded(no_entry.table(), "/app.js").ok());
  for (const char* path : {"/", "/settings", "/index.html"}) {
    const auto served = serve_embedded(no_entry.table(), path);
    ASSERT_FALSE(served.ok()) << path;
    EXPECT_NE(served.error().message.find("Not found"), std::string::npos) << served.error().message;
  }
  EXPECT_FALSE(serve_embedded(EmbeddedTable{}, "/").ok());

  FixtureTable damaged(Files{{"/index.html", "<p>entry</p>"}});
  const EmbeddedFile good = damaged.files()[0];
  const std::string garbage = "not brotli at all";
  damaged.files()[0].compressed = as_bytes(garbage);
  EXPECT_FALSE(serve_embedded(damaged.table(), "/").ok());
  damaged.files()[0] = good;
  damaged.files()[0].compressed = good.compressed.first(good.compressed.size() - 1);
  EXPECT_FALSE(serve_embedded(damaged.table(), "/").ok());
  damaged.files()[0] = good;
  damaged.files()[0].original_size = good.original_size + 1;
  const auto wrong_size = serve_embedded(damaged.table(), "/");
  ASSERT_FALSE(wrong_size.ok());
  EXPECT_NE(wrong_size.error().message.find("/index.html"), std::string::npos) << wrong_size.error().message;
}

TEST(ServeEmbedded, LookupIsExactOverSortedKeys) {
  const FixtureTable fixture = site();
  for (const auto& file : fixture.table().files) EXPECT_EQ(find_embedded(fixture.table(), file.key), &file);
  for (const char* key : {"", "/", "/index", "index.html", "/index.html ", "/Index.html", "/zzz", "/\x7f"}) {
    EXPECT_EQ(find_embedded(fixture.table(), key), nullptr) << key;
  }
}

// --- percent-decoding and content types ------------------------------------

TEST(PercentDecode, DecodesValidEscapesAndKeepsTheRest) {
  const struct {
    std::string input;
    std::string expected;
  } cases[] = {
      {"", ""},
      {"plain/path.js", "plain/path.js"},
      {"a%20b", "a b"},
      {"%41%62", "Ab"},
      {"%2f%2F", "//"},
      {"%zz", "%zz"},
      {"%4", "%4"},
      {"%", "%"},
      {"%%41", "%A"},
      {"%4%41", "%4A"},
      {"a+b", "a+b"},
      {"%00", std::string(1, '\0')},
      {"%C3%A9", "\xC3\xA9"},
      {"\xC3\xA9", "\xC3\xA9"},
      {"%FF", kFffd},
      {"\xFF", kFffd},
      {"%C3", kFffd},
      {"%E2%82x", kFffd + "x"},
      {"%C3%A9%FF%41", "\xC3\xA9" + kFffd + "A"},
      {"%C0%AF", kFffd + kFffd},  // an overlong "/" does not become a separator
  };
  for (const auto& c : cases) EXPECT_EQ(percent_decode_lossy(c.input), c.expected) << c.input;
}

TEST(ContentType, SignaturesThenEndings) {
  const std::string riff_webp = std::string("RIFF\x10\0\0\0WEBPVP8 ", 16);
  const std::string mp4 = std::string(
      "\0\0\0\x18"
      "ftypisom",
      12);
  const struct {
    std::string path;
    std::string content;
    std::string type;
  } cases[] = {
      // Known binary signatures win over the ending...
      {"/a.png", kPng, "image/png"},
      {"/favicon.ico", kIco, "image/vnd.microsoft.icon"},
      {"/icon.png", kIco, "image/vnd.microsoft.icon"},
      {"/image.txt", kPng, "image/png"},
      {"/noext", kPng, "image/png"},
      {"/a.bin", "GIF89a...", "image/gif"},
      {"/a.js", "\xFF\xD8\xFF\xE0", "image/jpeg"},
      {"/a.js", riff_webp, "image/webp"},
      {"/a.js", std::string("RIFF\x10\0\0\0WAVE", 12), "text/javascript"},
      {"/a.html", "%PDF-1.7", "application/pdf"},
      {"/a.bin", std::string("\0asm\1\0\0\0", 8), "application/wasm"},
      {"/f.txt", std::string("wOF2\0\1\0\0", 8), "font/woff2"},
      {"/clip", mp4, "video/mp4"},
      // ...except for SVG, whose name always decides.
      {"/logo.svg", kPng, "image/svg+xml"},
      {"/logo.svg", "<svg/>", "image/svg+xml"},
      {"/logo.SVG", kIco, "image/vnd.microsoft.icon"},
      // Text, or too short for a signature: the ending decides.
      {"/a.css", "body{}", "text/css"},
      {"/a.less", "", "text/css"},
      {"/a.sass", "", "text/css"},
      {"/a.styl", "", "text/css"},
      {"/a.csv", "a,b", "text/csv"},
      {"/a.html", "<!doctype html>", "text/html"},
      {"/a.ico", "text", "image/vnd.microsoft.icon"},
      {"/a.js", "\x89PN", "text/javascript"},
      {"/a.mjs", "", "text/javascript"},
      {"/metadata.json", "{}", "application/json"},
      {"/a.jsonld", "{}", "application/ld+json"},
      {"/a.mp4", "", "video/mp4"},
      {"/a.bin", "text", "application/octet-stream"},
      {"/a.rtf", "{\\rtf1", "application/rtf"},
      {"/README.txt", "hello", "text/plain"},
      // Anything else is text/html, endings in another letter case too.
      {"/A.CSS", "", "text/html"},
      {"/X.JS", "alert(1)", "text/html"},
      {"/logo.Svg", "<svg/>", "text/html"},
      {"/.gitignore", ".vercel\n", "text/html"},
      {"/LICENSE", "MIT", "text/html"},
      {"/a.d/file", "", "text/html"},
      {"/a.", "", "text/html"},
      {"", "", "text/html"},
      {"/a.map", "{}", "text/html"},
  };
  for (const auto& c : cases) EXPECT_EQ(content_type_for(c.path, c.content), c.type) << c.path;
}

// --- Brotli ------------------------------------------------------------------

TEST(BrotliDecompress, RoundTripsWhateverTheSizeHint) {
  std::string text;
  for (int i = 0; i < 200000; ++i) text.push_back(static_cast<char>((i * 7919) % 251));
  const std::string packed = compress(text);
  for (std::size_t hint : {std::size_t{0}, std::size_t{1}, text.size() - 1, text.size(), text.size() * 3}) {
    const auto out = brotli_decompress(as_bytes(packed), hint);
    ASSERT_TRUE(out.ok()) << hint << ": " << out.error().message;
    EXPECT_EQ(*out, text) << hint;
  }
  const std::string empty = compress("");
  const auto none = brotli_decompress(as_bytes(empty));
  ASSERT_TRUE(none.ok());
  EXPECT_EQ(*none, "");
}

TEST(BrotliDecompress, RejectsBrokenStreams) {
  const std::string packed = compress("hello hello hello hello");
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"truncated", packed.substr(0, packed.size() - 1)},
      {"trailing bytes", packed + "x"},
      {"two streams", packed + packed},
      {"garbage", "\xFF\xFF\xFF\xFF garbage"},
  };
  for (const auto& c : cases) {
    const auto out = brotli_decompress(as_bytes(c.bytes), 23);
    EXPECT_FALSE(out.ok()) << c.name;
    if (!out.ok()) {
      EXPECT_NE(out.error().message.find("Brotli"), std::string::npos) << out.error().message;
    }
  }
}

// --- the table generated from the interface build ---------------------------

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Keeps "/" and unreserved characters, escapes every other byte, so any key
// can be asked for through the serving path.
std::string percent_encode(std::string_view key) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : key) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out += {'%', hex[c >> 4], hex[c & 15]};
    }
  }
  return out;
}

TEST(GeneratedTable, HoldsEveryDistFileCompressedIntact) {
  const EmbeddedTable& table = embedded_table();
  std::set<std::string> on_disk;
  const fs::path dist = CORVANTA_DIST_DIR;
  for (const auto& entry : fs::recursive_directory_iterator(dist)) {
    if (entry.is_regular_file())
      on_disk.insert((fs::path("/") / entry.path().lexically_relative(dist)).generic_string());
  }
  std::set<std::string> embedded;
  for (std::size_t i = 0; i < table.files.size(); ++i) {
    const EmbeddedFile& file = table.files[i];
    if (i > 0) {
      EXPECT_LT(table.files[i - 1].key, file.key) << "keys must be sorted and unique";
    }
    embedded.insert(std::string(file.key));
    const auto bytes = brotli_decompress(file.compressed, file.original_size);
    ASSERT_TRUE(bytes.ok()) << file.key << ": " << bytes.error().message;
    EXPECT_EQ(bytes->size(), file.original_size) << file.key;
    EXPECT_TRUE(*bytes == read_file(dist / std::string(file.key.substr(1)))) << file.key << " differs from dist";

    const auto served = serve_embedded(table, percent_encode(file.key));
    ASSERT_TRUE(served.ok()) << file.key;
    EXPECT_EQ(served->key, file.key);
  }
  EXPECT_EQ(embedded, on_disk);
  for (const auto& digest : table.script_digests) {
    EXPECT_TRUE(digest.starts_with("'sha256-") && digest.ends_with("='")) << digest;
  }
}

TEST(GeneratedTable, EntryPageAndItsScriptsServe) {
  const auto page = serve_embedded(embedded_table(), "/");
  ASSERT_TRUE(page.ok()) << page.error().message;
  EXPECT_EQ(page->key, "/index.html");
  EXPECT_EQ(page->content_type, "text/html");
  EXPECT_NE(page->bytes.find("<div id=\"root\">"), std::string::npos);

  // Every script the entry page names is in the table and typed as script.
  std::size_t scripts = 0;
  for (std::size_t at = page->bytes.find("<script"); at != std::string::npos;
       at = page->bytes.find("<script", at + 1)) {
    const std::size_t src = page->bytes.find("src=\"", at);
    if (src == std::string::npos || src > page->bytes.find('>', at)) continue;
    const std::size_t start = src + 5;
    const std::string path = page->bytes.substr(start, page->bytes.find('"', start) - start);
    ASSERT_NE(find_embedded(embedded_table(), path), nullptr) << path;
    const auto script = serve_embedded(embedded_table(), path);
    ASSERT_TRUE(script.ok()) << path;
    EXPECT_EQ(script->content_type, "text/javascript") << path;
    ++scripts;
  }
  EXPECT_GE(scripts, 1U);
}

// --- the embed tool ---------------------------------------------------------

void write_file(const fs::path& path, std::string_view content) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

struct ProgramRun {
  int exit_code;
  std::string out;
  std::string err;
};

// Runs a program through the shell with its output captured in files.
ProgramRun run_program(const TempDir& scratch, const std::vector<std::string>& argv) {
  auto quote = [](const std::string& s) {
    std::string out = "'";
    for (char c : s) out += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return out + "'";
  };
  const fs::path out = scratch.path() / "stdout.txt";
  const fs::path err = scratch.path() / "stderr.txt";
  std::string command;
  for (const auto& arg : argv) command += quote(arg) + " ";
  command += '>';
  command += quote(out.string());
  command += " 2>";
  command += quote(err.string());
  // NOLINTNEXTLINE(cert-env33-c): the shell is what redirects the output into the files
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(out), read_file(err)};
}

ProgramRun run_tool(const TempDir& scratch, const std::vector<fs::path>& args) {
  std::vector<std::string> argv = {CORVANTA_EMBED_TOOL};
  for (const auto& arg : args) argv.push_back(arg.string());
  return run_program(scratch, argv);
}

TEST(EmbedTool, RefusesMissingOrEmptyInput) {
  TempDir scratch("corvanta-embed");
  ASSERT_FALSE(scratch.path().empty());
  fs::create_directories(scratch.path() / "empty" / "sub");
  const fs::path out = scratch.path() / "out.cpp";
  const struct {
    const char* name;
    std::vector<fs::path> args;
    std::string message;
  } cases[] = {
      {"missing dir", {scratch.path() / "no-such-dist", out}, "no-such-dist"},
      {"empty dir", {scratch.path() / "empty", out}, "no files"},
      {"no arguments", {}, "usage"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = run_tool(scratch, c.args);
    EXPECT_EQ(run.exit_code, 1) << c.name;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
    EXPECT_FALSE(fs::exists(out)) << c.name;
  }
}

// Lists the generated table, one "key|size" line per file, then the digests.
constexpr std::string_view kListTable = R"(#include <cstdio>
#include "embedded_files.hpp"
int main() {
  const corvanta::EmbeddedTable& table = corvanta::embedded_table();
  for (const auto& file : table.files) {
    std::fwrite(file.key.data(), 1, file.key.size(), stdout);
    std::printf("|%zu\n", file.original_size);
  }
  for (const auto& digest : table.script_digests) std::printf("%.*s\n", int(digest.size()), digest.data());
}
)";

TEST(EmbedTool, GeneratesACompilableSortedTableWithInlineScriptDigests) {
  TempDir scratch("corvanta-embed");
  ASSERT_FALSE(scratch.path().empty());
  const fs::path dist = scratch.path() / "dist";
  const std::string page =
      "<html><script>abc</script><script src=\"/x.js\">ignored</script>"
      "<SCRIPT type=\"module\">abc</SCRIPT><script data-x='a>b'></script></html>";
  write_file(dist / "index.html", page);
  write_file(dist / "sub" / "deep" / "file.txt", "deep");
  write_file(dist / ".hidden", "dot");
  write_file(dist / "Z.txt", "capital sorts first");
  // Names that must be escaped in a string literal or could end a comment.
  write_file(dist / R"(q"uote\back?slash\)", "odd");
  write_file(dist / "line\nbreak", "");
  write_file(dist / "\xC3\xA9t\xC3\xA9.txt", std::string(3000, '\xFF'));
  const fs::path out = scratch.path() / "table.cpp";
  const ProgramRun tool = run_tool(scratch, {dist, out});
  ASSERT_EQ(tool.exit_code, 0) << tool.err;

  write_file(scratch.path() / "list.cpp", kListTable);
  const std::string program = (scratch.path() / "list").string();
  const ProgramRun compile =
      run_program(scratch, {CORVANTA_CXX, "-std=c++20", "-Wall", "-Wextra", "-Werror",
                            std::string("-I") + CORVANTA_SHELL_SRC, std::string("-I") + CORVANTA_COMMON_SRC,
                            (scratch.path() / "list.cpp").string(), out.string(), "-o", program});
  ASSERT_EQ(compile.exit_code, 0) << compile.err;
  const ProgramRun list = run_program(scratch, {program});
  ASSERT_EQ(list.exit_code, 0);
  // Keys in byte order, dot files included; then SHA-256 of "abc" (once,
  // though two scripts hold it) and of "", in page order. The script with a
  // src attribute is not inline.
  EXPECT_EQ(list.out,
            "/.hidden|3\n"
            "/Z.txt|19\n"
            "/index.html|" +
                std::to_string(page.size()) +
                "\n"
                "/line\nbreak|0\n"
                "/q\"uote\\back?slash\\|3\n"
                "/sub/deep/file.txt|4\n"
                "/\xC3\xA9t\xC3\xA9.txt|3000\n"
                "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='\n"
                "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='\n");
}

TEST(EmbedTool, LeavesAnUnchangedOutputUntouched) {
  TempDir scratch("corvanta-embed");
  ASSERT_FALSE(scratch.path().empty());
  const fs::path dist = scratch.path() / "dist";
  write_file(dist / "index.html", "<p>entry</p>");
  const fs::path out = scratch.path() / "table.cpp";
  ASSERT_EQ(run_tool(scratch, {dist, out}).exit_code, 0);

  // An untouched output keeps the table library from being rebuilt.
  const auto long_ago = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(out, long_ago);
  ASSERT_EQ(run_tool(scratch, {dist, out}).exit_code, 0);
  EXPECT_EQ(fs::last_write_time(out), long_ago);
  write_file(dist / "index.html", "<p>changed</p>");
  ASSERT_EQ(run_tool(scratch, {dist, out}).exit_code, 0);
  EXPECT_NE(fs::last_write_time(out), long_ago);
}

}  // namespace
}  // namespace corvanta
