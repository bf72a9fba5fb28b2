#pragma once
// The one reader of JSON text that comes from outside the process (replies, frames, files
// written earlier, messages from a web page). It refuses text nested deeper than
// kJsonMaxDepth, the limit the platform's JSON serialiser has, so every later walk over a
// value it returned (copying, null removal, model building, writing) stays within that many
// levels and cannot run out of stack.

#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/coding/Json.h"

inline constexpr int kJsonMaxDepth = 512;

// The value of `text` (any JSON value at the top), or a discarded value (`is_discarded()`)
// when the text is not JSON or nests too deep; `error` then says why.
Json jsonParse(std::string_view text, std::string* error = nullptr);
Json jsonParse(const std::vector<uint8_t>& data, std::string* error = nullptr);

// Removes every object member whose value is null, at any depth, without recursion.
void jsonRemoveNulls(Json& value);
