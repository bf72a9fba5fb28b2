#pragma once
// One teacher of a purchase in the awaiting-evaluation list: whether the student has evaluated
// them ("reviewed", a text read as a flag) and the teacher's avatar, name and number.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class CommentClassesTeacherModel : public ServerModel<CommentClassesTeacherModel> {
public:
    std::optional<std::string> reviewed, teacher_user_id;
    Json user;  // "avatar_url", "name", "number"

    bool isReviewed() const { return reviewed && jsonAsBool(Json(*reviewed)).value_or(false); }

    static void describe(ModelSchema<CommentClassesTeacherModel>& s) {
        s.text("reviewed", &CommentClassesTeacherModel::reviewed, true)
            .text("teacher_user_id", &CommentClassesTeacherModel::teacher_user_id, true)
            .dictionary("user", &CommentClassesTeacherModel::user, true);
    }
};
