#include "shell_config.hpp"

#include "build_config.hpp"

namespace corvanta {
namespace {

constexpr std::string_view kPlugins[] = {"shell-opener", "notification"};

constexpr std::string_view kDescription = "Corvanta \u2014 Every AI model. One app. Your data stays yours.";

const ShellConfig kConfig{
    .product_name = "Corvanta",
    .version = {1, 0, 0},
    .identifier = build::kAppId,
    .description = kDescription,
    .authors = "Corvanta",
    .package_name = "corvanta",
    .bundle_icons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png"},
    .app_origin = "corvanta://localhost",
    .entry_url = build::kDevServer ? build::kDevServerUrl : std::string_view("corvanta://localhost/index.html"),
    .main_window =
        {
            .label = "main",
            .title = "Corvanta",
            .width = 420,
            .height = 780,
            .min_width = 380,
            .min_height = 600,
            .resizable = true,
            .centered = false,
        },
    .plugins = kPlugins,
    // The shell's own command groups and the two plug-ins' groups. The grant
    // table is empty: a page call into any of them is refused.
    .command_groups = contract::kCommandGroups,
};

}  // namespace

const ShellConfig& shell_config() { return kConfig; }

const CommandGroup* command_group_of(const ShellConfig& config, std::string_view call) {
  const std::size_t bar = call.find('|');
  if (bar == std::string_view::npos) return nullptr;
  const std::string_view group = call.substr(0, bar);
  const std::string_view prefix = call.substr(0, bar + 1);
  for (const CommandGroup& candidate : config.command_groups) {
    if (candidate.name == group || candidate.call_prefix == prefix) return &candidate;
  }
  return nullptr;
}

PackageInfo package_info(const ShellConfig& config) {
  return PackageInfo{
      .name = config.product_name,
      .version = config.version,
      .authors = config.authors,
      .description = config.description,
      .package_name = config.package_name,
  };
}

WindowIconRgba default_window_icon_rgba() {
  WindowIconRgba pixels{};
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = 0x22;
    pixels[i + 1] = 0xD3;
    pixels[i + 2] = 0xEE;
    pixels[i + 3] = 0xFF;
  }
  return pixels;
}

}  // namespace corvanta
