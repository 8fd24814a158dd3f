#include "embedded_files.hpp"
#include "utf8.hpp"

namespace corvanta {

std::string percent_decode_lossy(std::string_view text) {
  // Decoded escapes may form any bytes at all; keys are UTF-8, so whatever is
  // not becomes U+FFFD rather than reaching the lookup as raw bytes.
  return to_valid_utf8(percent_decode(text));
}

}  // namespace corvanta
