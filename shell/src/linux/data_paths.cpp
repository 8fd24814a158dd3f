#include "linux/data_paths.hpp"

#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace corvanta::gtk {

// GLib applies the XDG rules (and the ~/.local/share, ~/.cache defaults) for us.
std::filesystem::path app_data_dir() { return std::filesystem::path(g_get_user_data_dir()) / "corvanta"; }
std::filesystem::path app_cache_dir() { return std::filesystem::path(g_get_user_cache_dir()) / "corvanta"; }

Result<std::filesystem::path> ensure_private_dir(const std::filesystem::path& dir, std::string_view what) {
  const std::string name = std::string(what) + " " + dir.string();
  if (g_mkdir_with_parents(dir.c_str(), 0700) != 0) {
    return make_error("cannot create the " + name + ": " + std::strerror(errno));
  }
  struct stat info {};
  if (::stat(dir.c_str(), &info) != 0) {
    return make_error("cannot inspect the " + name + ": " + std::strerror(errno));
  }
  if (!S_ISDIR(info.st_mode)) return make_error("the " + name + " is not a folder");
  if (info.st_uid != ::geteuid()) return make_error("the " + name + " belongs to another user");
  if ((info.st_mode & 077) != 0) {
    if (::chmod(dir.c_str(), 0700) != 0) {
      return make_error("cannot make the " + name + " owner-only: " + std::strerror(errno));
    }
    (void)std::fprintf(stderr, "Corvanta: the %s was readable by others (mode %03o); it is owner-only now\n",
                       name.c_str(), static_cast<unsigned>(info.st_mode & 0777));
  }
  return dir;
}

Result<std::filesystem::path> ensure_app_data_dir() { return ensure_private_dir(app_data_dir(), "data folder"); }

std::filesystem::path credential_file_path(const std::filesystem::path& data_dir) {
  return data_dir / "credentials.json";
}

}  // namespace corvanta::gtk
