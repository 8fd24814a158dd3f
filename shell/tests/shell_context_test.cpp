/*
 * Checks how the shell is set up: the thread its context runs on, the fixed window, package,
 * plugin and icon values, and which command group a call string belongs to. Running on the context
 * thread and building the context both give a result holding success or an error message, so the
 * tests assert ok() before reading either side. The tests share no state and can run in any order.
 */
#include "shell_context.hpp"

#include <pthread.h>

#include <gtest/gtest.h>

#include <string>

namespace corvanta {
namespace {

TEST(ShellContext, ContextThreadIsNamedAndHasAnEightMebibyteStack) {
  std::string name;
  std::size_t stack = 0;
  const auto ran = run_on_context_thread(kContextThreadName.data(), [&] {
    char buffer[32] = {};
    // Asked from inside the lambda, because pthread_self() names whichever thread runs it. Linux
    // thread names take at most 16 bytes with the terminator, so 32 is ample.
    pthread_getname_np(pthread_self(), buffer, sizeof buffer);
    name = buffer;
    pthread_attr_t attributes;
    pthread_getattr_np(pthread_self(), &attributes);
    pthread_attr_getstacksize(&attributes, &stack);
    pthread_attr_destroy(&attributes);
  });
  ASSERT_TRUE(ran.ok()) << ran.error().message;
  EXPECT_EQ(name, kContextThreadName);
  EXPECT_GE(stack, kContextThreadStack);
}

TEST(ShellContext, FixedConfigurationAndIcon) {
  const auto context = build_shell_context(embedded_table());
  ASSERT_TRUE(context.ok()) << context.error().message;
  const ShellConfig& config = *context->config;
  EXPECT_EQ(config.main_window.label, "main");
  EXPECT_EQ(config.main_window.title, "Corvanta");
  EXPECT_EQ(config.main_window.width, 420);
  EXPECT_EQ(config.main_window.height, 780);
  EXPECT_EQ(config.main_window.min_width, 380);
  EXPECT_EQ(config.main_window.min_height, 600);
  EXPECT_FALSE(config.main_window.centered);
  // The space after \x94 ends the hex escape; an E directly behind it would be read as one more
  // hex digit.
  EXPECT_EQ(context->package.description, "Corvanta \xE2\x80\x94 Every AI model. One app. Your data stays yours.");
  EXPECT_EQ(context->package.package_name, "corvanta");
  EXPECT_EQ(config.plugins.size(), 2U);
  EXPECT_EQ(config.plugins[0], "shell-opener");
  for (std::size_t i = 0; i < context->window_icon.size(); i += 4) {
    ASSERT_EQ(context->window_icon[i], 0x22);
    ASSERT_EQ(context->window_icon[i + 1], 0xD3);
    ASSERT_EQ(context->window_icon[i + 2], 0xEE);
    ASSERT_EQ(context->window_icon[i + 3], 0xFF);
  }
}

TEST(ShellConfig, ACallNamesAGroupByItsCallPrefixOrItsName) {
  struct Case {
    const char* call;
    const char* group;  // nullptr: no group
  };
  // The prefix form needs both "plugin:" and the bar: plugin:shell|open finds shell-opener, while
  // shell|open and plugin:shell find nothing. An empty command after the bar still matches, and
  // case counts.
  const Case cases[] = {
      {"plugin:shell|open", "shell-opener"},
      {"plugin:notification|notify", "notification"},
      {"plugin:window|close", "window"},
      {"window|close", "window"},
      {"shell-opener|open", "shell-opener"},
      {"plugin:shell|", "shell-opener"},
      {"plugin:shell", nullptr},
      {"plugin:nosuch|open", nullptr},
      {"plugin:Shell|open", nullptr},
      {"shell|open", nullptr},
      {"|", nullptr},
      {"scan_local_ai", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    const CommandGroup* group = command_group_of(shell_config(), c.call);
    if (c.group == nullptr) {
      // The name is streamed only when the check fails, which means group is not null there.
      EXPECT_EQ(group, nullptr) << group->name;
    } else {
      ASSERT_NE(group, nullptr);
      EXPECT_EQ(group->name, c.group);
    }
  }
}

TEST(ShellContext, ATableWithoutTheEntryPageFailsToBuild) {
  const EmbeddedTable empty{};
  const auto context = build_shell_context(empty);
  ASSERT_FALSE(context.ok());
  EXPECT_NE(context.error().message.find("index.html"), std::string::npos);
}

}  // namespace
}  // namespace corvanta
