/*
 * Checks JSON text against size, depth and value-count limits before building it, and trims
 * messages for display. The text is read twice: a SAX pass drives a counter that stores nothing
 * but its error, and only if that pass succeeds does the second pass build the tree. A handler
 * that returns false ends the first pass, and its stored error becomes the result.
 */
#include "json_limits.hpp"

#include <exception>

#include "utf8.hpp"

namespace corvanta {
namespace {

using nlohmann::json;

// A first pass that only counts depth and values and notes the parser's own
// complaint, so a value too deep or too large is never built.
class DepthCheck final : public nlohmann::json_sax<json> {
 public:
  explicit DepthCheck(const JsonLimits& limits) : limits_(limits) {}

  bool null() override { return value(); }
  bool boolean(bool) override { return value(); }
  bool number_integer(number_integer_t) override { return value(); }
  bool number_unsigned(number_unsigned_t) override { return value(); }
  bool number_float(number_float_t, const string_t&) override { return value(); }
  bool string(string_t&) override { return value(); }
  bool binary(binary_t&) override { return value(); }
  // Keys are not counted: `{"a":[1,2]}` is four values (object, array, 1, 2) and two levels deep.
  bool key(string_t&) override { return true; }
  // The container is counted as a value first, so when it breaks both limits the error names the
  // value count.
  bool start_object(std::size_t) override { return value() && enter(); }
  bool end_object() override { return leave(); }
  bool start_array(std::size_t) override { return value() && enter(); }
  bool end_array() override { return leave(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    error_ = presentable_message(error.what());
    return false;
  }

  [[nodiscard]] const std::string& error() const { return error_; }

 private:
  bool value() {
    if (++values_ > limits_.max_values) {
      error_ = "more than " + std::to_string(limits_.max_values) + " values";
      return false;
    }
    return true;
  }
  bool enter() {
    if (++depth_ > limits_.max_depth) {
      error_ = "nested deeper than " + std::to_string(limits_.max_depth) + " levels";
      return false;
    }
    return true;
  }
  bool leave() {
    --depth_;
    return true;
  }

  JsonLimits limits_;
  std::size_t depth_ = 0;
  std::size_t values_ = 0;
  std::string error_;
};

}  // namespace

std::string presentable_message(std::string_view message, std::size_t max_bytes) {
  if (message.starts_with("[json.exception.")) {
    const auto end = message.find("] ");
    if (end != std::string_view::npos) message.remove_prefix(end + 2);
  }
  // Cut before the repair, so a huge message is not converted whole. A character split by this cut
  // has at most three bytes left, so it starts past `max_bytes` and the final truncation drops its
  // replacement. That second cut is needed because one bad byte grows to three.
  const std::string valid = to_valid_utf8(message.substr(0, max_bytes + 4));
  return std::string(truncate_utf8(valid, max_bytes));
}

Result<json> parse_json_limited(std::string_view text, const JsonLimits& limits) {
  if (text.size() > limits.max_bytes) return make_error("larger than " + std::to_string(limits.max_bytes) + " bytes");
  try {
    DepthCheck check(limits);
    if (!json::sax_parse(text, &check)) {
      return make_error(check.error().empty() ? std::string("invalid JSON") : check.error());
    }
    return json::parse(text);
  } catch (const std::exception& error) {
    // Out of memory, or a complaint the first pass did not raise.
    return make_error(presentable_message(error.what()));
  }
}

}  // namespace corvanta
