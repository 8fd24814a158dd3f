// Cost of answering the webview from the embedded table: every request for
// a file looks it up and decompresses it afresh, and the main script bundle
// dominates. Also prints how many compressed bytes the entry page pulls in at
// start, the figure that grows when the bundle does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "embedded_files.hpp"

namespace corvanta {
namespace {

// Values of src="..." and href="..." attributes in the entry page, as table
// keys. Addresses outside the table (other origins, data:) are skipped.
std::vector<const EmbeddedFile*> referenced_files(const EmbeddedTable& table, const std::string& page) {
  std::vector<const EmbeddedFile*> files;
  std::set<const EmbeddedFile*> seen;
  for (const std::string attribute : {" src=\"", " href=\""}) {
    for (std::size_t at = page.find(attribute); at != std::string::npos; at = page.find(attribute, at + 1)) {
      const std::size_t start = at + attribute.size();
      const std::size_t end = page.find('"', start);
      if (end == std::string::npos) break;
      std::string key = page.substr(start, end - start);
      key = key.substr(0, key.find_first_of("?#"));
      // Built as a new string: GCC 12's -Wrestrict misfires on insert(0, "/") at -O2.
      if (!key.starts_with('/')) key = std::string("/") + key;
      const EmbeddedFile* file = find_embedded(table, key);
      if (file != nullptr && seen.insert(file).second) files.push_back(file);
    }
  }
  return files;
}

std::string main_script_path(const EmbeddedTable& table) {
  const auto page = serve_embedded(table, "/");
  if (!page.ok()) return {};
  std::string largest;
  std::size_t largest_size = 0;
  for (const EmbeddedFile* file : referenced_files(table, page->bytes)) {
    if (file->key.ends_with(".js") && file->original_size > largest_size) {
      largest = std::string(file->key);
      largest_size = file->original_size;
    }
  }
  return largest;
}

void print_start_payload() {
  const EmbeddedTable& table = embedded_table();
  const auto page = serve_embedded(table, "/");
  if (!page.ok()) {
    std::printf("entry page: %s\n", page.error().message.c_str());
    return;
  }
  std::vector<const EmbeddedFile*> files = {find_embedded(table, "/index.html")};
  for (const EmbeddedFile* file : referenced_files(table, page->bytes)) files.push_back(file);
  // The webview asks for the icon even when the page does not name it.
  if (const EmbeddedFile* icon = find_embedded(table, "/favicon.ico");
      icon != nullptr && std::find(files.begin(), files.end(), icon) == files.end()) {
    files.push_back(icon);
  }
  std::size_t compressed = 0;
  std::size_t original = 0;
  std::printf("Loaded at start (compressed / original bytes):\n");
  for (const EmbeddedFile* file : files) {
    if (file == nullptr) continue;
    std::printf("  %-48.*s %9zu / %9zu\n", static_cast<int>(file->key.size()), file->key.data(),
                file->compressed.size(), file->original_size);
    compressed += file->compressed.size();
    original += file->original_size;
  }
  std::printf("  %-48s %9zu / %9zu\n", "total", compressed, original);
  std::size_t table_compressed = 0;
  for (const auto& file : table.files) table_compressed += file.compressed.size();
  std::printf("Whole table: %zu files, %zu compressed bytes\n\n", table.files.size(), table_compressed);
}

void serve(benchmark::State& state, const std::string& path) {
  const EmbeddedTable& table = embedded_table();
  const EmbeddedFile* file = nullptr;
  for (auto _ : state) {
    auto served = serve_embedded(table, path);
    if (!served.ok()) {
      state.SkipWithError(served.error().message.c_str());
      return;
    }
    if (file == nullptr) file = find_embedded(table, served->key);
    benchmark::DoNotOptimize(served->bytes.data());
  }
  if (file != nullptr) {
    state.SetLabel(std::string(file->key));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file->original_size));
    state.counters["compressed"] = static_cast<double>(file->compressed.size());
  }
}

void BM_ServeMainBundle(benchmark::State& state) {
  const std::string path = main_script_path(embedded_table());
  if (path.empty()) {
    state.SkipWithError("the entry page names no script in the table");
    return;
  }
  serve(state, path);
}
BENCHMARK(BM_ServeMainBundle)->Unit(benchmark::kMillisecond);

void BM_ServeEntryPage(benchmark::State& state) { serve(state, "/"); }
BENCHMARK(BM_ServeEntryPage)->Unit(benchmark::kMicrosecond);

// An address the interface routes itself: three failed lookups, then the entry page.
void BM_ServeRouteFallback(benchmark::State& state) { serve(state, "/settings/"); }
BENCHMARK(BM_ServeRouteFallback)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvanta

int main(int argc, char** argv) {
  corvanta::print_start_payload();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
