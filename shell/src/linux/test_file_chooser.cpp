#include "linux/test_file_chooser.hpp"

#include <cstdlib>
#include <fstream>
#include <memory>

namespace corvanta::gtk {
namespace {

constexpr const char* kControlVariable = "CORVANTA_TEST_FILE_CHOOSER";
// Long enough for the dialog to be mapped, so the test sees it on screen first.
constexpr guint kAnswerDelayMs = 200;
constexpr std::string_view kOpenPrefix = "open:";

struct PendingAnswer {
  GtkWidget* dialog;
  TestOpenPick pick;
};

}  // namespace

std::string test_file_chooser_line() {
  const char* control = std::getenv(kControlVariable);
  if (control == nullptr) return {};
  std::ifstream in(control);
  std::string line;
  std::getline(in, line);
  return line;
}

void answer_open_dialog_for_tests(GtkWidget* dialog, TestOpenPick pick) {
  if (std::getenv(kControlVariable) == nullptr) return;
  g_timeout_add(
      kAnswerDelayMs,
      [](gpointer data) -> gboolean {
        const std::unique_ptr<PendingAnswer> pending(static_cast<PendingAnswer*>(data));
        auto* chooser = GTK_FILE_CHOOSER(pending->dialog);
        const std::string line = test_file_chooser_line();
        if (!line.starts_with(kOpenPrefix)) {
          gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
          return G_SOURCE_REMOVE;
        }
        pending->pick(chooser, line.substr(kOpenPrefix.size()));
        return G_SOURCE_REMOVE;
      },
      new PendingAnswer{dialog, pick});
}

}  // namespace corvanta::gtk
