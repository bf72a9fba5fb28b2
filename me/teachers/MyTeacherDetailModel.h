#pragma once
// One order (purchase) of the student with one teacher, as the teacher's page lists it. Every
// field is an optional text, the keys equal the names.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class MyTeacherDetailModel : public ServerModel<MyTeacherDetailModel> {
public:
    std::optional<std::string> purchase_id, status, status_name, create_time, course_name, lesson_way, lesson_way_name,
        total_hours, has_hours, use_hours, is_class, order_detail_url, course_type;

    static void describe(ModelSchema<MyTeacherDetailModel>& s) {
        using M = MyTeacherDetailModel;
        s.text("purchase_id", &M::purchase_id, true)
            .text("status", &M::status, true)
            .text("status_name", &M::status_name, true)
            .text("create_time", &M::create_time, true)
            .text("course_name", &M::course_name, true)
            .text("lesson_way", &M::lesson_way, true)
            .text("lesson_way_name", &M::lesson_way_name, true)
            .text("total_hours", &M::total_hours, true)
            .text("has_hours", &M::has_hours, true)
            .text("use_hours", &M::use_hours, true)
            .text("is_class", &M::is_class, true)
            .text("order_detail_url", &M::order_detail_url, true)
            .text("course_type", &M::course_type, true);
    }
};
