#pragma once
// A one-to-one course of a teacher with its prices by lesson way (teacher, student, online, discuss); the object under "price" is read whole and member by member.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"
#include "app/Base/Model/SubjectModel.h"

class CourseModel : public ServerModel<CourseModel> {
public:
    std::optional<std::string> course_id;
    std::optional<std::string> user_id;
    std::optional<std::string> subject_id;
    std::optional<std::string> name;
    std::optional<std::string> lesson_way;
    std::optional<std::string> create_time;
    std::optional<std::string> update_time;
    std::optional<std::string> price_teacher;
    std::optional<std::string> price_student;
    std::optional<std::string> price_online;
    std::optional<std::string> price_discuss;
    std::optional<std::string> subject_all_name;
    std::optional<std::string> user_name;
    std::vector<Ref<SubjectModel>> subjects;
    Json price;

    static void describe(ModelSchema<CourseModel>& s) {
        s.text("course_id", &CourseModel::course_id, false, "id")
            .text("user_id", &CourseModel::user_id, true)
            .text("subject_id", &CourseModel::subject_id, true)
            .text("name", &CourseModel::name, true)
            .text("lesson_way", &CourseModel::lesson_way, true)
            .text("create_time", &CourseModel::create_time, true)
            .text("update_time", &CourseModel::update_time, true)
            .text("price_teacher", &CourseModel::price_teacher, true, "price.teacher")
            .text("price_student", &CourseModel::price_student, true, "price.student")
            .text("price_online", &CourseModel::price_online, true, "price.online")
            .text("price_discuss", &CourseModel::price_discuss, true, "price.discuss")
            .text("subject_all_name", &CourseModel::subject_all_name, true)
            .text("user_name", &CourseModel::user_name, true)
            .models("subjects", &CourseModel::subjects, true)
            .dictionary("price", &CourseModel::price, true);
    }
};
