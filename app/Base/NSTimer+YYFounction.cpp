#include "app/Base/NSTimer+YYFounction.h"

namespace NSTimer_YYFounction {

void pauseTimer(const Ref<NSTimer>& timer) {
    if (timer && timer->isValid()) timer->setFireDate(NSDate::distantFuture());
}

void resumeTimer(const Ref<NSTimer>& timer) { resumeTimerAfterTimeInterval(timer, 0); }

void resumeTimerAfterTimeInterval(const Ref<NSTimer>& timer, double interval) {
    if (timer && timer->isValid()) timer->setFireDate(NSDate::dateWithTimeIntervalSinceNow(interval));
}

}  // namespace NSTimer_YYFounction
