#pragma once
// UTF-8 and percent-decoding helpers shared by the file server, the IPC
// router and the local AI bridge.
#include <cstddef>
#include <string>
#include <string_view>

namespace corvanta {

// Copies `bytes`, replacing each maximal ill-formed subsequence with U+FFFD
// (the WHATWG/Unicode "substitution of maximal subparts" rule).
std::string to_valid_utf8(std::string_view bytes);

// The longest prefix of valid UTF-8 `text` that is at most `max_bytes` long
// and does not end inside a character.
std::string_view truncate_utf8(std::string_view text, std::size_t max_bytes);

// Any bytes made fit to quote in a message: cut as truncate_utf8() does,
// then made valid UTF-8, with "…" added when something was cut off.
std::string quotable_utf8(std::string_view text, std::size_t max_bytes);

// Appends the UTF-8 encoding of `code_point` (U+FFFD for surrogates and values past U+10FFFF).
void append_utf8(std::string& out, char32_t code_point);

// Decodes every "%" followed by two hex digits into that byte; any other "%"
// stays as written, and "+" is not a space. The result may hold any bytes at
// all: callers that need text pass it through to_valid_utf8().
std::string percent_decode(std::string_view text);

}  // namespace corvanta
