#pragma once
// A teacher of the lists, maps and cards: what the rows and pins show of one teacher.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class TeacherModel : public ServerModel<TeacherModel> {
public:
    std::optional<std::string> number, name, avatar_url, detail_url, school_age, course, latitude, longitude,
        show_subject, is_online, min_price, has_course, has_video, teacher_type, short_introduce, show_distance,
        free_course_count;
    Json market, right_icon_list, medal_list, footer_item_list;
    std::string first_local = "0";

    static void describe(ModelSchema<TeacherModel>& s) {
        s.text("number", &TeacherModel::number, true)
            .text("name", &TeacherModel::name, true)
            .text("avatar_url", &TeacherModel::avatar_url, true)
            .text("detail_url", &TeacherModel::detail_url, true)
            .text("school_age", &TeacherModel::school_age, true)
            .text("course", &TeacherModel::course, true)
            .text("latitude", &TeacherModel::latitude, true)
            .text("longitude", &TeacherModel::longitude, true)
            .text("show_subject", &TeacherModel::show_subject, true)
            .text("is_online", &TeacherModel::is_online, true)
            .text("min_price", &TeacherModel::min_price, true)
            .text("has_course", &TeacherModel::has_course, true)
            .text("has_video", &TeacherModel::has_video, true)
            .text("teacher_type", &TeacherModel::teacher_type, true)
            .text("short_introduce", &TeacherModel::short_introduce, true)
            .text("show_distance", &TeacherModel::show_distance, true)
            .text("free_course_count", &TeacherModel::free_course_count, true)
            .dictionary("market", &TeacherModel::market, true)
            .array("right_icon_list", &TeacherModel::right_icon_list, true)
            .array("medal_list", &TeacherModel::medal_list, true)
            .array("footer_item_list", &TeacherModel::footer_item_list, true);
    }
};
