/*
 * Binds the reply keys of a timetable lesson to its fields and reads the status text as the number
 * that the LessonStatus table is searched by.
 */
#include "schedule/models/MyScheduleModel.h"

#include "schedule/models/LessonStatus.h"

// "20" gives 20; a missing status gives 0, which has no row in that table and so no group.
long MyScheduleModel::statusCode() const { return LessonStatus::integerValue(status); }

void MyScheduleModel::describe(ModelSchema<MyScheduleModel>& s) {
    // Most values stay text, even counts and flags such as max_hours and disabled. The exceptions
    // are is_class, a real boolean, user, a nested model, and button, kept as raw JSON.
    s.text("serial_number", &MyScheduleModel::serial_number, true)
        .text("status", &MyScheduleModel::status, true)
        .boolean("is_class", &MyScheduleModel::is_class, true)
        .text("start_time", &MyScheduleModel::start_time, true)
        .text("end_time", &MyScheduleModel::end_time, true)
        .text("course_name", &MyScheduleModel::course_name, true)
        .text("lesson_way_name", &MyScheduleModel::lesson_way_name, true)
        .text("use_plat_ensure", &MyScheduleModel::use_plat_ensure, true)
        .model("user", &MyScheduleModel::user, true)
        .text("purchase_id", &MyScheduleModel::purchase_id, true)
        .text("max_hours", &MyScheduleModel::max_hours, true)
        .text("update_reserve_times", &MyScheduleModel::update_reserve_times, true)
        .text("disabled", &MyScheduleModel::disabled, true)
        .dictionary("button", &MyScheduleModel::button, true)
        .text("live_status", &MyScheduleModel::live_status, true)
        .text("live_url", &MyScheduleModel::live_url, true)
        .text("is_mobile_live", &MyScheduleModel::is_mobile_live, true)
        .text("course_type", &MyScheduleModel::course_type, true);
}
