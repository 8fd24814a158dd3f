#pragma once
// How many processor cores this process may run on. The page cannot know:
// WebKit reports navigator.hardwareConcurrency as 4 on any machine with fewer
// than 8 cores (and 8 above), so a 2-core machine would run the in-app model
// on 4 threads that take turns on 2 cores. The shell tells the page instead.

namespace corvanta::gtk {

// The cores in the calling thread's affinity mask (what `nproc` counts); at
// least 1, also when the mask cannot be read.
int usable_cores();

}  // namespace corvanta::gtk
