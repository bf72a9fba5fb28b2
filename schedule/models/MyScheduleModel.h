#pragma once
// One lesson of the student's timetable as the schedule replies carry it; every field optional,
// numbers and flags arriving as their decimal text.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"
#include "app/Base/Model/UserModel.h"

class MyScheduleModel : public ServerModel<MyScheduleModel> {
public:
    using Text = std::optional<std::string>;
    Text serial_number, status;
    bool is_class = false;
    Text start_time, end_time, course_name, lesson_way_name, use_plat_ensure;
    Ref<UserModel> user;
    Text purchase_id, max_hours, update_reserve_times, disabled;
    Json button;  // {"is_appeal": flag}
    Text live_status, live_url, is_mobile_live, course_type;

    // The status read as an integer: 0 (no lesson state) when missing or not a number.
    long statusCode() const;
    static void describe(ModelSchema<MyScheduleModel>& s);
};
