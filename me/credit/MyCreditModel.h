#pragma once
// One evaluation a teacher gave the student: the rating ("1" good, "2" medium, "3" bad), the
// text, the time as the server wrote it, the teacher and the course.

#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"
#include "app/Base/Model/UserModel.h"

class MyCreditModel : public ServerModel<MyCreditModel> {
public:
    std::optional<std::string> face_type, info, create_time, fr;
    Ref<UserModel> user;  // the evaluating teacher
    Json course;          // its "course_name" is shown; null when the record has none

    static void describe(ModelSchema<MyCreditModel>& s) {
        using M = MyCreditModel;
        s.text("face_type", &M::face_type, true)
            .text("info", &M::info, true)
            .text("create_time", &M::create_time, true)
            .text("fr", &M::fr, true)
            .model("user", &M::user, true)
            .dictionary("course", &M::course, true);
    }

    // The records of a reply's list, in order; none for a null or a value that is no list.
    static std::vector<Ref<MyCreditModel>> initWithResultArray(const Json& list) { return initWithNSArrayDic(list); }
};
