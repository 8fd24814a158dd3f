#pragma once
// The model files on Linux: the folder $XDG_DATA_HOME/corvanta/models, the
// catalogue (test builds may name another in CORVANTA_TEST_MODELS, whose
// addresses may be loopback http), and GTK's open dialog for "Add a model
// file…".
#include <gtk/gtk.h>

#include <atomic>
#include <functional>
#include <memory>

#include "model_files.hpp"
#include "model_routes.hpp"

namespace corvanta::gtk {

// `stop` must outlive the result.
std::unique_ptr<ModelFiles> make_model_files(const std::atomic<bool>* stop);

// Shows the open dialog (on the main thread) for one *.gguf file. Test
// builds answer it through the CORVANTA_TEST_FILE_CHOOSER control file:
// "cancel", or "open:<path>".
ModelFileChooser make_model_chooser(std::function<GtkWindow*()> parent);

}  // namespace corvanta::gtk
