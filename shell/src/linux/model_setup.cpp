#include "linux/model_setup.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "build_config.hpp"
#include "linux/data_paths.hpp"
#include "linux/gobject_ptr.hpp"
#include "linux/main_thread.hpp"
#include "linux/test_file_chooser.hpp"

namespace corvanta::gtk {
namespace {

using Chosen = std::function<void(std::optional<std::filesystem::path>)>;

// Test builds only: the catalogue named by CORVANTA_TEST_MODELS, or nullopt.
std::optional<ModelCatalogue> test_catalogue() {
  if constexpr (!build::kAutomation) return std::nullopt;
  const char* file = std::getenv("CORVANTA_TEST_MODELS");
  if (file == nullptr || *file == '\0') return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto parsed = parse_catalogue(text, {.allow_loopback = true});
  if (!parsed) {
    (void)std::fprintf(stderr, "CORVANTA_TEST_MODELS: %s\n", parsed.error().message.c_str());
    return ModelCatalogue{};
  }
  return std::move(parsed).value();
}

void on_response(GtkDialog* dialog, gint response, gpointer data) {
  std::unique_ptr<Chosen> chosen(static_cast<Chosen*>(data));
  GCharPtr filename(response == GTK_RESPONSE_ACCEPT ? gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))
                                                    : nullptr);
  gtk_widget_destroy(GTK_WIDGET(dialog));
  (*chosen)(filename ? std::optional<std::filesystem::path>(filename.get()) : std::nullopt);
}

// Test builds only: answered as the user's pick would be.
[[maybe_unused]] void pick_model_for_tests(GtkFileChooser* chooser, const std::string& path) {
  auto* chosen = static_cast<Chosen*>(g_object_get_data(G_OBJECT(chooser), "corvanta-model"));
  g_signal_handlers_disconnect_by_func(chooser, reinterpret_cast<gpointer>(&on_response), chosen);
  std::unique_ptr<Chosen> owned(chosen);
  gtk_widget_destroy(GTK_WIDGET(chooser));
  (*owned)(std::filesystem::path(path));
}

void ask(GtkWindow* parent, Chosen chosen) {
  GtkWidget* dialog = gtk_file_chooser_dialog_new("Add a Model File", parent, GTK_FILE_CHOOSER_ACTION_OPEN, "_Cancel",
                                                  GTK_RESPONSE_CANCEL, "_Add", GTK_RESPONSE_ACCEPT, nullptr);
  GtkFileFilter* gguf = gtk_file_filter_new();  // owned by the chooser once added
  gtk_file_filter_set_name(gguf, "GGUF models (*.gguf)");
  gtk_file_filter_add_pattern(gguf, "*.gguf");
  gtk_file_filter_add_pattern(gguf, "*.GGUF");
  gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(dialog), gguf);
  gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
  auto* owned = new Chosen(std::move(chosen));
  g_object_set_data(G_OBJECT(dialog), "corvanta-model", owned);
  g_signal_connect(dialog, "response", G_CALLBACK(on_response), owned);
  gtk_widget_show(dialog);
  if constexpr (build::kAutomation) answer_open_dialog_for_tests(dialog, &pick_model_for_tests);
}

}  // namespace

std::unique_ptr<ModelFiles> make_model_files(const std::atomic<bool>* stop) {
  auto catalogue = test_catalogue();
  const bool testing = catalogue.has_value();
  ModelFilesOptions options;
  options.allow_loopback = testing;
  options.stop = stop;
  ModelCatalogue chosen = built_in_catalogue();
  if (testing) chosen = std::move(*catalogue);
  return std::make_unique<ModelFiles>(app_data_dir() / "models", std::move(chosen), std::move(options));
}

ModelFileChooser make_model_chooser(std::function<GtkWindow*()> parent) {
  return [parent = std::move(parent)](Chosen chosen) {
    post_to_main([parent, chosen = std::move(chosen)]() mutable { ask(parent(), std::move(chosen)); });
  };
}

}  // namespace corvanta::gtk
