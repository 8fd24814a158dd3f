#include "linux/file_routes.hpp"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "build_config.hpp"
#include "file_save.hpp"
#include "linux/gobject_ptr.hpp"
#include "utf8.hpp"

namespace corvanta::gtk {
namespace {

using nlohmann::json;

struct SaveDialog {
  SaveRequest request;
  IpcReply reply;
};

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
  GCharPtr filename(response == GTK_RESPONSE_ACCEPT ? gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog)) : nullptr);
  gtk_widget_destroy(GTK_WIDGET(dialog));
  finish(*save, filename.get());
}

// Test builds only: the app tests cannot click in the dialog, so a control
// file named by CORVANTA_TEST_FILE_CHOOSER answers it once it is on screen:
// "cancel", or a folder in which to accept the name the dialog suggests.
void answer_for_tests(GtkWidget* dialog) {
  const char* control = std::getenv("CORVANTA_TEST_FILE_CHOOSER");
  if (control == nullptr) return;
  g_timeout_add(
      200,
      [](gpointer data) -> gboolean {
        auto* chooser = GTK_FILE_CHOOSER(data);
        std::ifstream in(std::getenv("CORVANTA_TEST_FILE_CHOOSER"));
        std::string folder;
        std::getline(in, folder);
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
    if (operation != "save") return answer_error(reply, 404, "no such IPC route `/file/" + quotable_utf8(operation, 100) + "`");
    auto request = read_save_request(args);
    if (!request) return answer_error(reply, 400, request.error().message);
    // Called on the main thread (the IPC scheme's handler), where GTK lives.
    ask_where(parent(), std::make_unique<SaveDialog>(SaveDialog{std::move(*request), std::move(reply)}));
  };
}

}  // namespace corvanta::gtk
