#pragma once
// One video course: its page, titles and texts (free lessons, lesson count, validity, students),
// the action button the server offers ("name", "url", "type"), and its teacher and institution.
// Every text field takes a string or a number and may be missing. The teacher's pages read the
// same model as the course pages, so there is one class of this name.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"
#include "app/Base/Model/OrganizationModel.h"

using VideoText = std::optional<std::string>;

class VideoTeacherModel : public ServerModel<VideoTeacherModel> {
public:
    VideoText name, sex, number, avatar_url, short_introduce, url;
    static void describe(ModelSchema<VideoTeacherModel>& s) {
        s.text("name", &VideoTeacherModel::name, true)
            .text("sex", &VideoTeacherModel::sex, true)
            .text("number", &VideoTeacherModel::number, true)
            .text("avatar_url", &VideoTeacherModel::avatar_url, true)
            .text("short_introduce", &VideoTeacherModel::short_introduce, true)
            .text("url", &VideoTeacherModel::url, true);
    }
};

class VideoCourseModel : public ServerModel<VideoCourseModel> {
public:
    VideoText number, available, price, course_items_count, can_access, free_items_count, title, expire_desc, url, is_free,
        free_tips, student_count_desc, create_time, detail, has_free_item, name, label_ids, introduce, portrait, preface,
        update_time, verify_status, subject_id;
    Json button;  // null when the course offers none
    Ref<OrganizationModel> organizationModel;
    Ref<VideoTeacherModel> teacherModel;

    static void describe(ModelSchema<VideoCourseModel>& s);
    // The fields, then the teacher and the institution from their objects; list items and
    // courses inside other models get the fields alone.
    static Ref<VideoCourseModel> initWithDic(const Json& dictionary);
};
