/*
 * Repairs, shortens, encodes and percent-decodes UTF-8 text held as plain bytes. One scanner
 * judges each sequence, and the repair loop advances by the length it reports. Truncation looks
 * only at byte patterns, so text of unknown origin also needs the repair step to become valid.
 */
#include "utf8.hpp"

#include <optional>

namespace corvanta {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed sequence starting at `i`, or the length of the
// maximal ill-formed subpart to replace (at least 1) with `valid` false.
std::size_t scan_sequence(std::string_view s, std::size_t i, bool& valid) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  valid = false;
  if (lead < 0x80) {
    valid = true;
    return 1;
  }
  std::size_t need = 0;
  unsigned char lo = 0x80;
  unsigned char hi = 0xBF;
  // `need` is the number of continuation bytes; `lo` and `hi` narrow only the first of them. E0
  // and F0 raise the lower bound to refuse overlong forms, ED lowers the upper one to refuse
  // surrogates, and F4 lowers it to stop at U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1;
  } else if (lead == 0xE0) {
    need = 2;
    lo = 0xA0;
  } else if ((lead >= 0xE1 && lead <= 0xEC) || (lead >= 0xEE && lead <= 0xEF)) {
    need = 2;
  } else if (lead == 0xED) {
    need = 2;
    hi = 0x9F;
  } else if (lead == 0xF0) {
    need = 3;
    lo = 0x90;
  } else if (lead >= 0xF1 && lead <= 0xF3) {
    need = 3;
  } else if (lead == 0xF4) {
    need = 3;
    hi = 0x8F;
  } else {
    // A stray continuation byte, or a lead that no valid sequence uses (C0, C1, F5 to FF).
    return 1;
  }
  std::size_t k = 1;
  for (; k <= need; ++k) {
    if (i + k >= s.size()) return k;
    const unsigned char c = byte(i + k);
    const unsigned char min = k == 1 ? lo : 0x80;
    const unsigned char max = k == 1 ? hi : 0xBF;
    // The offending byte is not consumed, as it may start a character: E2 82 41 gives length 2, so
    // one replacement and then `A`.
    if (c < min || c > max) return k;
  }
  valid = true;
  return need + 1;
}

std::optional<unsigned char> hex_value(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned char>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<unsigned char>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<unsigned char>(c - 'A' + 10);
  return std::nullopt;
}

}  // namespace

std::string to_valid_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    bool valid = false;
    const std::size_t n = scan_sequence(bytes, i, valid);
    if (valid) {
      out.append(bytes.substr(i, n));
    } else {
      out.append(kReplacement);
    }
    // `n` is at least 1 for invalid input too, so the loop always ends.
    i += n;
  }
  return out;
}

// The result is a view into `text` and lives no longer than its bytes. With `max_bytes` 2, 61 C3
// A9 is cut to 61, because index 2 holds a continuation byte and the cut moves back to the lead
// C3.
std::string_view truncate_utf8(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  std::size_t cut = max_bytes;
  // Step back over continuation bytes so the cut falls before a lead byte.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut);
}

// `max_bytes` limits what is taken from `text`, not the result: replacements and the ellipsis can
// make that longer.
std::string quotable_utf8(std::string_view text, std::size_t max_bytes) {
  std::string quoted = to_valid_utf8(truncate_utf8(text, max_bytes));
  if (text.size() > max_bytes) quoted += "…";
  return quoted;
}

void append_utf8(std::string& out, char32_t code_point) {
  // Surrogates and values past U+10FFFF have no UTF-8 form, so U+FFFD is written instead.
  if ((code_point >= 0xD800 && code_point <= 0xDFFF) || code_point > 0x10FFFF) code_point = 0xFFFD;
  if (code_point < 0x80) {
    out.push_back(static_cast<char>(code_point));
  } else if (code_point < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code_point >> 6)));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  } else if (code_point < 0x10000) {
    // U+20AC, for example, becomes E2 82 AC: the top four bits, then two groups of six.
    out.push_back(static_cast<char>(0xE0 | (code_point >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code_point >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code_point >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  }
}

// Decodes once, from left to right: `%2541` gives `%41`. A `%` without two hex digits after it is
// kept as it stands, and so is `+`. The bytes may be invalid UTF-8 or contain NUL (`%00`).
std::string percent_decode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const auto high = hex_value(text[i + 1]);
      const auto low = hex_value(text[i + 2]);
      if (high && low) {
        bytes.push_back(static_cast<char>((*high << 4) | *low));
        i += 2;
        continue;
      }
    }
    bytes.push_back(text[i]);
  }
  return bytes;
}

}  // namespace corvanta
