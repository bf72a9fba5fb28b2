#pragma once
// The timetable's current date for the whole process. Every set posts
// FFDateManagerDateChangedNotification with the new date, also when it is unchanged.

#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/NSObject.h"

class FFDateManager : public NSObject {
public:
    static Ref<FFDateManager> sharedManager();
    FFDateManager();

    NSDate currentDate() const { return currentDate_; }
    void setCurrentDate(NSDate date);

private:
    NSDate currentDate_;
};

// The notification's object: the date that was set.
class FFDateBox : public NSObject {
public:
    explicit FFDateBox(NSDate d) : date(d) {}
    NSDate date;
};
