#pragma once
// The shell context: everything the running shell needs that is fixed at
// build time, assembled once at start on its own thread.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "embedded_files.hpp"
#include "result.hpp"
#include "shell_config.hpp"

namespace corvanta {

struct ShellContext {
  const ShellConfig* config = nullptr;
  PackageInfo package{};
  const EmbeddedTable* files = nullptr;
  WindowIconRgba window_icon{};
};

// Assembles the context and checks that the embedded table can serve the
// entry page (unless the build loads the development server instead).
Result<ShellContext> build_shell_context(const EmbeddedTable& files);

inline constexpr std::size_t kContextThreadStack = std::size_t{8} * 1024 * 1024;

// Linux keeps at most 15 bytes of a thread's name and refuses a longer one.
inline constexpr std::string_view kContextThreadName = "corvanta-ctx";
static_assert(kContextThreadName.size() <= 15, "a thread name longer than 15 bytes is not set");

// Runs `work` on a new thread named `name` with an 8 MiB stack and waits for
// it. The error carries the system's description when the thread cannot be
// created.
Result<void> run_on_context_thread(const char* name, const std::function<void()>& work);

}  // namespace corvanta
