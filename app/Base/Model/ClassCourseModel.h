#pragma once
// One class course of a teacher: a course taught to a group at fixed times, with a price, a
// class size and, optionally, a promotion (`market`). Numbers and flags arrive as texts and are
// read with their integer or boolean value where a row needs one.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class ClassCourseModel : public ServerModel<ClassCourseModel> {
public:
    using Text = std::optional<std::string>;
    Text number, name, price, course_len_str, max_student, total_pay, address, lesson_way, str_time, detail_url, status,
        pay_course_url, pay_course_url2, status_name, status_info, can_order, button_type, show_chaban_price, easemob_username,
        user_number;
    Json market;

    // The promotion state 1 announced, 2 not started, 3 running; 0 for no promotion.
    long promotionState() const;
    // The join-late price flag: the list price shows grey and struck through.
    bool showsJoinLatePrice() const;
    // The class state of the history row ("可报名" … "已完成"); "" for any other code.
    std::string historyStateText() const;
    // max_student − total_pay, not clamped at zero.
    long placesLeft() const;
    // 0 enrols through pay_course_url2; anything else opens a chat with the teacher.
    long applyAction() const;

    static void describe(ModelSchema<ClassCourseModel>& s);
};
