#pragma once
// One lesson of a purchase as the order detail reply lists it: its times ("yyyy-MM-dd
// HH:mm:ss"), its length in whole minutes and its status text, shown as sent. The schedule
// reads the same record.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class LessonModel : public ServerModel<LessonModel> {
public:
    using Text = std::optional<std::string>;
    Text serial_number, start_time, end_time, length, status, status_name;
    static void describe(ModelSchema<LessonModel>& s);
};
