#include "linux/file_routes.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "build_config.hpp"
#include "file_save.hpp"
#include "linux/gobject_ptr.hpp"
#include "linux/test_file_chooser.hpp"
#include "utf8.hpp"

namespace corvanta::gtk {
namespace {

using nlohmann::json;

struct SaveDialog {
  SaveRequest request;
  IpcReply reply;
};

// A file the page may read: one JSON document the user picked, at most this big.
constexpr std::uintmax_t kMaxOpenBytes = std::uintmax_t{8} * 1024 * 1024;

void answer_error(const IpcReply& reply, int status, const std::string& text) {
  reply(IpcResponse{status, json{{"error", text}}.dump(-1, ' ', false, json::error_handler_t::replace)});
}

void finish(SaveDialog& save, const char* filename) {
  if (filename == nullptr) {
    save.reply(IpcResponse{200, R"({"saved":false})"});
    return;
  }
  auto written = write_text_file(filename, save.request.text);
  if (!written) return answer_error(save.reply, 500, written.error().message);
  save.reply(IpcResponse{200, R"({"saved":true})"});
}

void on_response(GtkDialog* dialog, gint response, gpointer data) {
  std::unique_ptr<SaveDialog> save(static_cast<SaveDialog*>(data));
  GCharPtr filename(response == GTK_RESPONSE_ACCEPT ? gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))
                                                    : nullptr);
  gtk_widget_destroy(GTK_WIDGET(dialog));
  finish(*save, filename.get());
}

void finish_open(const IpcReply& reply, const char* filename) {
  if (filename == nullptr) return reply(IpcResponse{200, R"({"cancelled":true})"});
  std::error_code error;
  const auto size = std::filesystem::file_size(filename, error);
  if (error) return answer_error(reply, 500, std::string("Could not read ") + filename + ": " + error.message());
  if (size > kMaxOpenBytes)
    return answer_error(reply, 413, std::string("Could not read ") + filename + ": the file is larger than 8 MiB");
  std::ifstream in(filename, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) return answer_error(reply, 500, std::string("Could not read ") + filename);
  const std::string name = std::filesystem::path(filename).filename().string();
  reply(IpcResponse{200, json{{"name", name}, {"text", text}}.dump(-1, ' ', false, json::error_handler_t::replace)});
}

void on_open_response(GtkDialog* dialog, gint response, gpointer data) {
  std::unique_ptr<IpcReply> reply(static_cast<IpcReply*>(data));
  GCharPtr filename(response == GTK_RESPONSE_ACCEPT ? gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))
                                                    : nullptr);
  gtk_widget_destroy(GTK_WIDGET(dialog));
  finish_open(*reply, filename.get());
}

// Test builds only: answered as the user's pick would be; the chooser itself
// would first wait for its folder to load.
[[maybe_unused]] void pick_backup_for_tests(GtkFileChooser* chooser, const std::string& path) {
  auto* reply = static_cast<IpcReply*>(g_object_get_data(G_OBJECT(chooser), "corvanta-open"));
  g_signal_handlers_disconnect_by_func(chooser, reinterpret_cast<gpointer>(&on_open_response), reply);
  std::unique_ptr<IpcReply> owned(reply);
  gtk_widget_destroy(GTK_WIDGET(chooser));
  finish_open(*owned, path.c_str());
}

void ask_which(GtkWindow* parent, IpcReply reply) {
  GtkWidget* dialog = gtk_file_chooser_dialog_new("Open Backup", parent, GTK_FILE_CHOOSER_ACTION_OPEN, "_Cancel",
                                                  GTK_RESPONSE_CANCEL, "_Open", GTK_RESPONSE_ACCEPT, nullptr);
  auto* chooser = GTK_FILE_CHOOSER(dialog);
  GtkFileFilter* json_files = gtk_file_filter_new();  // owned by the chooser once added
  gtk_file_filter_set_name(json_files, "JSON files");
  gtk_file_filter_add_mime_type(json_files, "application/json");
  gtk_file_filter_add_pattern(json_files, "*.json");
  gtk_file_chooser_add_filter(chooser, json_files);
  gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
  auto* owned = new IpcReply(std::move(reply));
  g_object_set_data(G_OBJECT(dialog), "corvanta-open", owned);
  g_signal_connect(dialog, "response", G_CALLBACK(on_open_response), owned);
  gtk_widget_show(dialog);
  if constexpr (build::kAutomation) answer_open_dialog_for_tests(dialog, &pick_backup_for_tests);
}

// Test builds only: the control file (linux/test_file_chooser.hpp) answers the
// save dialog too: "cancel", or a folder in which to accept the name the
// dialog suggests.
[[maybe_unused]] void answer_for_tests(GtkWidget* dialog) {
  if (std::getenv("CORVANTA_TEST_FILE_CHOOSER") == nullptr) return;
  g_timeout_add(
      200,
      [](gpointer data) -> gboolean {
        auto* chooser = GTK_FILE_CHOOSER(data);
        const std::string folder = test_file_chooser_line();
        if (folder.empty() || folder == "cancel") {
          gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
          return G_SOURCE_REMOVE;
        }
        GCharPtr name(gtk_file_chooser_get_current_name(chooser));
        const std::string path = folder + "/" + (name ? name.get() : "");
        // Answered as the user's click would be, through the response handler.
        auto* save = static_cast<SaveDialog*>(g_object_get_data(G_OBJECT(chooser), "corvanta-save"));
        g_object_set_data(G_OBJECT(chooser), "corvanta-save", nullptr);
        g_signal_handlers_disconnect_by_func(chooser, reinterpret_cast<gpointer>(&on_response), save);
        std::unique_ptr<SaveDialog> owned(save);
        gtk_widget_destroy(GTK_WIDGET(chooser));
        finish(*owned, path.c_str());
        return G_SOURCE_REMOVE;
      },
      dialog);
}

void ask_where(GtkWindow* parent, std::unique_ptr<SaveDialog> save) {
  GtkWidget* dialog = gtk_file_chooser_dialog_new("Save File", parent, GTK_FILE_CHOOSER_ACTION_SAVE, "_Cancel",
                                                  GTK_RESPONSE_CANCEL, "_Save", GTK_RESPONSE_ACCEPT, nullptr);
  auto* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  gtk_file_chooser_set_create_folders(chooser, TRUE);
  const char* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
  gtk_file_chooser_set_current_folder(chooser, documents != nullptr ? documents : g_get_home_dir());
  gtk_file_chooser_set_current_name(chooser, save->request.suggested_name.c_str());
  gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
  SaveDialog* owned = save.release();
  g_object_set_data(G_OBJECT(dialog), "corvanta-save", owned);
  g_signal_connect(dialog, "response", G_CALLBACK(on_response), owned);
  gtk_widget_show(dialog);
  if constexpr (build::kAutomation) answer_for_tests(dialog);
}

}  // namespace

IpcRouteHandler make_file_routes(std::function<GtkWindow*()> parent) {
  return [parent = std::move(parent)](std::string_view operation, const json& args, IpcReply reply) {
    if (operation == "open") return ask_which(parent(), std::move(reply));
    if (operation != "save")
      return answer_error(reply, 404, "no such IPC route `/file/" + quotable_utf8(operation, 100) + "`");
    auto request = read_save_request(args);
    if (!request) return answer_error(reply, 400, request.error().message);
    // Called on the main thread (the IPC scheme's handler), where GTK lives.
    ask_where(parent(), std::make_unique<SaveDialog>(SaveDialog{std::move(*request), std::move(reply)}));
  };
}

}  // namespace corvanta::gtk
