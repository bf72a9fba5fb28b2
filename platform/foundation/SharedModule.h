#pragma once
// One of the program's own shared modules: code that links a heavy library stack (the web
// engine, the codecs) and is opened only when first used, so a process that never shows a page
// or plays a clip never maps those libraries. A module exports one entry function, which
// returns its table of functions; everything else in it stays local to it (its symbols never
// replace the libraries' own). The program's symbols are not visible to a module: what it
// needs of the program reaches it through its table's arguments.

#include <string>

namespace SharedModule {
// The value of `entry` (an `extern "C" void* entry()`: the table, behind `void*`) of the module at `path`,
// which is opened the first time and kept for the process; nullptr, with why in `failure`, when
// the file cannot be opened or has no such entry. Opening the same path again returns the same
// module. Thread-safe.
void* entry(const std::string& path, const char* entry, std::string* failure);
// Opens the module at `path` (its libraries mapped and bound) without calling anything in it, so
// a worker can take that cost ahead of a first use on another thread; `entry` then finds it
// open. False, with why in `failure`, when it cannot be opened. Thread-safe.
bool preload(const std::string& path, std::string* failure);
}  // namespace SharedModule
