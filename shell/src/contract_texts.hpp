#pragma once
// The shell's answers to bad calls, filled in from the texts of
// config/contract.json. The page's stand-ins build the same texts from the
// same file (platform/contract.ts), so a bad call reads the same with or
// without the shell. Text that came from the page (a command name, a key) is
// quoted as valid UTF-8 and cut to 100 bytes.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace corvanta {

using TextValues = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// `text` with each {name} replaced by its value; inserted values are not
// searched again, and a {name} without a value stays as written.
std::string fill_text(std::string_view text, TextValues values);

// "a string", "an array", "null": how a value's type reads in an error text.
std::string described_type(const nlohmann::json& value);
// How an expected type reads: "a string", or "a string or null".
std::string expected_type(nlohmann::json::value_t type, bool nullable = false);

std::string unknown_command_error(std::string_view command);
std::string command_not_allowed_error(std::string_view command);
std::string command_arguments_not_an_object_error(std::string_view command, const nlohmann::json& args);
std::string command_argument_missing_error(std::string_view command, std::string_view argument);
std::string command_argument_wrong_type_error(std::string_view command, std::string_view argument,
                                              std::string_view expected, const nlohmann::json& found);
// A server address (`url`) with a query or fragment: the command appends its
// own path, which would land inside them.
std::string server_address_query_error(std::string_view command);

std::string credential_arguments_not_an_object_error(std::string_view operation, const nlohmann::json& args);
std::string credential_argument_missing_error(std::string_view operation, std::string_view argument);
std::string credential_argument_wrong_type_error(std::string_view operation, std::string_view argument,
                                                 std::string_view expected, const nlohmann::json& found);
std::string not_a_credential_key_error(std::string_view key);

}  // namespace corvanta
