#pragma once
// The native commands that find and talk to OpenAI-compatible AI servers on
// this machine or at an address the user typed. Each call builds its own
// HTTP client and keeps nothing.
#include <atomic>
#include <chrono>
#include <optional>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "piece_sink.hpp"
#include "result.hpp"

namespace corvanta {

struct ProbeTarget {
  std::string name;  // label reported as `name`
  int port;
};

// Ollama 11434, LM Studio 1234, LocalAI 8080, vLLM 8000, text-generation-webui 5000:
// the table of config/contract.json, which the page's stand-in probes too.
std::span<const ProbeTarget> default_probe_table();

// Tests point the scan elsewhere; the shell uses the defaults. The probe rows
// are not copied: they must outlive the options.
struct ScanOptions {
  std::span<const ProbeTarget> probes = default_probe_table();
  std::string host = "localhost";  // probes go to http://{host}:{port}/v1/models; entries carry that base as `url`
  std::chrono::milliseconds timeout{3000};    // per probe, everything included
  const std::atomic<bool>* stop = nullptr;    // see HttpClient::create
  const std::atomic<bool>* cancel = nullptr;  // see HttpClient::create
};

// JSON array of {models, name, port, url} in probe order; errors only when the
// HTTP client cannot be created.
Result<nlohmann::json> scan_local_ai(const ScanOptions& options = {});

struct ChatLocalArgs {
  std::string url;
  std::string model;
  nlohmann::json messages;             // array, passed on unchanged
  std::optional<std::string> api_key;  // nullopt: absent or null
  bool stream = false;                 // the answer as an event stream (chat_local_stream)
  std::string call_id{};               // `callId`: the page's name for the call, to stop it by; may be empty
};

struct ChatOptions {
  // A whole answer: everything. A streamed one: connecting and the head,
  // then each silence in the body.
  std::chrono::milliseconds timeout{120000};
  const std::atomic<bool>* stop = nullptr;    // see HttpClient::create
  const std::atomic<bool>* cancel = nullptr;  // see HttpClient::create
};

Result<nlohmann::json> chat_local(const ChatLocalArgs& args, const ChatOptions& options = {});

// The event that ends a streamed body when the transfer fails after the
// answer began, so the page learns why it ended.
inline constexpr std::string_view kTransportErrorEvent = "corvanta-transport-error";

// The same request with "stream": true. Until the server's success head it
// fails exactly as chat_local does (the caller answers with the error); then
// it opens a sink with the server's content type ("text/event-stream" when
// it names none, or none that fits in a head) and passes each piece of the body on as it arrives. A
// failure after that (the connection broke, the stream went silent for the
// time-out, the window closed) ends the body with one kTransportErrorEvent;
// a sink that stops taking pieces ends the transfer. Ok once the sink was
// opened: the answer has been given.
Result<void> chat_local_stream(const ChatLocalArgs& args, const PieceSinkOpener& open_sink,
                               const ChatOptions& options = {});

struct ListModelsArgs {
  std::string url;                     // base address; one trailing "/" is dropped
  std::optional<std::string> api_key;  // nullopt: absent or null
  // A probe of a well-known local port: the scan's short time-out applies
  // instead of the connection test's, so a candidate that never answers
  // holds the search up no longer than it would hold up a scan.
  bool probe = false;
};

struct ListModelsOptions {
  std::chrono::milliseconds timeout{10000};   // the settings screen's connection test
  const std::atomic<bool>* stop = nullptr;    // see HttpClient::create
  const std::atomic<bool>* cancel = nullptr;  // see HttpClient::create
};

// The server's `/v1/models` reply, unchanged; "HTTP {status}" on a status
// outside 200-299, the client's own text on any other failure.
Result<nlohmann::json> list_local_models(const ListModelsArgs& args, const ListModelsOptions& options = {});

}  // namespace corvanta
