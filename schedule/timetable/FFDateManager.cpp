/*
 * Holds one shared date, initially the moment of creation, and stores each new one before posting,
 * so observers that read currentDate() already see it.
 */
#include "schedule/timetable/FFDateManager.h"

#include "platform/foundation/NSNotificationCenter.h"
#include "schedule/ScheduleNotifications.h"

Ref<FFDateManager> FFDateManager::sharedManager() { return Singletons::shared<FFDateManager>(); }

FFDateManager::FFDateManager() : currentDate_(NSDate::date()) {}

void FFDateManager::setCurrentDate(NSDate date) {
    currentDate_ = date;
    NSNotificationCenter::defaultCenter()->postNotificationName(FFDateManagerDateChangedNotification, make<FFDateBox>(date));
}
