// How long a scan takes when no local AI server runs: the common case on a
// machine without one, and what the page waits for before it can say so.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "local_ai.hpp"

namespace {

using corvanta::ProbeTarget;

// A loopback port nothing listens on right now (bound, then released), so
// the scan never meets a stray server on one of the well-known ports.
int free_port() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    if (fd >= 0) ::close(fd);
    return 1;  // port 1: nothing listens there either
  }
  ::close(fd);
  return ntohs(address.sin_port);
}

std::vector<ProbeTarget> closed_probes() {
  std::vector<ProbeTarget> probes;
  for (const auto& row : corvanta::default_probe_table()) probes.push_back({row.name, free_port()});
  return probes;
}

// `localhost` resolves to both ::1 and 127.0.0.1, so each refused probe
// costs two connection attempts; the numeric host shows the difference.
void scan_with_host(benchmark::State& state, const char* host) {
  const std::vector<ProbeTarget> probes = closed_probes();
  const corvanta::ScanOptions options{.probes = probes, .host = host};
  for (auto _ : state) {
    auto result = corvanta::scan_local_ai(options);
    if (!result.ok() || !result->empty()) {
      state.SkipWithError("scan found something or failed");
      break;
    }
    benchmark::DoNotOptimize(result);
  }
  state.counters["probes"] = static_cast<double>(probes.size());
}

void BM_ScanNothingListening_Localhost(benchmark::State& state) { scan_with_host(state, "localhost"); }
void BM_ScanNothingListening_Ipv4(benchmark::State& state) { scan_with_host(state, "127.0.0.1"); }

BENCHMARK(BM_ScanNothingListening_Localhost)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScanNothingListening_Ipv4)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
