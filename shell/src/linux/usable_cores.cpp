#include "linux/usable_cores.hpp"

#include <sched.h>

#include <cstddef>
#include <memory>

namespace corvanta::gtk {

int usable_cores() {
  // Sized for machines with more processors than the fixed cpu_set_t holds.
  constexpr int kMaxCpus = 4096;
  const std::size_t bytes = CPU_ALLOC_SIZE(kMaxCpus);
  const std::unique_ptr<cpu_set_t, void (*)(cpu_set_t*)> set(CPU_ALLOC(kMaxCpus), [](cpu_set_t* s) { CPU_FREE(s); });
  if (!set || sched_getaffinity(0, bytes, set.get()) != 0) return 1;
  const int count = CPU_COUNT_S(bytes, set.get());
  return count > 0 ? count : 1;
}

}  // namespace corvanta::gtk
