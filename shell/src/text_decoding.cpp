#include "text_decoding.hpp"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>

#include "owned.hpp"
#include "utf8.hpp"

namespace corvanta {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

enum class Encoding { utf8, utf16le, utf16be, windows1252, other };

// Labels as the web reads them: the Latin-1 and ASCII names all mean
// windows-1252, whose 0x80-0x9F range holds printable characters (€, ‘, ’...).
Encoding encoding_for(std::string_view label) {
  static constexpr std::array<std::string_view, 4> kUtf8 = {"utf-8", "utf8", "unicode-1-1-utf-8", "unicode11utf8"};
  static constexpr std::array<std::string_view, 5> kUtf16le = {"utf-16le", "utf-16", "unicode", "ucs-2", "csunicode"};
  static constexpr std::array<std::string_view, 2> kUtf16be = {"utf-16be", "unicodefffe"};
  static constexpr std::array<std::string_view, 17> kWindows1252 = {
      "windows-1252", "cp1252",     "x-cp1252",    "iso-8859-1",      "iso8859-1",     "iso_8859-1",
      "iso88591",     "latin1",     "l1",          "us-ascii",        "ascii",         "cp819",
      "ibm819",       "iso-ir-100", "csisolatin1", "iso_8859-1:1987", "ansi_x3.4-1968"};
  auto in = [label](const auto& list) { return std::find(list.begin(), list.end(), label) != list.end(); };
  if (label.empty() || in(kUtf8)) return Encoding::utf8;
  if (in(kUtf16le)) return Encoding::utf16le;
  if (in(kUtf16be)) return Encoding::utf16be;
  if (in(kWindows1252)) return Encoding::windows1252;
  return Encoding::other;
}

std::string decode_utf16(std::string_view bytes, bool little_endian) {
  std::string out;
  out.reserve(bytes.size());
  auto unit_at = [&](std::size_t i) {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<char32_t>(little_endian ? (b << 8) | a : (a << 8) | b);
  };
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    const char32_t unit = unit_at(i);
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t next = unit_at(i + 2);
      if (next >= 0xDC00 && next <= 0xDFFF) {
        append_utf8(out, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
        i += 2;
        continue;
      }
    }
    append_utf8(out, unit);  // a lone surrogate comes out as U+FFFD
  }
  if (i < bytes.size()) out.append(kReplacement);  // odd trailing byte
  return out;
}

std::string decode_windows1252(std::string_view bytes) {
  static constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                     0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    append_utf8(out, byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : byte);
  }
  return out;
}

// Any other charset iconv knows. An unknown label reads as UTF-8, as a
// browser would.
std::string decode_with_iconv(std::string_view bytes, const std::string& label) {
  iconv_t raw = iconv_open("UTF-8", label.c_str());
  // iconv_open fails with (iconv_t)-1; compare as an integer rather than forging a pointer.
  if (reinterpret_cast<std::intptr_t>(raw) == -1) return to_valid_utf8(bytes);
  const Owned<void, iconv_close> handle(raw);

  std::string out;
  std::array<char, 4096> buffer{};
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): POSIX iconv takes char** input it never writes
  char* in = const_cast<char*>(bytes.data());
  std::size_t in_left = bytes.size();
  while (in_left > 0) {
    char* out_ptr = buffer.data();
    std::size_t out_left = buffer.size();
    const std::size_t result = iconv(raw, &in, &in_left, &out_ptr, &out_left);
    out.append(buffer.data(), buffer.size() - out_left);
    if (result != static_cast<std::size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    out.append(kReplacement);
    if (errno == EINVAL) break;  // incomplete sequence at the end
    ++in;                        // EILSEQ: skip one byte and go on
    --in_left;
    iconv(raw, nullptr, nullptr, nullptr, nullptr);
  }
  return to_valid_utf8(out);
}

}  // namespace

std::string charset_of(std::string_view content_type) {
  std::size_t pos = content_type.find(';');
  while (pos != std::string_view::npos) {
    std::string_view rest = content_type.substr(pos + 1);
    const std::size_t next = rest.find(';');
    const std::string_view parameter = trim(rest.substr(0, next));
    pos = next == std::string_view::npos ? next : pos + 1 + next;

    const std::size_t equals = parameter.find('=');
    if (equals == std::string_view::npos) continue;
    std::string name(trim(parameter.substr(0, equals)));
    std::transform(name.begin(), name.end(), name.begin(), ascii_lower);
    if (name != "charset") continue;
    std::string_view value = trim(parameter.substr(equals + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    std::string label(trim(value));
    std::transform(label.begin(), label.end(), label.begin(), ascii_lower);
    return label;
  }
  return {};
}

std::string decode_body_text(std::string_view bytes, std::string_view content_type) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return to_valid_utf8(bytes.substr(3));
  if (bytes.starts_with("\xFF\xFE")) return decode_utf16(bytes.substr(2), true);
  if (bytes.starts_with("\xFE\xFF")) return decode_utf16(bytes.substr(2), false);

  const std::string label = charset_of(content_type);
  switch (encoding_for(label)) {
    case Encoding::utf8:
      return to_valid_utf8(bytes);
    case Encoding::utf16le:
      return decode_utf16(bytes, true);
    case Encoding::utf16be:
      return decode_utf16(bytes, false);
    case Encoding::windows1252:
      return decode_windows1252(bytes);
    case Encoding::other:
      return decode_with_iconv(bytes, label);
  }
  return to_valid_utf8(bytes);
}

}  // namespace corvanta
