#pragma once

namespace corvanta {

// Builds the shell from its fixed configuration, runs it, and returns when the
// event loop has ended. Fatal start-up failures print their message on
// standard error and end the process with status 101.
int run();

}  // namespace corvanta
