#include "file_save.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "contract_texts.hpp"
#include "json_limits.hpp"
#include "unique_fd.hpp"
#include "utf8.hpp"

namespace corvanta {
namespace {

using nlohmann::json;

Result<std::string> string_member(const json& args, const char* name) {
  const auto found = args.find(name);
  if (found == args.end())
    return make_error(std::string("invalid args `") + name + "` for `file/save`: missing required key");
  if (!found->is_string()) {
    return make_error(std::string("invalid args `") + name + "` for `file/save`: expected a string, found " +
                      described_type(*found));
  }
  return found->get<std::string>();
}

std::string reason(int error) { return std::strerror(error); }

}  // namespace

Result<SaveRequest> read_save_request(const json& args) {
  if (!args.is_object())
    return make_error("invalid args for `file/save`: expected an object, found " + described_type(args));
  auto name = string_member(args, "name");
  if (!name) return name.error();
  auto type = string_member(args, "type");
  if (!type) return type.error();
  auto text = string_member(args, "text");
  if (!text) return text.error();
  return SaveRequest{safe_file_name(*name), std::move(*text)};
}

std::string safe_file_name(std::string_view suggested) {
  const auto slash = suggested.find_last_of("/\\");
  if (slash != std::string_view::npos) suggested.remove_prefix(slash + 1);
  std::string name;
  for (const char c : to_valid_utf8(suggested)) {
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) name.push_back(c);
  }
  name = std::string(truncate_utf8(name, 200));
  if (name.empty() || name == "." || name == "..") return "download";
  return name;
}

Result<void> write_text_file(const std::filesystem::path& path, std::string_view text) {
  const std::string shown = path.string();
  if (path.filename().empty()) return make_error("Could not save to " + shown + ": not a file name");
  const auto failed = [&shown](int error) { return make_error("Could not save " + shown + ": " + reason(error)); };

  // A file written over keeps its permissions (someone chose them); a new
  // one is the user's alone, whatever the umask says: exports and backups
  // hold conversations, memory and settings.
  mode_t mode = S_IRUSR | S_IWUSR;
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0) {
    if (!S_ISREG(existing.st_mode)) return make_error("Could not save " + shown + ": not a regular file");
    mode = existing.st_mode & 07777;
  } else if (errno != ENOENT) {
    return failed(errno);
  }

  // mkostemp creates the temporary file owner-only, beside the target so
  // that the rename below replaces it in one step.
  std::string temporary = shown + ".part-XXXXXX";
  UniqueFd fd(::mkostemp(temporary.data(), O_CLOEXEC));
  if (!fd.valid()) return failed(errno);
  const auto discard = [&temporary](UniqueFd& open) {
    open.reset();
    (void)::unlink(temporary.c_str());
  };
  std::string_view rest = text;
  while (!rest.empty()) {
    const ssize_t n = ::write(fd.get(), rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : EIO;
      discard(fd);
      return failed(error);
    }
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  if (::fchmod(fd.get(), mode) != 0 || ::fsync(fd.get()) != 0) {
    const int error = errno;
    discard(fd);
    return failed(error);
  }
  if (!fd.close()) {
    const int error = errno;
    (void)::unlink(temporary.c_str());
    return failed(error);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    (void)::unlink(temporary.c_str());
    return failed(error);
  }
  return {};
}

}  // namespace corvanta
