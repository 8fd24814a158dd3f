#include "byte_range.hpp"

#include <charconv>

namespace corvanta {
namespace {

std::optional<std::uint64_t> number(std::string_view text) {
  std::uint64_t value = 0;
  if (text.empty()) return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

RangeDecision decide_range(std::string_view header, std::uint64_t size) {
  if (header.empty()) return {};
  constexpr std::string_view kUnit = "bytes=";
  const RangeDecision refused{RangeAsk::kUnsatisfiable, {}};
  if (!header.starts_with(kUnit)) return refused;
  const std::string_view spec = header.substr(kUnit.size());
  const auto dash = spec.find('-');
  if (dash == std::string_view::npos || spec.find(',') != std::string_view::npos) return refused;
  const auto first = number(spec.substr(0, dash));
  const std::string_view last_text = spec.substr(dash + 1);
  const auto last = last_text.empty() ? std::optional<std::uint64_t>(size == 0 ? 0 : size - 1) : number(last_text);
  if (!first || !last || *first > *last || *first >= size) return refused;
  const std::uint64_t end = *last < size ? *last : size - 1;
  const std::uint64_t length = end - *first + 1;
  if (length > kMaxRangeBytes) return refused;
  return {RangeAsk::kRange, {*first, length}};
}

}  // namespace corvanta
