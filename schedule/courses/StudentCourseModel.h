/*
 * Holds the plain data of a bought course and the buttons shown with it; the describe functions
 * name the reply keys that fill the fields.
 */
#pragma once
// One bought course of the course list and its action buttons, as the server chooses them.

#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

class ButtonModel : public ServerModel<ButtonModel> {
public:
    using Text = std::optional<std::string>;
    // Declared because the three-argument constructor below would otherwise suppress the default
    // one.
    ButtonModel() = default;
    // initWithType:Text:entry_url:
    ButtonModel(int64_t type, Text text, Text entry_url) : type(type), text(std::move(text)), entry_url(std::move(entry_url)) {}
    // Stays 0 on a button built without a type.
    int64_t type = 0;
    Text text, entry_url, address, location, entry_class;
    static void describe(ModelSchema<ButtonModel>& s);
};

class StudentCourseModel : public ServerModel<StudentCourseModel> {
public:
    using Text = std::optional<std::string>;
    // Optional text lets a missing value differ from an empty one.
    Text purchase_id, pay_type, status, teacher_user_number, teacher_display_name, teacher_avatar, tag, course_name,
        course_number, course_type, lesson_total, lesson_learned, order_url;
    // Shared references, so a holder of one button sees the same object as this list.
    std::vector<Ref<ButtonModel>> buttons;
    Text tips;
    static void describe(ModelSchema<StudentCourseModel>& s);
};
