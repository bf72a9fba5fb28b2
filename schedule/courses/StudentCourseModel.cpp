/*
 * Ties the reply keys of a bought course and its buttons to model fields through the two schemas.
 * Each key is spelled exactly like its member, so renaming a member is harmless only while the
 * quoted key stays as the server sends it.
 */
#include "schedule/courses/StudentCourseModel.h"

// Only the type is read as an integer; the other button values stay optional text.
void ButtonModel::describe(ModelSchema<ButtonModel>& s) {
    s.integer("type", &ButtonModel::type, true)
        .text("text", &ButtonModel::text, true)
        .text("entry_url", &ButtonModel::entry_url, true)
        .text("address", &ButtonModel::address, true)
        .text("location", &ButtonModel::location, true)
        .text("entry_class", &ButtonModel::entry_class, true);
}

// The lesson counts are bound as text, so arithmetic on them needs a conversion first. The buttons
// go through models, which builds one ButtonModel per entry by that class's own schema.
void StudentCourseModel::describe(ModelSchema<StudentCourseModel>& s) {
    s.text("purchase_id", &StudentCourseModel::purchase_id, true)
        .text("pay_type", &StudentCourseModel::pay_type, true)
        .text("status", &StudentCourseModel::status, true)
        .text("teacher_user_number", &StudentCourseModel::teacher_user_number, true)
        .text("teacher_display_name", &StudentCourseModel::teacher_display_name, true)
        .text("teacher_avatar", &StudentCourseModel::teacher_avatar, true)
        .text("tag", &StudentCourseModel::tag, true)
        .text("course_name", &StudentCourseModel::course_name, true)
        .text("course_number", &StudentCourseModel::course_number, true)
        .text("course_type", &StudentCourseModel::course_type, true)
        .text("lesson_total", &StudentCourseModel::lesson_total, true)
        .text("lesson_learned", &StudentCourseModel::lesson_learned, true)
        .text("order_url", &StudentCourseModel::order_url, true)
        .models("buttons", &StudentCourseModel::buttons, true)
        .text("tips", &StudentCourseModel::tips, true);
}
