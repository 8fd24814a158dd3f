#include "model_routes.hpp"

#include <memory>
#include <string>
#include <utility>

#include "utf8.hpp"

namespace corvanta {
namespace {

using nlohmann::json;

std::string dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

IpcResponse error_response(int status, const std::string& text) {
  return IpcResponse{status, dump(json{{"error", text}})};
}

// The string argument `member` of `op`, or the answer that refuses the call.
std::optional<std::string> string_argument(const json& args, const char* member, std::string_view op,
                                           const IpcReply& reply, bool required = true) {
  const auto found = args.is_object() ? args.find(member) : args.end();
  if (found == args.end() && !required) return std::string();
  if (found == args.end() || !found->is_string()) {
    reply(error_response(
        400, "invalid args `" + std::string(member) + "` for `model/" + std::string(op) + "`: expected a string"));
    return std::nullopt;
  }
  return found->get<std::string>();
}

template <class T>
bool failed(const ModelResult<T>& result, const IpcReply& reply) {
  if (const auto* failure = std::get_if<ModelFailure>(&result)) {
    reply(error_response(failure->status, failure->message));
    return true;
  }
  return false;
}

// Carries a download's events to the page as server-sent events, once the
// host has answered with the file.
class EventStream final : public DownloadObserver {
 public:
  explicit EventStream(PieceSinkOpener open) : open_(std::move(open)) {}

  bool started() override {
    sink_ = open_("text/event-stream");
    return sink_ != nullptr;
  }
  bool progress(const DownloadProgress& progress) override {
    return send(
        "data: " +
        dump(
            json{{"bytes", progress.bytes}, {"total", progress.total}, {"bytesPerSecond", progress.bytes_per_second}}) +
        "\n\n");
  }
  bool verifying() override { return send("event: verifying\ndata: {}\n\n"); }

  [[nodiscard]] bool streaming() const { return sink_ != nullptr; }
  bool send(const std::string& event) { return sink_ != nullptr && sink_->write(event); }

 private:
  PieceSinkOpener open_;
  std::unique_ptr<PieceSink> sink_;
};

void download(ModelFiles& files, CallCancellations& cancellations, const std::string& id, const std::string& call_id,
              const IpcReply& reply, const PieceSinkOpener& open_stream) {
  const auto cancel = cancellations.enlist(call_id);
  EventStream events(open_stream ? open_stream : PieceSinkOpener([](const std::string&) { return nullptr; }));
  auto failure = files.download(id, cancel.get(), events);
  if (!events.streaming()) {
    if (failure) return reply(error_response(failure->status, failure->message));
    return reply(error_response(500, "the download could not stream its progress"));
  }
  if (failure) {
    (void)events.send("event: corvanta-transport-error\ndata: " + dump(json{{"error", failure->message}}) + "\n\n");
    return;
  }
  (void)events.send("event: done\ndata: {\"state\":\"ready\"}\n\n");
}

}  // namespace

IpcStreamingRouteHandler make_model_routes(ModelFiles& files, WorkerPool& pool, CallCancellations& cancellations,
                                           ModelFileChooser choose) {
  return [&files, &pool, &cancellations, choose = std::move(choose)](std::string_view operation, const json& args,
                                                                     IpcReply reply, PieceSinkOpener open_stream) {
    if (operation == "list") {
      return pool.post([&files, reply = std::move(reply)] {
        auto listed = files.list();
        if (!failed(listed, reply)) reply(IpcResponse{200, dump(std::get<json>(listed))});
      });
    }
    if (operation == "download") {
      auto id = string_argument(args, "id", operation, reply);
      if (!id) return;
      auto call_id = string_argument(args, "callId", operation, reply, false);
      if (!call_id) return;
      return pool.post(
          [&files, &cancellations, id = std::move(*id), call_id = std::move(*call_id), reply = std::move(reply),
           open_stream = std::move(open_stream)] { download(files, cancellations, id, call_id, reply, open_stream); });
    }
    if (operation == "delete") {
      auto id = string_argument(args, "id", operation, reply);
      if (!id) return;
      return pool.post([&files, id = std::move(*id), reply = std::move(reply)] {
        auto removed = files.remove(id);
        if (!failed(removed, reply)) reply(IpcResponse{200, dump(json{{"deleted", std::get<bool>(removed)}})});
      });
    }
    if (operation == "add") {
      if (!choose) return reply(error_response(503, "Adding a model file needs the system's open dialog"));
      return choose([&files, &pool, reply = std::move(reply)](std::optional<std::filesystem::path> path) mutable {
        if (!path) return reply(IpcResponse{200, R"({"cancelled":true})"});
        pool.post([&files, path = std::move(*path), reply = std::move(reply)] {
          auto added = files.add(path);
          if (failed(added, reply)) return;
          const auto& model = std::get<AddedModel>(added);
          reply(IpcResponse{200, dump(json{{"id", model.id}, {"name", model.name}, {"bytes", model.bytes}})});
        });
      });
    }
    reply(error_response(404, "no such IPC route `/model/" + quotable_utf8(operation, 100) + "`"));
  };
}

}  // namespace corvanta
