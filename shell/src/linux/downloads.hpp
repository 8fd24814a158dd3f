#pragma once
// Files reach the disk only when the user asked for them. Page content (a
// link with `download`, an attachment response, a script) cannot write into
// the home or downloads folder: every download the app did not start itself
// is cancelled before it writes anything.
#include <webkit2/webkit2.h>

namespace corvanta::gtk {

void refuse_unasked_downloads(WebKitWebContext* context);

}  // namespace corvanta::gtk
