// Downloading a catalogue model: the transfer (libcurl, one handle per
// download), the resume with a range request, and the check before the file
// is ever offered.
#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>

#include "file_digest.hpp"
#include "model_files.hpp"
#include "owned.hpp"
#include "unique_fd.hpp"

namespace corvanta {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kMaxRedirects = 5;

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
  return text;
}

std::string host_for_text(const std::string& url) {
  const auto start = url.find("://");
  if (start == std::string::npos) return url;
  const auto end = url.find_first_of("/?#", start + 3);
  return url.substr(start + 3, end == std::string::npos ? std::string::npos : end - start - 3);
}

// What one request of a download found out, filled by libcurl's callbacks.
struct Transfer {
  const CatalogueModel* model = nullptr;
  CURL* handle = nullptr;
  int fd = -1;
  std::uint64_t offset = 0;  // bytes in the ".part" file
  std::string content_type;
  std::string content_range;
  bool checked = false;                 // the head was looked at, before the first body byte
  bool is_body = false;                 // this answer's body is the file's bytes
  std::optional<ModelFailure> failure;  // why the transfer was ended from a callback
  const std::atomic<bool>* cancel = nullptr;
  const std::atomic<bool>* stop = nullptr;
  DownloadObserver* observer = nullptr;
  bool* started = nullptr;
  bool listener_gone = false;
  std::chrono::milliseconds interval{250};
  Clock::time_point last_told{};
  Clock::time_point speed_since{};
  std::uint64_t speed_bytes = 0;
  std::uint64_t bytes_per_second = 0;
};

size_t on_header(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::string_view line(data, size * count);
  const auto colon = line.find(':');
  if (line.starts_with("HTTP/")) {  // a new head (after a redirect or 100 Continue)
    transfer.content_type.clear();
    transfer.content_range.clear();
  } else if (colon != std::string_view::npos) {
    const std::string name = lower(std::string(line.substr(0, colon)));
    std::string value(line.substr(colon + 1));
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.erase(value.begin());
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' ')) value.pop_back();
    if (name == "content-type") transfer.content_type = lower(value);
    if (name == "content-range") transfer.content_range = value;
  }
  return size * count;
}

// The start of "bytes START-END/TOTAL", or nullopt.
std::optional<std::uint64_t> range_start(const std::string& content_range) {
  constexpr std::string_view kPrefix = "bytes ";
  if (!content_range.starts_with(kPrefix)) return std::nullopt;
  std::uint64_t start = 0;
  std::size_t i = kPrefix.size();
  if (i >= content_range.size() || content_range[i] < '0' || content_range[i] > '9') return std::nullopt;
  for (; i < content_range.size() && content_range[i] >= '0' && content_range[i] <= '9'; ++i) {
    start = start * 10 + static_cast<std::uint64_t>(content_range[i] - '0');
  }
  return start;
}

// Decides from the head whether this answer's body is the file. False ends the transfer.
bool check_head(Transfer& transfer) {
  transfer.checked = true;
  long status = 0;
  curl_easy_getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &status);
  if (status >= 300 && status < 400) return true;  // a redirect's body is dropped
  const std::string& name = transfer.model->name;
  if (status != 200 && status != 206) {
    transfer.failure = ModelFailure{502, "The download host of " + name + " answered HTTP " + std::to_string(status)};
    return false;
  }
  if (transfer.content_type.starts_with("text/html")) {
    transfer.failure =
        ModelFailure{502, "The download host of " + name + " answered with a web page instead of the model file"};
    return false;
  }
  if (status == 200 && transfer.offset > 0) {
    // The host ignored the range: the file starts again from its first byte.
    if (::ftruncate(transfer.fd, 0) != 0 || ::lseek(transfer.fd, 0, SEEK_SET) != 0) {
      transfer.failure = ModelFailure{500, "Could not restart " + name + ": " + std::strerror(errno)};
      return false;
    }
    transfer.offset = 0;
  }
  if (status == 206 && range_start(transfer.content_range) != transfer.offset) {
    transfer.failure =
        ModelFailure{502, "The download host of " + name + " sent another part of the file than the one asked for"};
    return false;
  }
  transfer.is_body = true;
  if (!*transfer.started) {
    *transfer.started = true;
    if (!transfer.observer->started()) {
      transfer.listener_gone = true;
      return false;
    }
  }
  return true;
}

bool tell_progress(Transfer& transfer, bool force) {
  const auto now = Clock::now();
  if (!force && now - transfer.last_told < transfer.interval) return true;
  const auto elapsed = std::chrono::duration<double>(now - transfer.speed_since).count();
  if (elapsed >= 1.0) {
    transfer.bytes_per_second = static_cast<std::uint64_t>(static_cast<double>(transfer.speed_bytes) / elapsed);
    transfer.speed_bytes = 0;
    transfer.speed_since = now;
  }
  transfer.last_told = now;
  if (!transfer.observer->progress({transfer.offset, transfer.model->bytes, transfer.bytes_per_second})) {
    transfer.listener_gone = true;
    return false;
  }
  return true;
}

size_t on_body(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const size_t length = size * count;
  if (!transfer.checked && !check_head(transfer)) return 0;
  if (!transfer.is_body) return length;
  if (transfer.offset + length > transfer.model->bytes) {
    transfer.failure = ModelFailure{502, "The download host of " + transfer.model->name +
                                             " sent more bytes than the file has; nothing was kept as ready"};
    return 0;
  }
  std::string_view rest(data, length);
  while (!rest.empty()) {
    const ssize_t n = ::write(transfer.fd, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int code = n < 0 ? errno : ENOSPC;
      transfer.failure =
          ModelFailure{507, code == ENOSPC ? "The disk is full: the download of " + transfer.model->name +
                                                 " stopped; free some space and download again to continue"
                                           : "Could not write " + transfer.model->name + ": " + std::strerror(code)};
      return 0;
    }
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  transfer.offset += length;
  transfer.speed_bytes += length;
  return tell_progress(transfer, false) ? length : 0;
}

int on_tick(void* user, curl_off_t /*dltotal*/, curl_off_t /*dlnow*/, curl_off_t /*ultotal*/, curl_off_t /*ulnow*/) {
  const auto& transfer = *static_cast<Transfer*>(user);
  const bool stopped =
      (transfer.cancel != nullptr && transfer.cancel->load()) || (transfer.stop != nullptr && transfer.stop->load());
  return stopped ? 1 : 0;
}

std::uint64_t size_of(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  return error ? 0 : size;
}

ModelFailure stopped(const CatalogueModel& model) {
  return ModelFailure{409, "The download of " + model.name + " was stopped; it continues from here next time"};
}

}  // namespace

std::optional<ModelFailure> ModelFiles::fetch(const CatalogueModel& model, const fs::path& part,
                                              const std::atomic<bool>* cancel, DownloadObserver& observer,
                                              bool& started) const {
  const UniqueFd fd(::open(part.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
  if (fd.get() < 0) return ModelFailure{500, "Could not write " + part.string() + ": " + std::strerror(errno)};
  (void)::fchmod(fd.get(), 0600);
  const Owned<CURL, curl_easy_cleanup> handle(curl_easy_init());
  if (!handle) return ModelFailure{500, "Could not start a download"};
  CURL* curl = handle.get();
  Transfer transfer;
  transfer.model = &model;
  transfer.handle = curl;
  transfer.fd = fd.get();
  transfer.cancel = cancel;
  transfer.stop = options_.stop;
  transfer.observer = &observer;
  transfer.started = &started;
  transfer.interval = options_.progress_interval;
  transfer.offset = static_cast<std::uint64_t>(::lseek(fd.get(), 0, SEEK_END));
  transfer.speed_since = Clock::now();
  if (transfer.offset >= model.bytes && transfer.offset > 0) return std::nullopt;  // whole; the check follows

  std::string url = model.url;
  for (int redirects = 0;; ++redirects) {
    if (!download_url_allowed(url, catalogue_.download_hosts, options_.allow_loopback)) {
      return ModelFailure{502, "The download of " + model.name + " was sent to " + host_for_text(url) +
                                   ", which is not an allowed download host"};
    }
    transfer.checked = false;
    transfer.is_body = false;
    const std::string range = std::to_string(transfer.offset) + "-";
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, options_.allow_loopback ? "http,https" : "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);  // each hop is checked against the allowlist here
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connect_timeout.count()));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME,
                     std::max(1L, static_cast<long>(options_.stall_timeout.count() / 1000)));
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &on_header);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &on_body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &on_tick);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    if (transfer.offset > 0) curl_easy_setopt(curl, CURLOPT_RANGE, range.c_str());
    const CURLcode code = curl_easy_perform(curl);
    if (transfer.failure) return transfer.failure;
    if (transfer.listener_gone || code == CURLE_ABORTED_BY_CALLBACK) return stopped(model);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (code == CURLE_OK && !transfer.checked && !check_head(transfer)) {  // a head without a body
      if (transfer.failure) return transfer.failure;
      return stopped(model);
    }
    if (code == CURLE_OK && status >= 300 && status < 400) {
      char* next = nullptr;
      curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &next);
      if (next == nullptr) return ModelFailure{502, "The download host of " + model.name + " redirected nowhere"};
      if (redirects >= kMaxRedirects) {
        return ModelFailure{502, "The download host of " + model.name + " redirected too many times"};
      }
      url = next;
      continue;
    }
    (void)tell_progress(transfer, true);
    if (code != CURLE_OK) {
      return ModelFailure{503, "The connection to the download host broke (" + std::string(curl_easy_strerror(code)) +
                                   "); the download continues from here next time"};
    }
    if (transfer.offset < model.bytes) {
      return ModelFailure{503, "The download host ended the file of " + model.name +
                                   " early; the download continues from here next time"};
    }
    if (::fsync(fd.get()) != 0) return ModelFailure{507, "Could not write " + model.name + ": " + std::strerror(errno)};
    return std::nullopt;
  }
}

std::optional<ModelFailure> ModelFiles::download(std::string_view id, const std::atomic<bool>* cancel,
                                                 DownloadObserver& observer) {
  const CatalogueModel* model = catalogue_.find(id);
  if (model == nullptr) return ModelFailure{404, "No model `" + std::string(id) + "` in the catalogue"};
  if (auto ready = ensure_folder(); !ready) return ModelFailure{500, ready.error().message};
  {
    const std::lock_guard lock(mutex_);
    if (!downloading_.insert(model->id).second) {
      return ModelFailure{409, model->name + " is already downloading"};
    }
  }
  // Whatever way this returns, the model may be downloaded again.
  const std::unique_ptr<ModelFiles, std::function<void(ModelFiles*)>> release(
      this, [id = model->id](ModelFiles* files) {
        const std::lock_guard lock(files->mutex_);
        files->downloading_.erase(id);
      });

  const fs::path whole = folder_ / (model->id + ".gguf");
  const fs::path part = folder_ / (model->id + ".gguf.part");
  std::error_code error;
  if (fs::file_size(whole, error) == model->bytes && !error) {
    if (!observer.started()) return stopped(*model);
    return std::nullopt;  // already downloaded and checked
  }
  const std::uint64_t have = size_of(part);
  if (have < model->bytes) {
    auto free = options_.free_space(folder_);
    if (!free) return ModelFailure{500, free.error().message};
    if (*free < model->bytes - have) {
      return ModelFailure{507, "Not enough disk space for " + model->name + ": it needs " +
                                   describe_bytes(model->bytes - have) + " more, and " + describe_bytes(*free) +
                                   " is free"};
    }
  }

  bool started = false;
  std::optional<ModelFailure> failure;
  for (int attempt = 0;; ++attempt) {
    const std::uint64_t before = size_of(part);
    failure = fetch(*model, part, cancel, observer, started);
    if (!failure || failure->status != 503 || attempt >= options_.resumes) break;
    // A dropped connection: resume at once when it brought bytes, else give up.
    if (size_of(part) <= before) break;
  }
  if (failure) return failure;

  if (!started && !observer.started()) return stopped(*model);
  if (!observer.verifying()) return stopped(*model);
  auto digest = sha256_of_file(part, options_.stop);
  if (!digest) return ModelFailure{500, digest.error().message};
  if (*digest != model->sha256) {
    fs::remove(part, error);
    return ModelFailure{502, "The downloaded file of " + model->name +
                                 " does not match its SHA-256 and was deleted; download it again"};
  }
  if (::rename(part.c_str(), whole.c_str()) != 0) {
    return ModelFailure{500, "Could not keep " + model->name + ": " + std::strerror(errno)};
  }
  return std::nullopt;
}

}  // namespace corvanta
