#include "command_dispatcher.hpp"

#include <exception>
#include <utility>

#include "contract_texts.hpp"
#include "utf8.hpp"

namespace corvanta {
namespace {

using nlohmann::json;

constexpr std::string_view kScanLocalAi = "scan_local_ai";
constexpr std::string_view kChatLocal = "chat_local";
constexpr std::string_view kListLocalModels = "list_local_models";

// The value of a required argument of the given JSON type, or the error
// naming it and the command.
Result<const json*> required(const json& args, std::string_view command, const char* argument, json::value_t type) {
  const auto found = args.find(argument);
  if (found == args.end()) return make_error(command_argument_missing_error(command, argument));
  if (found->type() != type) {
    return make_error(command_argument_wrong_type_error(command, argument, expected_type(type), *found));
  }
  return &*found;
}

// The server address: a query or fragment is refused, since the command's
// own path ("/v1/models") would be appended inside it.
Result<const json*> server_address(const json& args, std::string_view command) {
  auto url = required(args, command, "url", json::value_t::string);
  if (!url) return url.error();
  if ((*url)->get_ref<const std::string&>().find_first_of("?#") != std::string::npos) {
    return make_error(server_address_query_error(command));
  }
  return url;
}

Result<ChatLocalArgs> decode_chat_args(const json& args) {
  auto url = server_address(args, kChatLocal);
  if (!url) return url.error();
  auto model = required(args, kChatLocal, "model", json::value_t::string);
  if (!model) return model.error();
  auto messages = required(args, kChatLocal, "messages", json::value_t::array);
  if (!messages) return messages.error();

  ChatLocalArgs decoded{(*url)->get<std::string>(), (*model)->get<std::string>(), **messages, std::nullopt, false, {}};
  if (const auto key = args.find("apiKey"); key != args.end() && !key->is_null()) {
    if (!key->is_string()) {
      return make_error(
          command_argument_wrong_type_error(kChatLocal, "apiKey", expected_type(json::value_t::string, true), *key));
    }
    decoded.api_key = key->get<std::string>();
  }
  // `stream`, optional: absent, null or false means one whole reply.
  if (const auto given = args.find("stream"); given != args.end() && !given->is_null()) {
    if (!given->is_boolean()) {
      return make_error(
          command_argument_wrong_type_error(kChatLocal, "stream", expected_type(json::value_t::boolean, true), *given));
    }
    decoded.stream = given->get<bool>();
  }
  // `callId`, optional: the name the page may stop the call by.
  if (const auto given = args.find("callId"); given != args.end() && !given->is_null()) {
    if (!given->is_string()) {
      return make_error(
          command_argument_wrong_type_error(kChatLocal, "callId", expected_type(json::value_t::string, true), *given));
    }
    decoded.call_id = given->get<std::string>();
  }
  return decoded;
}

// `apiKey`, optional: absent or null means no key, anything else but a string is refused.
Result<std::optional<std::string>> optional_api_key(const json& args, std::string_view command) {
  const auto key = args.find("apiKey");
  if (key == args.end() || key->is_null()) return std::optional<std::string>();
  if (!key->is_string()) {
    return make_error(
        command_argument_wrong_type_error(command, "apiKey", expected_type(json::value_t::string, true), *key));
  }
  return std::optional<std::string>(key->get<std::string>());
}

Result<ListModelsArgs> decode_list_models_args(const json& args) {
  auto url = server_address(args, kListLocalModels);
  if (!url) return url.error();
  auto key = optional_api_key(args, kListLocalModels);
  if (!key) return key.error();
  bool probe = false;
  // `probe`, optional: absent or null means a connection test.
  if (const auto given = args.find("probe"); given != args.end() && !given->is_null()) {
    if (!given->is_boolean()) {
      return make_error(command_argument_wrong_type_error(kListLocalModels, "probe",
                                                          expected_type(json::value_t::boolean, true), *given));
    }
    probe = given->get<bool>();
  }
  return ListModelsArgs{(*url)->get<std::string>(), std::move(key).value(), probe};
}

}  // namespace

CommandDispatcher::CommandDispatcher(ScanOptions scan, ChatOptions chat, ListModelsOptions models)
    : scan_(std::move(scan)), chat_(chat), models_(models), cancellations_(std::make_shared<CallCancellations>()) {}

bool CommandDispatcher::is_command(std::string_view name) {
  return name == kScanLocalAi || name == kChatLocal || name == kListLocalModels;
}

std::optional<Result<CommandBody>> CommandDispatcher::prepare(std::string_view name, const json& args) const {
  if (!is_command(name)) return std::nullopt;
  if (!args.is_object() && !args.is_null()) {
    return Result<CommandBody>(make_error(command_arguments_not_an_object_error(name, args)));
  }
  static const json kNoArguments = json::object();
  const json& named = args.is_null() ? kNoArguments : args;
  // Each body keeps its flag while it runs: the page's leaving (or its Stop
  // of a named call) ends the transfer in whatever state it is.
  if (name == kScanLocalAi) {
    // Takes no arguments; whatever was passed is ignored.
    return Result<CommandBody>(
        CommandBody([scan = scan_, flag = cancellations_->enlist({})](const PieceSinkOpener&) mutable {
          scan.cancel = flag.get();
          return scan_local_ai(scan);
        }));
  }
  if (name == kListLocalModels) {
    auto decoded = decode_list_models_args(named);
    if (!decoded) return Result<CommandBody>(decoded.error());
    ListModelsOptions models = models_;
    if (decoded->probe) models.timeout = scan_.timeout;
    return Result<CommandBody>(CommandBody([list_args = std::move(decoded).value(), models,
                                            flag = cancellations_->enlist({})](const PieceSinkOpener&) mutable {
      models.cancel = flag.get();
      return list_local_models(list_args, models);
    }));
  }
  auto decoded = decode_chat_args(named);
  if (!decoded) return Result<CommandBody>(decoded.error());
  auto flag = cancellations_->enlist(decoded->call_id);
  return Result<CommandBody>(CommandBody([chat_args = std::move(decoded).value(), chat = chat_, flag = std::move(flag)](
                                             const PieceSinkOpener& open_stream) mutable -> Result<json> {
    chat.cancel = flag.get();
    if (!chat_args.stream) return chat_local(chat_args, chat);
    auto streamed = chat_local_stream(chat_args, open_stream, chat);
    if (!streamed) return streamed.error();
    return json(nullptr);  // answered through the stream
  }));
}

void run_command_body(std::string_view name, const CommandBody& body, const PieceSinkOpener& open_stream,
                      const CommandReply& reply) {
  std::optional<Result<json>> result;
  try {
    result.emplace(body(open_stream));
  } catch (const std::exception& error) {
    result.emplace(make_error("command `" + std::string(name) + "` failed: " + to_valid_utf8(error.what())));
  } catch (...) {
    result.emplace(make_error("command `" + std::string(name) + "` failed"));
  }
  reply(std::move(*result));
}

}  // namespace corvanta
