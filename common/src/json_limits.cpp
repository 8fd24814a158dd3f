#include "json_limits.hpp"

#include <exception>

#include "utf8.hpp"

namespace corvanta {
namespace {

using nlohmann::json;

// A first pass that only counts depth and notes the parser's own complaint,
// so a value too deep is never built.
class DepthCheck final : public nlohmann::json_sax<json> {
 public:
  explicit DepthCheck(std::size_t max_depth) : max_depth_(max_depth) {}

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool key(string_t&) override { return true; }
  bool start_object(std::size_t) override { return enter(); }
  bool end_object() override { return leave(); }
  bool start_array(std::size_t) override { return enter(); }
  bool end_array() override { return leave(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    error_ = presentable_message(error.what());
    return false;
  }

  [[nodiscard]] const std::string& error() const { return error_; }

 private:
  bool enter() {
    if (++depth_ > max_depth_) {
      error_ = "nested deeper than " + std::to_string(max_depth_) + " levels";
      return false;
    }
    return true;
  }
  bool leave() {
    --depth_;
    return true;
  }

  std::size_t max_depth_;
  std::size_t depth_ = 0;
  std::string error_;
};

}  // namespace

std::string presentable_message(std::string_view message, std::size_t max_bytes) {
  if (message.starts_with("[json.exception.")) {
    const auto end = message.find("] ");
    if (end != std::string_view::npos) message.remove_prefix(end + 2);
  }
  const std::string valid = to_valid_utf8(message.substr(0, max_bytes + 4));
  return std::string(truncate_utf8(valid, max_bytes));
}

Result<json> parse_json_limited(std::string_view text, std::size_t max_depth) {
  try {
    DepthCheck check(max_depth);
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
