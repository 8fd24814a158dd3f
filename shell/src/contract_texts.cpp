#include "contract_texts.hpp"

#include <algorithm>

#include "contract.hpp"
#include "utf8.hpp"

namespace corvanta {
namespace {

using nlohmann::json;
namespace text = contract::text;

// Text from the page, quoted in an error: valid UTF-8, never long.
std::string shown(std::string_view outside) { return quotable_utf8(outside, 100); }

std::string_view type_name(json::value_t type) {
  switch (type) {
    case json::value_t::null:
      return contract::value_type::kNull;
    case json::value_t::boolean:
      return contract::value_type::kBoolean;
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float:
      return contract::value_type::kNumber;
    case json::value_t::string:
      return contract::value_type::kString;
    case json::value_t::array:
      return contract::value_type::kArray;
    case json::value_t::object:
      return contract::value_type::kObject;
    default:
      return contract::value_type::kOther;
  }
}

}  // namespace

std::string fill_text(std::string_view text, TextValues values) {
  std::string out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t open = text.find('{', pos);
    const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) break;
    out.append(text.substr(pos, open - pos));
    const std::string_view name = text.substr(open + 1, close - open - 1);
    const auto* value =
        std::find_if(values.begin(), values.end(), [&](const auto& pair) { return pair.first == name; });
    out.append(value != values.end() ? value->second : text.substr(open, close - open + 1));
    pos = close + 1;
  }
  out.append(text.substr(std::min(pos, text.size())));
  return out;
}

std::string described_type(const json& value) { return std::string(type_name(value.type())); }

std::string expected_type(json::value_t type, bool nullable) {
  const std::string_view name = type_name(type);
  return nullable ? fill_text(contract::value_type::kNullable, {{"type", name}}) : std::string(name);
}

std::string unknown_command_error(std::string_view command) {
  return fill_text(text::kUnknownCommand, {{"command", shown(command)}});
}

std::string command_not_allowed_error(std::string_view command) {
  return fill_text(text::kCommandNotAllowed, {{"command", shown(command)}});
}

std::string command_arguments_not_an_object_error(std::string_view command, const json& args) {
  return fill_text(text::kCommandArgumentsNotAnObject, {{"command", command}, {"found", described_type(args)}});
}

std::string command_argument_missing_error(std::string_view command, std::string_view argument) {
  return fill_text(text::kCommandArgumentMissing, {{"argument", argument}, {"command", command}});
}

std::string command_argument_wrong_type_error(std::string_view command, std::string_view argument,
                                              std::string_view expected, const json& found) {
  return fill_text(
      text::kCommandArgumentWrongType,
      {{"argument", argument}, {"command", command}, {"expected", expected}, {"found", described_type(found)}});
}

std::string server_address_query_error(std::string_view command) {
  return fill_text(text::kServerAddressQueryOrFragment, {{"command", command}});
}

std::string credential_arguments_not_an_object_error(std::string_view operation, const json& args) {
  return fill_text(text::kCredentialArgumentsNotAnObject,
                   {{"operation", shown(operation)}, {"found", described_type(args)}});
}

std::string credential_argument_missing_error(std::string_view operation, std::string_view argument) {
  return fill_text(text::kCredentialArgumentMissing, {{"argument", argument}, {"operation", shown(operation)}});
}

std::string credential_argument_wrong_type_error(std::string_view operation, std::string_view argument,
                                                 std::string_view expected, const json& found) {
  return fill_text(text::kCredentialArgumentWrongType, {{"argument", argument},
                                                        {"operation", shown(operation)},
                                                        {"expected", expected},
                                                        {"found", described_type(found)}});
}

std::string not_a_credential_key_error(std::string_view key) {
  return fill_text(text::kNotACredentialKey, {{"key", shown(key)}});
}

}  // namespace corvanta
