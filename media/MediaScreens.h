#pragma once
// The media screens other subsystems open through their keys, registered at start-up.

#include <functional>

#include "platform/foundation/coding/Json.h"

// `cacheLaunchAdImages` keeps a scanned launch ad's pictures for the next launch.
void registerMediaScreens(std::function<void(const Json& entries)> cacheLaunchAdImages);
