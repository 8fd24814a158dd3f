#include "shell_context.hpp"

#include <pthread.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "build_config.hpp"
#include "owned.hpp"

namespace corvanta {

Result<ShellContext> build_shell_context(const EmbeddedTable& files) {
  ShellContext context;
  context.config = &shell_config();
  context.package = package_info(*context.config);
  context.window_icon = default_window_icon_rgba();
  if (!build::kDevServer) {
    if (find_embedded(files, "/index.html") == nullptr) {
      return make_error("the embedded interface files hold no /index.html");
    }
    context.files = &files;
  }
  return context;
}

namespace {

struct ThreadCall {
  const std::function<void()>* work;
  const char* name;
};

void* thread_main(void* raw) {
  auto* call = static_cast<ThreadCall*>(raw);
  // Names are limited to 15 bytes on Linux; a longer one is refused, and the
  // thread runs unnamed rather than not at all.
  if (const int rc = pthread_setname_np(pthread_self(), call->name); rc != 0) {
    (void)std::fprintf(stderr, "Corvanta: the thread name \"%s\" was not set: %s\n", call->name, std::strerror(rc));
  }
  (*call->work)();
  return nullptr;
}

}  // namespace

Result<void> run_on_context_thread(const char* name, const std::function<void()>& work) {
  pthread_attr_t attributes;
  if (int rc = pthread_attr_init(&attributes); rc != 0) return make_error(std::strerror(rc));
  const Owned<pthread_attr_t, pthread_attr_destroy> destroy_attributes(&attributes);
  if (int rc = pthread_attr_setstacksize(&attributes, kContextThreadStack); rc != 0) {
    return make_error(std::strerror(rc));
  }
  ThreadCall call{&work, name};
  pthread_t thread{};
  if (int rc = pthread_create(&thread, &attributes, &thread_main, &call); rc != 0) {
    return make_error(std::string(std::strerror(rc)) + " (os error " + std::to_string(rc) + ")");
  }
  pthread_join(thread, nullptr);
  return {};
}

}  // namespace corvanta
