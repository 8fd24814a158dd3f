#include "silent_keyring.hpp"

#include <cstdio>
#include <cstdlib>

namespace corvanta::testing {
namespace {

// Runs on GDBus's own thread: method calls are swallowed unanswered.
GDBusMessage* swallow_calls(GDBusConnection* /*connection*/, GDBusMessage* message, gboolean incoming,
                            gpointer report) {
  if (incoming != FALSE && g_dbus_message_get_message_type(message) == G_DBUS_MESSAGE_TYPE_METHOD_CALL) {
    if (report != nullptr) {
      const char* member = g_dbus_message_get_member(message);
      (void)std::printf("silent keyring: swallowed %s\n", member != nullptr ? member : "(no member)");
      (void)std::fflush(stdout);
    }
    g_object_unref(message);
    return nullptr;
  }
  return message;
}

}  // namespace

SilentKeyring::SilentKeyring(bool report_calls) {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address == nullptr) {
    error_ = "no session bus (DBUS_SESSION_BUS_ADDRESS is not set)";
    return;
  }
  GError* raw = nullptr;
  connection_.reset(g_dbus_connection_new_for_address_sync(
      address,
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &raw));
  if (raw != nullptr) {
    error_ = "cannot connect to the session bus: " + gtk::error_text(gtk::GErrorPtr(raw).get());
    return;
  }
  // Any non-null pointer asks the filter to report.
  g_dbus_connection_add_filter(connection_.get(), &swallow_calls, report_calls ? connection_.get() : nullptr, nullptr);
  // The filter sees this call's own reply as an incoming method return, and
  // lets it through.
  GVariant* reply = g_dbus_connection_call_sync(connection_.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                "org.freedesktop.DBus", "RequestName",
                                                g_variant_new("(su)", "org.freedesktop.secrets", 0U),
                                                G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &raw);
  if (raw != nullptr) {
    error_ = "cannot own org.freedesktop.secrets: " + gtk::error_text(gtk::GErrorPtr(raw).get());
    return;
  }
  guint32 result = 0;
  g_variant_get(reply, "(u)", &result);
  g_variant_unref(reply);
  if (result != 1) {  // DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER
    error_ = "org.freedesktop.secrets already has an owner on this bus";
  }
}

}  // namespace corvanta::testing
