#pragma once
// One video course of a teacher: its page, its title, the free-lessons note, the lesson count, the
// validity and student texts, and the action button the server offers ("name", "url", "type").

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class VideoCourseModel : public ServerModel<VideoCourseModel> {
public:
    std::optional<std::string> url, title, free_tips, course_items_count, expire_desc, student_count_desc;
    Json button;  // null when the course offers none

    static void describe(ModelSchema<VideoCourseModel>& s) {
        using M = VideoCourseModel;
        s.text("url", &M::url, true)
            .text("title", &M::title, true)
            .text("free_tips", &M::free_tips, true)
            .text("course_items_count", &M::course_items_count, true)
            .text("expire_desc", &M::expire_desc, true)
            .text("student_count_desc", &M::student_count_desc, true)
            .dictionary("button", &M::button, true);
    }
};
