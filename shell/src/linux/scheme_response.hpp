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

void fail_scheme_request(WebKitURISchemeRequest* request, const std::string& message);

}  // namespace corvanta::gtk
