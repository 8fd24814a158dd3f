#pragma once
// The shell's configuration: fixed when the program is built and carried in
// the executable. Nothing here is read from a file or the environment.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "contract.hpp"

namespace corvanta {

struct SemanticVersion {
  int major;
  int minor;
  int patch;
};

struct PackageInfo {
  std::string_view name;
  SemanticVersion version;
  std::string_view authors;
  std::string_view description;
  std::string_view package_name;
};

struct WindowDescription {
  std::string_view label;
  std::string_view title;
  int width;
  int height;
  int min_width;
  int min_height;
  bool resizable;
  bool centered;
};

// A group of page-callable commands governed by the permission table
// ({name, call_prefix}, listed in config/contract.json). The program grants
// no permission set to any window, so the page reaches none.
using CommandGroup = contract::CommandGroupRow;

struct ShellConfig {
  std::string_view product_name;
  SemanticVersion version;
  std::string_view identifier;
  std::string_view description;
  std::string_view authors;
  std::string_view package_name;
  std::array<std::string_view, 3> bundle_icons;
  std::string_view app_origin;  // where release builds serve the interface from
  std::string_view entry_url;   // what the main window opens
  WindowDescription main_window;
  std::span<const std::string_view> plugins;  // registered in this order
  std::span<const CommandGroup> command_groups;
};

const ShellConfig& shell_config();

// The configured group that a page call names, or null. The group part of a
// call is what comes before its first "|": "plugin:shell|open" names the
// group "shell-opener" by its call prefix, "window|close" the group "window"
// by its name. Names without "|" name no group.
const CommandGroup* command_group_of(const ShellConfig& config, std::string_view call);
PackageInfo package_info(const ShellConfig& config);

// The default window icon: 32 x 32 RGBA, 8 bits a channel, every pixel the
// accent colour #22d3ee, fully opaque.
inline constexpr int kWindowIconSize = 32;
using WindowIconRgba = std::array<std::uint8_t, std::size_t{kWindowIconSize} * kWindowIconSize * 4>;
WindowIconRgba default_window_icon_rgba();

}  // namespace corvanta
