#pragma once
// Finishing a custom-scheme request with bytes, a status and headers.
#include <webkit2/webkit2.h>

#include <string>
#include <utility>
#include <vector>

namespace corvanta::gtk {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// Must run on the main thread.
void finish_scheme_request(WebKitURISchemeRequest* request, int status, std::string body,
                           const std::string& content_type, const HeaderList& headers = {});

// Status 200 with a body of unknown length that WebKit reads from `body` as
// it arrives, handing each piece to the page. Must run on the main thread.
void finish_scheme_request_streaming(WebKitURISchemeRequest* request, GInputStream* body,
                                     const std::string& content_type, const HeaderList& headers = {});

// Status 200 with a body of `size` bytes read from `body` (a file on disk,
// never read whole into memory). Must run on the main thread.
void finish_scheme_request_sized(WebKitURISchemeRequest* request, GInputStream* body, gint64 size,
                                 const std::string& content_type, const HeaderList& headers = {});

void fail_scheme_request(WebKitURISchemeRequest* request, const std::string& message);

// Test builds: counts where each request handed to a scheme handler is
// finalized, so a test can prove that none is released off the main thread
// (WebKit's own releases must run there). Elsewhere these do nothing.
void watch_request_finalization(WebKitURISchemeRequest* request);
// "scheme requests finalized: N, off the main thread: M"
std::string request_finalization_report();

}  // namespace corvanta::gtk
