// The ranges the app scheme answers for model files: one range within the
// file, clipped to its end, at most kMaxRangeBytes; anything else refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "byte_range.hpp"

namespace corvanta {
namespace {

struct Case {
  const char* header;
  std::uint64_t size;
  RangeAsk ask;
  std::uint64_t first;
  std::uint64_t length;
};

class ByteRanges : public ::testing::TestWithParam<Case> {};

TEST_P(ByteRanges, DecidedAgainstTheFileSize) {
  const Case& c = GetParam();
  const RangeDecision decision = decide_range(c.header, c.size);
  EXPECT_EQ(decision.ask, c.ask) << c.header;
  if (c.ask == RangeAsk::kRange) {
    EXPECT_EQ(decision.range.first, c.first) << c.header;
    EXPECT_EQ(decision.range.length, c.length) << c.header;
  }
}

constexpr std::uint64_t kMiB = 1024 * 1024;

INSTANTIATE_TEST_SUITE_P(
    Headers, ByteRanges,
    ::testing::Values(Case{"", 100, RangeAsk::kWhole, 0, 0},                       // no header: the whole file
                      Case{"bytes=0-9", 100, RangeAsk::kRange, 0, 10},             // the first piece
                      Case{"bytes=90-199", 100, RangeAsk::kRange, 90, 10},         // clipped at the end
                      Case{"bytes=99-", 100, RangeAsk::kRange, 99, 1},             // open to the end
                      Case{"bytes=100-199", 100, RangeAsk::kUnsatisfiable, 0, 0},  // past the end
                      Case{"bytes=5-4", 100, RangeAsk::kUnsatisfiable, 0, 0},      // backwards
                      Case{"bytes=-10", 100, RangeAsk::kUnsatisfiable, 0, 0},      // a suffix
                      Case{"bytes=0-1,5-6", 100, RangeAsk::kUnsatisfiable, 0, 0},  // several ranges
                      Case{"items=0-1", 100, RangeAsk::kUnsatisfiable, 0, 0},      // another unit
                      Case{"bytes=a-b", 100, RangeAsk::kUnsatisfiable, 0, 0},      // not numbers
                      Case{"bytes=0-99999999999999999999", 100, RangeAsk::kUnsatisfiable, 0, 0},  // overflow
                      Case{"bytes=0-", 0, RangeAsk::kUnsatisfiable, 0, 0},                        // an empty file
                      Case{"bytes=0-", 65 * kMiB, RangeAsk::kUnsatisfiable, 0, 0},  // more than one answer carries
                      Case{"bytes=0-67108863", 65 * kMiB, RangeAsk::kRange, 0, 64 * kMiB}));

}  // namespace
}  // namespace corvanta
