#include "app.hpp"

// The process entry runs the shell and nothing else.
int main() { return corvanta::run(); }
