#include "linux/gpu_presence.hpp"

#include <string>

namespace corvanta::gtk {

bool has_gpu_render_node(const std::filesystem::path& dri_dir) {
  std::error_code error;
  std::filesystem::directory_iterator entries(dri_dir, error);
  if (error) return false;
  for (const auto& entry : entries) {
    if (entry.path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

}  // namespace corvanta::gtk
