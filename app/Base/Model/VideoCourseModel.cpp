#include "app/Base/Model/VideoCourseModel.h"

void VideoCourseModel::describe(ModelSchema<VideoCourseModel>& s) {
    const std::pair<const char*, VideoText VideoCourseModel::*> texts[] = {
        {"number", &VideoCourseModel::number},
        {"available", &VideoCourseModel::available},
        {"price", &VideoCourseModel::price},
        {"course_items_count", &VideoCourseModel::course_items_count},
        {"can_access", &VideoCourseModel::can_access},
        {"free_items_count", &VideoCourseModel::free_items_count},
        {"title", &VideoCourseModel::title},
        {"expire_desc", &VideoCourseModel::expire_desc},
        {"url", &VideoCourseModel::url},
        {"is_free", &VideoCourseModel::is_free},
        {"free_tips", &VideoCourseModel::free_tips},
        {"student_count_desc", &VideoCourseModel::student_count_desc},
        {"create_time", &VideoCourseModel::create_time},
        {"detail", &VideoCourseModel::detail},
        {"has_free_item", &VideoCourseModel::has_free_item},
        {"name", &VideoCourseModel::name},
        {"label_ids", &VideoCourseModel::label_ids},
        {"introduce", &VideoCourseModel::introduce},
        {"portrait", &VideoCourseModel::portrait},
        {"preface", &VideoCourseModel::preface},
        {"update_time", &VideoCourseModel::update_time},
        {"verify_status", &VideoCourseModel::verify_status},
        {"subject_id", &VideoCourseModel::subject_id},
    };
    for (auto& [key, member] : texts) s.text(key, member, true);
    s.dictionary("button", &VideoCourseModel::button, true);
}

Ref<VideoCourseModel> VideoCourseModel::initWithDic(const Json& dictionary) {
    auto course = ServerModel<VideoCourseModel>::initWithDic(dictionary);
    if (!course) return nullptr;
    if (auto t = dictionary.find("teacher"); t != dictionary.end() && t->is_object())
        course->teacherModel = VideoTeacherModel::initWithDic(*t);
    if (auto o = dictionary.find("organization"); o != dictionary.end() && o->is_object())
        course->organizationModel = OrganizationModel::initWithDic(*o);
    return course;
}
