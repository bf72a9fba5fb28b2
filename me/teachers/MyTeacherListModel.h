#pragma once
// One teacher the student has bought lessons from, as "order/myTeacherList" lists it: the
// teacher, the hours left, the server's line about the purchases and the purchased courses.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"
#include "app/Base/Model/UserModel.h"

class MyTeacherListModel : public ServerModel<MyTeacherListModel> {
public:
    std::optional<std::string> teacher_id, use_hours, display_info;
    Ref<UserModel> user;
    Json course_list = Json::array();

    // use_hours as a number; absent or not a number reads 0.
    double hoursLeft() const;

    static void describe(ModelSchema<MyTeacherListModel>& s) {
        using M = MyTeacherListModel;
        s.text("teacher_id", &M::teacher_id, true)
            .text("use_hours", &M::use_hours, true)
            .text("display_info", &M::display_info, true)
            .model("user", &M::user, true)
            .array("course_list", &M::course_list, true);
    }
};

// The personal centre's device factor: screen width ÷ 320 on a 2× screen 667 points high or on
// any 3× screen, 1 on a screen 568 points high, 0.8 on the others.
namespace MyTeacherLayout {
double deviceFactor();
// A screen exactly 480 points high, which gets tighter frames.
bool isShortScreen();
}  // namespace MyTeacherLayout
