#pragma once
// Owners for the GLib/GObject handles the Linux backend uses.
#include <glib-object.h>
#include <glib.h>

#include <string>

#include "owned.hpp"

namespace corvanta::gtk {

template <class T>
using GObjectPtr = Owned<T, g_object_unref>;

// Takes an extra reference, for objects we are handed but must keep.
template <class T>
GObjectPtr<T> retain(T* object) {
  return GObjectPtr<T>(static_cast<T*>(g_object_ref(object)));
}

using GErrorPtr = Owned<GError, g_error_free>;
using GCharPtr = Owned<gchar, g_free>;
using GBytesPtr = Owned<GBytes, g_bytes_unref>;

// A list that owns a reference to each of its objects.
inline void free_object_list(GList* list) { g_list_free_full(list, g_object_unref); }
using ObjectListPtr = Owned<GList, free_object_list>;

inline std::string error_text(const GError* error) { return error != nullptr ? error->message : "unknown error"; }

}  // namespace corvanta::gtk
