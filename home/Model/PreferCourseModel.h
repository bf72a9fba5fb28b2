#pragma once
// One personalised course recommendation: the fields the course row shows and those the
// click logs report. The teacher's name and number come from the nested "teacher" object.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class PreferCourseModel : public ServerModel<PreferCourseModel> {
public:
    std::optional<std::string> a_type, qid, class_course_number, detail_url, teacher_number, number;
    std::optional<std::string> photo_url, name, doc_type, lesson_way, total_pay, info, teacher_name, school_age, area_name,
        course_type, price;
    Json tags;

    static void describe(ModelSchema<PreferCourseModel>& s) {
        s.text("a_type", &PreferCourseModel::a_type, true)
            .text("qid", &PreferCourseModel::qid, true)
            .text("class_course_number", &PreferCourseModel::class_course_number, true)
            .text("detail_url", &PreferCourseModel::detail_url, true)
            .text("teacher_number", &PreferCourseModel::teacher_number, true, "teacher.number")
            .text("number", &PreferCourseModel::number, true)
            .text("photo_url", &PreferCourseModel::photo_url, true)
            .text("name", &PreferCourseModel::name, true)
            .text("doc_type", &PreferCourseModel::doc_type, true)
            .text("lesson_way", &PreferCourseModel::lesson_way, true)
            .text("total_pay", &PreferCourseModel::total_pay, true)
            .text("info", &PreferCourseModel::info, true)
            .text("teacher_name", &PreferCourseModel::teacher_name, true, "teacher.name")
            .text("school_age", &PreferCourseModel::school_age, true)
            .text("area_name", &PreferCourseModel::area_name, true)
            .text("course_type", &PreferCourseModel::course_type, true)
            .text("price", &PreferCourseModel::price, true)
            .array("tags", &PreferCourseModel::tags, true);
    }
};
