// The cores the shell tells the page: the calling thread's affinity, whatever
// the machine's processor count, and never below one.
#include <gtest/gtest.h>
#include <sched.h>

#include <thread>
#include <vector>

#include "linux/usable_cores.hpp"

namespace corvanta::gtk {
namespace {

// usable_cores() in a thread pinned to `cpus` (only those this process may use).
int cores_when_pinned_to(const std::vector<int>& cpus) {
  int seen = -1;
  std::thread probe([&] {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu : cpus) CPU_SET(cpu, &set);
    if (sched_setaffinity(0, sizeof set, &set) == 0) seen = usable_cores();
  });
  probe.join();
  return seen;
}

TEST(UsableCores, FollowsTheAffinityMask) {
  cpu_set_t own;
  ASSERT_EQ(sched_getaffinity(0, sizeof own, &own), 0);
  std::vector<int> allowed;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &own)) allowed.push_back(cpu);
  }
  ASSERT_FALSE(allowed.empty());
  EXPECT_EQ(usable_cores(), static_cast<int>(allowed.size()));
  // Pinned to one core, then to two where there are two: the count follows the mask.
  EXPECT_EQ(cores_when_pinned_to({allowed.front()}), 1);
  if (allowed.size() >= 2) {
    EXPECT_EQ(cores_when_pinned_to({allowed[0], allowed[1]}), 2);
  }
}

}  // namespace
}  // namespace corvanta::gtk
