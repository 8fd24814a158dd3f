#include "linux/data_paths.hpp"

#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace corvanta::gtk {

// GLib applies the XDG rules (and the ~/.local/share default) for us.
std::filesystem::path app_data_dir() { return std::filesystem::path(g_get_user_data_dir()) / "corvanta"; }

Result<std::filesystem::path> ensure_app_data_dir() {
  const std::filesystem::path dir = app_data_dir();
  if (g_mkdir_with_parents(dir.c_str(), 0700) != 0) {
    return make_error("cannot create the data folder " + dir.string() + ": " + std::strerror(errno));
  }
  struct stat info {};
  if (::stat(dir.c_str(), &info) != 0) {
    return make_error("cannot inspect the data folder " + dir.string() + ": " + std::strerror(errno));
  }
  if (!S_ISDIR(info.st_mode)) return make_error("the data folder " + dir.string() + " is not a folder");
  if (info.st_uid != ::geteuid()) return make_error("the data folder " + dir.string() + " belongs to another user");
  if ((info.st_mode & 077) != 0 && ::chmod(dir.c_str(), 0700) != 0) {
    return make_error("cannot make the data folder " + dir.string() + " owner-only: " + std::strerror(errno));
  }
  return dir;
}

std::filesystem::path credential_file_path(const std::filesystem::path& data_dir) {
  return data_dir / "credentials.json";
}

}  // namespace corvanta::gtk
