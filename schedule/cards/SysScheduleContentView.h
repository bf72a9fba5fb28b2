#pragma once
// One lesson, loaded by its serial number, as a single card over a dimmed backdrop in a window of
// its own, with the card's actions. A refused or failed load shows its message and closes.

#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "schedule/cards/LessonCardOverlay.h"

class SysScheduleContentView : public LessonCardOverlay {
public:
    static Ref<SysScheduleContentView> showInView(const Ref<UIView>& view);
    void didInit() override;

    double sysTime = 0;
    const std::optional<std::string>& scheduleId() const { return scheduleId_; }
    // nil is ignored; a serial number starts the load.
    void setScheduleId(const std::optional<std::string>& scheduleId);
    Ref<ScheduleContentCell> scheduleContentCell();
    Json resultDic;

    void requestServerData();
    void handleDataToUpdateView();

protected:
    CGFloat closeButtonX() const override { return 10; }
    std::string confirmDoneQuestion(const MyScheduleModel& lesson) const override;

private:
    std::optional<std::string> scheduleId_;
    Ref<ScheduleContentCell> card_;
};
