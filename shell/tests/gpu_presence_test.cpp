// Whether the web view is told to draw without hardware acceleration: only a
// DRM render node counts as a GPU.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "linux/gpu_presence.hpp"

namespace corvanta::gtk {
namespace {

namespace fs = std::filesystem;

struct Case {
  const char* name;
  bool folder_exists;
  std::vector<std::string> entries;
  bool gpu;
};

class GpuPresence : public ::testing::TestWithParam<Case> {};

TEST_P(GpuPresence, OnlyARenderNodeCounts) {
  const Case& c = GetParam();
  const fs::path dri = fs::path(::testing::TempDir()) / ("dri-" + std::string(c.name));
  fs::remove_all(dri);
  if (c.folder_exists) {
    fs::create_directories(dri);
    for (const auto& entry : c.entries) std::ofstream(dri / entry).put('\0');
  }
  EXPECT_EQ(has_gpu_render_node(dri), c.gpu);
  fs::remove_all(dri);
}

INSTANTIATE_TEST_SUITE_P(Folders, GpuPresence,
                         ::testing::Values(Case{"missing", false, {}, false}, Case{"empty", true, {}, false},
                                           Case{"card_only", true, {"card0"}, false},
                                           Case{"render_node", true, {"card0", "renderD128"}, true},
                                           Case{"second_render_node", true, {"by-path", "renderD129"}, true}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvanta::gtk
