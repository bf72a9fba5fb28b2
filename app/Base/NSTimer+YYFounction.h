#pragma once
// Pausing and resuming a scheduled timer by moving its next fire date; an invalidated timer is
// left alone.
#include "platform/foundation/threads/NSRunLoop.h"

namespace NSTimer_YYFounction {
// Not firing until resumed.
void pauseTimer(const Ref<NSTimer>& timer);
// Next fire now.
void resumeTimer(const Ref<NSTimer>& timer);
// Next fire now plus the interval; a repeating timer keeps its period from there.
void resumeTimerAfterTimeInterval(const Ref<NSTimer>& timer, double interval);
}  // namespace NSTimer_YYFounction
