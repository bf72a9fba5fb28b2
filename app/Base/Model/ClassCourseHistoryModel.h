#pragma once
// A past class course of a teacher.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

class ClassCourseHistoryModel : public ServerModel<ClassCourseHistoryModel> {
public:
    std::optional<std::string> number;
    std::optional<std::string> subject_id;
    std::optional<std::string> name;
    std::optional<std::string> course_len_str;
    std::optional<std::string> price;
    std::optional<std::string> max_student;
    std::optional<std::string> address;
    std::optional<std::string> student_desc;
    std::optional<std::string> total_pay;
    std::optional<std::string> status;
    std::optional<std::string> lesson_way;
    std::optional<std::string> str_time;
    std::optional<std::string> detail_url;
    std::optional<std::string> pay_course_url;
    std::optional<std::string> pay_course_url2;
    std::optional<std::string> in_pay;
    std::optional<std::string> succ_pay;
    std::optional<std::string> display_status;
    std::optional<std::string> status_name;

    static void describe(ModelSchema<ClassCourseHistoryModel>& s) {
        s.text("number", &ClassCourseHistoryModel::number, true)
            .text("subject_id", &ClassCourseHistoryModel::subject_id, true)
            .text("name", &ClassCourseHistoryModel::name, true)
            .text("course_len_str", &ClassCourseHistoryModel::course_len_str, true)
            .text("price", &ClassCourseHistoryModel::price, true)
            .text("max_student", &ClassCourseHistoryModel::max_student, true)
            .text("address", &ClassCourseHistoryModel::address, true)
            .text("student_desc", &ClassCourseHistoryModel::student_desc, true)
            .text("total_pay", &ClassCourseHistoryModel::total_pay, true)
            .text("status", &ClassCourseHistoryModel::status, true)
            .text("lesson_way", &ClassCourseHistoryModel::lesson_way, true)
            .text("str_time", &ClassCourseHistoryModel::str_time, true)
            .text("detail_url", &ClassCourseHistoryModel::detail_url, true)
            .text("pay_course_url", &ClassCourseHistoryModel::pay_course_url, true)
            .text("pay_course_url2", &ClassCourseHistoryModel::pay_course_url2, true)
            .text("in_pay", &ClassCourseHistoryModel::in_pay, true)
            .text("succ_pay", &ClassCourseHistoryModel::succ_pay, true)
            .text("display_status", &ClassCourseHistoryModel::display_status, true)
            .text("status_name", &ClassCourseHistoryModel::status_name, true);
    }
};
