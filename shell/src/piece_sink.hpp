#pragma once
// An answer that reaches the page piece by piece. The backend that carries
// IPC answers provides the sink; the command that streams writes into it from
// its worker as the bytes arrive, and lets it go to end the body.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace corvanta {

class PieceSink {
 public:
  PieceSink() = default;
  PieceSink(const PieceSink&) = delete;
  PieceSink& operator=(const PieceSink&) = delete;
  PieceSink(PieceSink&&) = delete;
  PieceSink& operator=(PieceSink&&) = delete;
  // Ends the body: the page reads to its end.
  virtual ~PieceSink() = default;

  // Passes `piece` on, waiting while the reader is behind. False once nobody
  // reads any more (the page cancelled its request, the window closed):
  // whatever the writer is doing for this answer should stop then. An empty
  // piece sends nothing and only asks that, without waiting, so a writer can
  // notice a reader that left while the source is silent.
  virtual bool write(std::string_view piece) = 0;
};

// Answers a request with status 200, `content_type` and a body written
// through the returned sink; nullptr when it cannot (then nothing was
// answered and the caller answers as usual). Called at most once per request.
using PieceSinkOpener = std::function<std::unique_ptr<PieceSink>(const std::string& content_type)>;

}  // namespace corvanta
