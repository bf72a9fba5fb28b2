#include "order/LessonModel.h"

void LessonModel::describe(ModelSchema<LessonModel>& s) {
    s.text("serial_number", &LessonModel::serial_number)
        .text("start_time", &LessonModel::start_time, true)
        .text("end_time", &LessonModel::end_time, true)
        .text("length", &LessonModel::length, true)
        .text("status", &LessonModel::status, true)
        .text("status_name", &LessonModel::status_name, true);
}
