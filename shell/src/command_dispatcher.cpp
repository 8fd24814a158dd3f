#include "command_dispatcher.hpp"

#include <exception>
#include <iostream>
#include <memory>
#include <utility>

#include "json_limits.hpp"
#include "utf8.hpp"

namespace corvanta {
namespace {

using nlohmann::json;

constexpr std::string_view kScanLocalAi = "scan_local_ai";
constexpr std::string_view kChatLocal = "chat_local";

Error argument_error(std::string_view command, std::string_view argument, std::string_view problem) {
  return make_error("invalid args `" + std::string(argument) + "` for command `" + std::string(command) +
                    "`: " + std::string(problem));
}

// The value of a required argument of the given JSON type, or the error
// naming it and the command.
Result<const json*> required(const json& args, std::string_view command, const char* argument, json::value_t type,
                             std::string_view expected) {
  const auto found = args.find(argument);
  if (found == args.end()) return argument_error(command, argument, "missing required key");
  if (found->type() != type) {
    return argument_error(command, argument, "expected " + std::string(expected) + ", found " + described_type(*found));
  }
  return &*found;
}

Result<ChatLocalArgs> decode_chat_args(const json& args) {
  auto url = required(args, kChatLocal, "url", json::value_t::string, "a string");
  if (!url) return url.error();
  auto model = required(args, kChatLocal, "model", json::value_t::string, "a string");
  if (!model) return model.error();
  auto messages = required(args, kChatLocal, "messages", json::value_t::array, "an array");
  if (!messages) return messages.error();

  ChatLocalArgs decoded{(*url)->get<std::string>(), (*model)->get<std::string>(), **messages, std::nullopt};
  if (const auto key = args.find("apiKey"); key != args.end() && !key->is_null()) {
    if (!key->is_string()) {
      return argument_error(kChatLocal, "apiKey", "expected a string or null, found " + described_type(*key));
    }
    decoded.api_key = key->get<std::string>();
  }
  return decoded;
}

}  // namespace

CommandDispatcher::CommandDispatcher(WorkerPool& pool, ScanOptions scan, ChatOptions chat)
    : pool_(pool), scan_(std::move(scan)), chat_(chat) {}

bool CommandDispatcher::is_command(std::string_view name) { return name == kScanLocalAi || name == kChatLocal; }

std::optional<Result<CommandBody>> CommandDispatcher::prepare(std::string_view name, const json& args) const {
  if (!is_command(name)) return std::nullopt;
  if (!args.is_object() && !args.is_null()) {
    return Result<CommandBody>(make_error("invalid args for command `" + std::string(name) +
                                          "`: expected an object of named arguments, found " + described_type(args)));
  }
  static const json kNoArguments = json::object();
  const json& named = args.is_null() ? kNoArguments : args;
  if (name == kScanLocalAi) {
    // Takes no arguments; whatever was passed is ignored.
    return Result<CommandBody>(CommandBody([scan = scan_] { return scan_local_ai(scan); }));
  }
  auto decoded = decode_chat_args(named);
  if (!decoded) return Result<CommandBody>(decoded.error());
  return Result<CommandBody>(
      CommandBody([chat_args = std::move(decoded).value(), chat = chat_] { return chat_local(chat_args, chat); }));
}

bool CommandDispatcher::dispatch(std::string_view name, const json& args, CommandReply reply) {
  auto prepared = prepare(name, args);
  if (!prepared) return false;
  if (!*prepared) {
    reply(prepared->error());
    return true;
  }
  pool_.post([command = std::string(name), body = std::move(*prepared).value(), reply = std::move(reply)] {
    run_command_body(command, body, reply);
  });
  return true;
}

void run_command_body(std::string_view name, const CommandBody& body, const CommandReply& reply) {
  std::optional<Result<json>> result;
  try {
    result.emplace(body());
  } catch (const std::exception& error) {
    result.emplace(make_error("command `" + std::string(name) + "` failed: " + to_valid_utf8(error.what())));
  } catch (...) {
    result.emplace(make_error("command `" + std::string(name) + "` failed"));
  }
  reply(std::move(*result));
}

std::string unknown_command_error(std::string_view name) {
  return "unknown command `" + quotable_utf8(name, 100) +
         "`: the native side offers only `chat_local` and `scan_local_ai`";
}

}  // namespace corvanta
