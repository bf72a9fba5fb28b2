#pragma once
// One evaluation of a teacher: the reviewer, the score, the text, its photos and the course it
// was written for. Every field may be missing; a missing one shows as empty.

#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

// The reviewer of an evaluation.
class ComUser : public ServerModel<ComUser> {
public:
    std::optional<std::string> avatar_url, display_name, realname, url;

    static void describe(ModelSchema<ComUser>& s) {
        s.text("avatar_url", &ComUser::avatar_url, true)
            .text("display_name", &ComUser::display_name, true)
            .text("realname", &ComUser::realname, true)
            .text("url", &ComUser::url, true);
    }
};

// The course an evaluation was written for.
class Course : public ServerModel<Course> {
public:
    std::optional<std::string> course_name, lesson_way_name, hours;

    static void describe(ModelSchema<Course>& s) {
        s.text("course_name", &Course::course_name, true)
            .text("lesson_way_name", &Course::lesson_way_name, true)
            .text("hours", &Course::hours, true);
    }
};

class CommentModel : public ServerModel<CommentModel> {
public:
    Ref<ComUser> user;
    std::optional<std::string> stars_level, create_time, info, is_class;
    std::optional<std::string> comment_id, comprehensive_score, course_type, thumb_up;
    Json photo_list;  // dictionaries whose "url" is a photo
    Ref<Course> course;

    static void describe(ModelSchema<CommentModel>& s) {
        using M = CommentModel;
        s.model("user", &M::user, true)
            .text("stars_level", &M::stars_level, true)
            .text("create_time", &M::create_time, true)
            .text("info", &M::info, true)
            .array("photo_list", &M::photo_list, true)
            .text("is_class", &M::is_class, true)
            .text("comment_id", &M::comment_id, true)
            .text("comprehensive_score", &M::comprehensive_score, true)
            .text("course_type", &M::course_type, true)
            .text("thumb_up", &M::thumb_up, true)
            .model("course", &M::course, true);
    }
};
