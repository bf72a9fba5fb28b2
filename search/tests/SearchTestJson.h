#pragma once
// The search tests write their replies and rows as JSON text.

#include "platform/foundation/coding/Json.h"

inline Json dict(const char* text) { return Json::parse(text); }
