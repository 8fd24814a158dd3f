#pragma once
// Turning the body of an HTTP response into UTF-8 text, the way a browser
// reads a text resource: a leading byte-order mark decides the encoding (and
// is dropped), else the `charset` parameter of Content-Type, else UTF-8.
// Bytes that do not decode become U+FFFD; decoding never fails.
#include <string>
#include <string_view>

namespace corvanta {

std::string decode_body_text(std::string_view bytes, std::string_view content_type);

// The `charset` parameter of a Content-Type value, lower-cased, quotes
// removed; empty when there is none.
std::string charset_of(std::string_view content_type);

}  // namespace corvanta
