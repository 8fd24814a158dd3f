#pragma once
// Test builds only: the app tests cannot click in the system's file dialogs,
// so a control file named by CORVANTA_TEST_FILE_CHOOSER answers a dialog once
// it is on screen. Its first line says what the user would have done.

#include <gtk/gtk.h>

#include <string>

namespace corvanta::gtk {

/** The control file's first line; empty when there is none. */
std::string test_file_chooser_line();

/** Answers the user's pick of `path` in an open dialog, as its response handler would. */
using TestOpenPick = void (*)(GtkFileChooser* chooser, const std::string& path);

/**
 * When the control file is set: a moment after `dialog` is shown, "open:<path>"
 * picks that file through `pick`, anything else cancels the dialog.
 */
void answer_open_dialog_for_tests(GtkWidget* dialog, TestOpenPick pick);

}  // namespace corvanta::gtk
