#pragma once
// POST ipc://localhost/model/<op>: the page's door to its model files.
//   list     {}              -> {folder, freeBytes, models}
//   download {id, callId}    -> a stream of events (progress, "verifying", "done"),
//                               or an error status while nothing was streamed yet
//   delete   {id}            -> {deleted}
//   add      {}              -> {id, name, bytes} | {cancelled: true}
// Every body runs on a pool of its own, so a download that takes an hour
// never holds up another call; a download named by `callId` stops on
// call/cancel and whenever the page leaves (its ".part" file stays).
#include <filesystem>
#include <functional>
#include <optional>

#include "call_cancellation.hpp"
#include "ipc_router.hpp"
#include "model_files.hpp"
#include "worker_pool.hpp"

namespace corvanta {

// Asks the user for a GGUF file and calls `chosen` exactly once: with its
// path, or nullopt when the user cancelled. `chosen` may be called on any thread.
using ModelFileChooser = std::function<void(std::function<void(std::optional<std::filesystem::path>)> chosen)>;

// `files`, `pool` and `cancellations` must outlive the router.
IpcStreamingRouteHandler make_model_routes(ModelFiles& files, WorkerPool& pool, CallCancellations& cancellations,
                                           ModelFileChooser choose);

}  // namespace corvanta
