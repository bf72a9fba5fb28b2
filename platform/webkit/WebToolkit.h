#pragma once
// The desktop toolkit the web engine runs on, started once for the process: on the X display,
// with its main context turned by the main run loop. What else draws with the toolkit (the
// desktop window) starts it here, so one loop turns one context.

#include <string>

namespace WebToolkit {
// Starts the toolkit and the engine once; false, with why in `failure`, when they cannot run here.
bool start(std::string* failure);
}  // namespace WebToolkit
