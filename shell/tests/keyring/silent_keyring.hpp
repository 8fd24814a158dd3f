#pragma once
// A stand-in for the system keyring that never answers: it owns the Secret
// Service's name (org.freedesktop.secrets) on the session bus and drops every
// method call it receives, so a caller waits until its own deadline. Tests
// use it to see what the app does while a keyring hangs.
#include <gio/gio.h>

#include <string>

#include "linux/gobject_ptr.hpp"

namespace corvanta::testing {

class SilentKeyring {
 public:
  // Connects to DBUS_SESSION_BUS_ADDRESS and takes the name; see error().
  // With `report_calls`, each swallowed call is named on standard output
  // ("silent keyring: swallowed OpenSession"), so a test can wait for one.
  explicit SilentKeyring(bool report_calls = false);

  // Empty once the name is owned; otherwise why it is not.
  [[nodiscard]] const std::string& error() const { return error_; }

 private:
  gtk::GObjectPtr<GDBusConnection> connection_;
  std::string error_;
};

}  // namespace corvanta::testing
