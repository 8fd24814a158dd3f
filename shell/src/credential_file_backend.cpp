// The fallback credential store: one JSON object {key: value} in a file that
// only its owner can read, inside a folder only its owner can enter. Every
// change rewrites the whole file through a temporary file and a rename, so a
// crash leaves either the old or the new contents, never a mix. A file that
// does not parse is reported and left exactly as it is: writing over it would
// throw away whatever the other entries were.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "credential_store.hpp"
#include "unique_fd.hpp"

namespace corvanta {
namespace {

using nlohmann::json;

constexpr off_t kMaxFileBytes = off_t{4} * 1024 * 1024;

std::string errno_text(int error) { return std::strerror(error); }

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

class FileCredentialBackend final : public CredentialBackend {
 public:
  explicit FileCredentialBackend(std::filesystem::path file) : file_(std::move(file)) {}

  [[nodiscard]] std::string_view name() const override { return "file"; }
  [[nodiscard]] std::string_view label() const override { return "owner-only file"; }

  Result<void> check() override {
    auto entries = load();
    if (!entries) return entries.error();
    return {};
  }

  Result<std::optional<std::string>> get(std::string_view key) override {
    auto entries = load();
    if (!entries) return entries.error();
    const auto found = entries->find(key);
    if (found == entries->end()) return std::optional<std::string>{};
    return std::optional<std::string>{found->get<std::string>()};
  }

  Result<CredentialValues> get_many(std::span<const std::string> keys) override {
    auto entries = load();
    if (!entries) return entries.error();
    CredentialValues values;
    for (const std::string& key : keys) {
      const auto found = entries->find(key);
      values.insert_or_assign(
          key, found == entries->end() ? std::nullopt : std::optional<std::string>{found->get<std::string>()});
    }
    return values;
  }

  Result<void> set(std::string_view key, std::string_view value) override {
    return update(key, [&](json& entries) {
      entries[std::string(key)] = std::string(value);
      return true;
    });
  }

  Result<void> remove(std::string_view key) override {
    // Deleting what is not there changes nothing, not even the folder.
    auto current = load();
    if (!current) return current.error();
    if (!current->contains(key)) return {};
    return update(key, [&](json& entries) { return entries.erase(std::string(key)) != 0; });
  }

 private:
  // Reads the entries afresh under the folder's lock, lets `change` edit
  // them, and saves them when it says it changed something.
  template <class Change>
  Result<void> update(std::string_view key, const Change& change) const {
    auto folder = open_folder();
    if (!folder) return folder.error();
    auto locked = lock(*folder);
    if (!locked) return locked;
    auto entries = load();
    if (!entries) return entries.error();
    if (!change(*entries)) return {};
    return replace(*entries, folder->get(), key);
  }

  std::string damaged(const std::string& why) const {
    return "credential file " + file_.string() + " is damaged: " + why +
           "; it was left untouched, so repair or remove it to store credentials";
  }

  // The file's entries; an absent or empty file holds none.
  Result<json> load() const {
    UniqueFd fd(::open(file_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!fd.valid()) {
      if (errno == ENOENT) return json::object();
      if (errno == ELOOP)
        return make_error("credential file " + file_.string() + " is a symbolic link; refusing to follow it");
      return make_error("cannot open credential file " + file_.string() + ": " + errno_text(errno));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
      return make_error("cannot inspect credential file " + file_.string() + ": " + errno_text(errno));
    }
    if (!S_ISREG(info.st_mode)) return make_error("credential file " + file_.string() + " is not a regular file");
    if (info.st_uid != ::geteuid()) {
      return make_error("credential file " + file_.string() + " belongs to another user; refusing to use it");
    }
    // Someone widened the mode: close the gap before reading on.
    if ((info.st_mode & 077) != 0 && ::fchmod(fd.get(), 0600) != 0) {
      return make_error("credential file " + file_.string() +
                        " can be read by other users and its mode cannot be fixed: " + errno_text(errno));
    }
    if (info.st_size > kMaxFileBytes) return make_error(damaged("it is larger than 4 MiB"));

    std::string text;
    char buffer[8192];
    for (;;) {
      const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
      if (got < 0) {
        if (errno == EINTR) continue;
        return make_error("cannot read credential file " + file_.string() + ": " + errno_text(errno));
      }
      if (got == 0) break;
      text.append(buffer, static_cast<std::size_t>(got));
      if (text.size() > static_cast<std::size_t>(kMaxFileBytes)) return make_error(damaged("it is larger than 4 MiB"));
    }
    if (text.empty()) return json::object();

    json entries;
    try {
      entries = json::parse(text);
    } catch (const json::parse_error& e) {
      // e.what() quotes the bytes it stopped at, which may be part of a
      // credential; the position is enough to find the fault.
      return make_error(damaged("it is not valid JSON (near byte " + std::to_string(e.byte) + ")"));
    }
    if (!entries.is_object()) return make_error(damaged("it does not hold a JSON object"));
    for (const auto& [name, value] : entries.items()) {
      // Names come out of a file that may be damaged: shown printable.
      if (!value.is_string()) return make_error(damaged("the entry \"" + printable_key(name) + "\" is not text"));
    }
    return entries;
  }

  // The folder is created owner-only when missing. Writers take an exclusive
  // lock on it so that two running copies of the app cannot lose each
  // other's changes between read and rename.
  Result<UniqueFd> open_folder() const {
    const std::filesystem::path folder = file_.parent_path().empty() ? "." : file_.parent_path();
    std::error_code error;
    if (!std::filesystem::exists(folder, error)) {
      // Parents first with the default mode; the folder itself owner-only.
      std::filesystem::create_directories(folder.parent_path().empty() ? "." : folder.parent_path(), error);
      if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return make_error("cannot create the folder for credential file " + file_.string() + ": " + errno_text(errno));
      }
    }
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) {
      return make_error("cannot open the folder of credential file " + file_.string() + ": " + errno_text(errno));
    }
    return fd;
  }

  Result<void> lock(const UniqueFd& folder) const {
    while (::flock(folder.get(), LOCK_EX) != 0) {
      if (errno != EINTR)
        return make_error("cannot lock the folder of credential file " + file_.string() + ": " + errno_text(errno));
    }
    return {};  // released when the folder's descriptor closes
  }

  Result<void> replace(const json& entries, int folder_fd, std::string_view key) const {
    const auto failed = [&](const std::string& what, int error) {
      return make_error("cannot save " + std::string(key) + " to credential file " + file_.string() + ": " + what +
                        ": " + errno_text(error));
    };
    std::string text;
    try {
      text = entries.dump(2) + "\n";
    } catch (const json::exception&) {
      return make_error("cannot save " + std::string(key) + ": the value is not valid UTF-8 text");
    }

    std::string temp = file_.string() + ".XXXXXX";
    UniqueFd fd(::mkostemp(temp.data(), O_CLOEXEC));  // created 0600
    if (!fd.valid()) return failed("cannot create a temporary file", errno);
    const auto abandon = [&](const std::string& what) {
      const int error = errno;
      ::unlink(temp.c_str());
      return failed(what, error);
    };
    if (!write_all(fd.get(), text)) return abandon("write failed");
    if (::fsync(fd.get()) != 0) return abandon("fsync failed");
    if (!fd.close()) return abandon("close failed");
    if (::rename(temp.c_str(), file_.c_str()) != 0) return abandon("rename failed");
    // The rename itself must reach the disk too.
    if (::fsync(folder_fd) != 0) return failed("fsync of the folder failed", errno);
    return {};
  }

  std::filesystem::path file_;
};

}  // namespace

std::unique_ptr<CredentialBackend> make_file_credential_backend(std::filesystem::path file) {
  return std::make_unique<FileCredentialBackend>(std::move(file));
}

}  // namespace corvanta
