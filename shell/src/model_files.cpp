#include "model_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <utility>

#include "json_limits.hpp"
#include "unique_fd.hpp"

namespace corvanta {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kAddedList = "added.json";

Result<std::uint64_t> statvfs_free(const fs::path& folder) {
  struct statvfs info {};
  if (::statvfs(folder.c_str(), &info) != 0) {
    return make_error("Could not read the free space of " + folder.string() + ": " + std::strerror(errno));
  }
  return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

std::uint64_t size_or_zero(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  return error ? 0 : size;
}

// A file name's stem turned into an id: other characters become '-'.
std::string id_from_name(const fs::path& path) {
  std::string stem = path.stem().string();
  for (char& c : stem) {
    const bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
    if (!plain) c = '-';
  }
  while (!stem.empty() && stem.front() == '.') stem.erase(stem.begin());
  if (stem.size() > 80) stem.resize(80);
  return stem.empty() ? std::string("model") : stem;
}

}  // namespace

std::string describe_bytes(std::uint64_t bytes) {
  std::array<char, 32> text{};
  if (bytes >= 1000ULL * 1000 * 1000) {
    (void)std::snprintf(text.data(), text.size(), "%.1f GB", static_cast<double>(bytes) / 1e9);
  } else if (bytes >= 1000ULL * 1000) {
    (void)std::snprintf(text.data(), text.size(), "%.1f MB", static_cast<double>(bytes) / 1e6);
  } else {
    (void)std::snprintf(text.data(), text.size(), "%.1f kB", static_cast<double>(bytes) / 1e3);
  }
  return text.data();
}

std::string gguf_header_problem(const fs::path& path) {
  const std::string name = path.filename().string();
  std::ifstream in(path, std::ios::binary);
  if (!in) return "Could not read " + name;
  std::array<unsigned char, 24> head{};  // magic, version, tensor count, metadata count
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  if (in.gcount() < static_cast<std::streamsize>(head.size()) || std::memcmp(head.data(), "GGUF", 4) != 0) {
    return name + " is not a GGUF model file";
  }
  const std::uint32_t version = head[4] | (head[5] << 8U) | (head[6] << 16U) | (std::uint32_t{head[7]} << 24U);
  if (version < 2 || version > 3) {
    return name + " is a GGUF file of version " + std::to_string(version) + ", which is not supported (2 and 3 are)";
  }
  return {};
}

ModelFiles::ModelFiles(fs::path folder, ModelCatalogue catalogue, ModelFilesOptions options)
    : folder_(std::move(folder)), catalogue_(std::move(catalogue)), options_(std::move(options)) {
  if (!options_.free_space) options_.free_space = &statvfs_free;
}

// Owner-only, made when first needed; one left wider is narrowed.
Result<fs::path> ModelFiles::ensure_folder() {
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) return make_error("Could not create the models folder " + folder_.string() + ": " + error.message());
  if (::chmod(folder_.c_str(), 0700) != 0) {
    return make_error("Could not make the models folder owner-only: " + std::string(std::strerror(errno)));
  }
  return folder_;
}

std::vector<ModelFiles::AddedEntry> ModelFiles::read_added() {
  std::vector<AddedEntry> entries;
  std::ifstream in(folder_ / kAddedList, std::ios::binary);
  if (!in) return entries;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto parsed = parse_json_limited(text);
  if (!parsed || !parsed->is_object() || !parsed->contains("files") || !(*parsed)["files"].is_array()) return entries;
  for (const auto& file : (*parsed)["files"]) {
    if (!file.is_object()) continue;
    const auto id = file.value("id", std::string());
    const auto name = file.value("name", std::string());
    const auto path = file.value("path", std::string());
    if (!is_model_id(id) || path.empty()) continue;  // a damaged entry is skipped, never served
    entries.push_back({id, name.empty() ? id : name, path});
  }
  return entries;
}

// Written through a temporary owner-only file and a rename, so a crash
// leaves the old list or the new one.
Result<void> ModelFiles::write_added(const std::vector<AddedEntry>& entries) {
  json files = json::array();
  for (const auto& entry : entries) files.push_back({{"id", entry.id}, {"name", entry.name}, {"path", entry.path}});
  const std::string text = json{{"files", files}}.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
  const fs::path target = folder_ / kAddedList;
  std::string temporary = (folder_ / ".added.json.XXXXXX").string();
  const UniqueFd fd(::mkostemp(temporary.data(), O_CLOEXEC));
  if (fd.get() < 0) return make_error("Could not save the list of added models: " + std::string(std::strerror(errno)));
  auto fail = [&temporary](const std::string& what) {
    (void)::unlink(temporary.c_str());
    return make_error("Could not save the list of added models: " + what);
  };
  if (::fchmod(fd.get(), 0600) != 0) return fail(std::strerror(errno));
  std::string_view rest = text;
  while (!rest.empty()) {
    const ssize_t n = ::write(fd.get(), rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail(std::strerror(errno));
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  if (::fsync(fd.get()) != 0) return fail(std::strerror(errno));
  if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(std::strerror(errno));
  return {};
}

ModelResult<json> ModelFiles::list() {
  auto ready = ensure_folder();
  if (!ready) return ModelFailure{500, ready.error().message};
  auto free = options_.free_space(folder_);
  json models = json::array();
  {
    const std::lock_guard lock(mutex_);
    for (const auto& model : catalogue_.models) {
      const fs::path whole = folder_ / (model.id + ".gguf");
      const fs::path part = folder_ / (model.id + ".gguf.part");
      std::string state = "absent";
      std::uint64_t bytes = 0;
      if (size_or_zero(whole) == model.bytes) {
        state = "ready";
        bytes = model.bytes;
      } else if (std::error_code error; fs::exists(part, error)) {
        state = "partial";
        bytes = size_or_zero(part);
      }
      models.push_back({{"id", model.id},
                        {"name", model.name},
                        {"source", "catalogue"},
                        {"state", state},
                        {"bytes", bytes},
                        {"totalBytes", model.bytes},
                        {"licence", model.licence},
                        {"memoryBytes", model.memory_bytes}});
    }
    for (const auto& entry : read_added()) {
      const bool present = gguf_header_problem(entry.path).empty();
      const std::uint64_t bytes = present ? size_or_zero(entry.path) : 0;
      models.push_back({{"id", entry.id},
                        {"name", entry.name},
                        {"source", "added"},
                        {"state", present ? "ready" : "absent"},
                        {"bytes", bytes},
                        {"totalBytes", bytes}});
    }
  }
  return json{{"folder", folder_.string()}, {"freeBytes", free ? *free : 0}, {"models", std::move(models)}};
}

ModelResult<bool> ModelFiles::remove(std::string_view id) {
  const std::lock_guard lock(mutex_);
  if (downloading_.contains(id)) {
    return ModelFailure{409, "The model is still downloading; stop the download before deleting it"};
  }
  if (const CatalogueModel* model = catalogue_.find(id)) {
    bool deleted = false;
    for (const fs::path& file : {folder_ / (model->id + ".gguf"), folder_ / (model->id + ".gguf.part")}) {
      std::error_code error;
      if (fs::remove(file, error)) deleted = true;
      if (error) return ModelFailure{500, "Could not delete " + file.string() + ": " + error.message()};
    }
    return deleted;
  }
  auto entries = read_added();
  const auto found = std::find_if(entries.begin(), entries.end(), [id](const AddedEntry& e) { return e.id == id; });
  if (found == entries.end()) return false;
  entries.erase(found);
  if (auto written = write_added(entries); !written) return ModelFailure{500, written.error().message};
  return true;
}

ModelResult<AddedModel> ModelFiles::add(const fs::path& path) {
  if (std::string problem = gguf_header_problem(path); !problem.empty()) return ModelFailure{400, problem};
  auto ready = ensure_folder();
  if (!ready) return ModelFailure{500, ready.error().message};
  std::error_code error;
  const fs::path absolute = fs::canonical(path, error);
  if (error) return ModelFailure{400, "Could not read " + path.string() + ": " + error.message()};
  const std::uint64_t bytes = size_or_zero(absolute);
  const std::lock_guard lock(mutex_);
  auto entries = read_added();
  for (const auto& entry : entries) {
    if (entry.path == absolute.string()) return AddedModel{entry.id, entry.name, bytes};
  }
  const std::string base = id_from_name(absolute);
  std::string id = base;
  auto taken = [&](const std::string& candidate) {
    return catalogue_.find(candidate) != nullptr ||
           std::any_of(entries.begin(), entries.end(), [&](const AddedEntry& e) { return e.id == candidate; });
  };
  for (int n = 2; taken(id); ++n) id = base + "-" + std::to_string(n);
  AddedEntry entry{id, absolute.filename().string(), absolute.string()};
  entries.push_back(entry);
  if (auto written = write_added(entries); !written) return ModelFailure{500, written.error().message};
  return AddedModel{entry.id, entry.name, bytes};
}

std::optional<fs::path> ModelFiles::ready_file(std::string_view id) {
  if (const CatalogueModel* model = catalogue_.find(id)) {
    const fs::path whole = folder_ / (model->id + ".gguf");
    if (size_or_zero(whole) == model->bytes) return whole;
    return std::nullopt;
  }
  const std::lock_guard lock(mutex_);
  for (const auto& entry : read_added()) {
    if (entry.id == id && gguf_header_problem(entry.path).empty()) return fs::path(entry.path);
  }
  return std::nullopt;
}

}  // namespace corvanta
