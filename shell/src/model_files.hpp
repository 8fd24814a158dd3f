#pragma once
// The model files the page's in-app model runs on, kept in one owner-only
// folder ($XDG_DATA_HOME/corvanta/models on Linux): catalogue models,
// downloaded as "<id>.gguf.part", resumed with a range request, checked
// against their SHA-256 and only then renamed to "<id>.gguf"; and GGUF files
// the user already had, whose paths are kept in "added.json" in the same
// folder. A model is ready only as a verified catalogue file or an added file
// that is still there with a GGUF header; nothing else is ever served.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model_catalogue.hpp"
#include "result.hpp"

namespace corvanta {

struct DownloadProgress {
  std::uint64_t bytes = 0;
  std::uint64_t total = 0;
  std::uint64_t bytes_per_second = 0;  // 0 until a speed is known
};

// Follows one download. Each returns false once nobody listens any more (the
// page went): the download then stops and keeps its ".part" file.
class DownloadObserver {
 public:
  DownloadObserver() = default;
  DownloadObserver(const DownloadObserver&) = delete;
  DownloadObserver& operator=(const DownloadObserver&) = delete;
  DownloadObserver(DownloadObserver&&) = delete;
  DownloadObserver& operator=(DownloadObserver&&) = delete;
  virtual ~DownloadObserver() = default;

  // The host answered with the file's bytes: from now on a failure is told
  // through the stream, not as an error status. Called at most once.
  virtual bool started() = 0;
  virtual bool progress(const DownloadProgress& progress) = 0;
  virtual bool verifying() = 0;
};

// Why a download, a deletion or an addition did not happen. `status` is the
// IPC error status used when nothing was streamed yet.
struct ModelFailure {
  int status = 500;
  std::string message;
};

template <class T>
using ModelResult = std::variant<T, ModelFailure>;

struct AddedModel {
  std::string id;
  std::string name;
  std::uint64_t bytes = 0;
};

struct ModelFilesOptions {
  // Test builds: downloads may go to (and be redirected to) loopback http.
  bool allow_loopback = false;
  // Free bytes on the file system holding `folder` (statvfs by default).
  std::function<Result<std::uint64_t>(const std::filesystem::path& folder)> free_space;
  // Set when the app closes: running downloads end within about a second.
  const std::atomic<bool>* stop = nullptr;
  std::chrono::milliseconds connect_timeout{30000};
  // A transfer that receives nothing for this long counts as dropped.
  std::chrono::milliseconds stall_timeout{60000};
  // Resumes within one download after a dropped connection, each with a range request.
  int resumes = 3;
  // Progress is told at most this often.
  std::chrono::milliseconds progress_interval{250};
};

class ModelFiles {
 public:
  ModelFiles(std::filesystem::path folder, ModelCatalogue catalogue, ModelFilesOptions options = {});

  [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }
  [[nodiscard]] const ModelCatalogue& catalogue() const { return catalogue_; }

  // {folder, freeBytes, models: [{id, name, source, state, bytes, totalBytes, licence?, memoryBytes?}]}
  ModelResult<nlohmann::json> list();

  // Downloads catalogue model `id` (resuming its ".part" file) and verifies
  // it. Blocking; stops when `cancel` reads true, keeping the ".part" file.
  // Returns nothing when the file is ready.
  std::optional<ModelFailure> download(std::string_view id, const std::atomic<bool>* cancel,
                                       DownloadObserver& observer);

  // Deletes the file and its ".part" (a catalogue model) or forgets an added
  // file (which stays where it is). True when there was something to delete.
  ModelResult<bool> remove(std::string_view id);

  // Adds the GGUF file at `path` (checked: magic and version); adding the
  // same file again answers its existing entry.
  ModelResult<AddedModel> add(const std::filesystem::path& path);

  // The file to serve for `id`, only when it is ready.
  std::optional<std::filesystem::path> ready_file(std::string_view id);

 private:
  struct AddedEntry {
    std::string id;
    std::string name;
    std::string path;
  };
  Result<std::filesystem::path> ensure_folder();
  std::vector<AddedEntry> read_added();
  Result<void> write_added(const std::vector<AddedEntry>& entries);
  std::optional<ModelFailure> fetch(const CatalogueModel& model, const std::filesystem::path& part,
                                    const std::atomic<bool>* cancel, DownloadObserver& observer, bool& started) const;

  std::filesystem::path folder_;
  ModelCatalogue catalogue_;
  ModelFilesOptions options_;
  std::mutex mutex_;  // guards downloading_ and added.json
  std::set<std::string, std::less<>> downloading_;
};

// The GGUF header check used for added files: "" when `path` starts with the
// GGUF magic and a supported version, else the reason it is refused.
std::string gguf_header_problem(const std::filesystem::path& path);

// "491.4 MB": how texts state a size.
std::string describe_bytes(std::uint64_t bytes);

}  // namespace corvanta
