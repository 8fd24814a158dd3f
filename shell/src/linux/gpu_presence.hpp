#pragma once
// Whether this machine can draw the web view through a GPU. Without one, GL
// is a software rasterizer (Mesa's llvmpipe), and WebKit compositing through
// it costs far more than WebKit painting on the CPU directly: on a 2-core
// machine without a GPU, waiting with only the two busy animations on screen
// took 2.6 s of web process CPU composited against 0.7 s painted directly,
// and the longest main-thread task while a 20 KB answer appeared fell from
// about 120 ms to under 20 ms.
#include <filesystem>

namespace corvanta::gtk {

// True when `dri_dir` holds a DRM render node (renderD128, …), the device
// through which GL and Vulkan reach a GPU. A missing or unreadable folder
// means no GPU.
bool has_gpu_render_node(const std::filesystem::path& dri_dir = "/dev/dri");

}  // namespace corvanta::gtk
