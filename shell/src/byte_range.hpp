#pragma once
// One byte range of a model file, as the page asks for it while loading a
// model piece by piece ("Range: bytes=<first>-<last>"). Asked in pieces, the
// file reaches the page no faster than the runtime takes it, instead of the
// whole file piling up in the page while the runtime starts.
#include <cstdint>
#include <optional>
#include <string_view>

namespace corvanta {

struct ByteRange {
  std::uint64_t first = 0;
  std::uint64_t length = 0;
};

// The most one answer carries: a piece of the file, never the whole of a large one in memory.
inline constexpr std::uint64_t kMaxRangeBytes = 64ULL * 1024 * 1024;

enum class RangeAsk {
  kWhole,          // no Range header: the whole file, streamed
  kRange,          // one satisfiable range of at most kMaxRangeBytes
  kUnsatisfiable,  // a range outside the file, several ranges, another unit, or too large: 416
};

struct RangeDecision {
  RangeAsk ask = RangeAsk::kWhole;
  ByteRange range;
};

// Reads `header` (the Range header's value, or empty when there is none)
// against a file of `size` bytes. "bytes=a-b" and "bytes=a-" (to the end) are
// understood; the last byte is clipped to the file's end.
RangeDecision decide_range(std::string_view header, std::uint64_t size);

}  // namespace corvanta
