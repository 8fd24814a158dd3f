#include "linux/gpu_presence.hpp"

#include <string>

namespace corvanta::gtk {

bool has_gpu_render_node(const std::filesystem::path& dri_dir) {
  // Every step takes an error code: a folder that cannot be read means no GPU, never an exception.
  std::error_code error;
  std::filesystem::directory_iterator entry(dri_dir, error);
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    if (entry->path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

}  // namespace corvanta::gtk
