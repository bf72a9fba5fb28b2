#pragma once
// One evaluation of a teacher, a course or a video course as the server sends it: its course,
// the person shown with it, the student's appended text and the teacher's reply. Every field
// may be missing or null; a missing one stays empty (texts), false (flags) or nil (models).

#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

// A person shown with an evaluation: its writer, or in the student's own list the teacher.
class ComUser : public ServerModel<ComUser> {
public:
    std::optional<std::string> realname, nickname, mobile, avatar_url, display_name, url;

    static void describe(ModelSchema<ComUser>& s) {
        s.text("realname", &ComUser::realname, true)
            .text("nickname", &ComUser::nickname, true)
            .text("mobile", &ComUser::mobile, true)
            .text("avatar_url", &ComUser::avatar_url, true)
            .text("display_name", &ComUser::display_name, true)
            .text("url", &ComUser::url, true);
    }
};

// The course an evaluation was written for.
class Course : public ServerModel<Course> {
public:
    std::optional<std::string> purchase_id, course_id, course_name, hours, lesson_way, real_student, location, note,
        lesson_way_name, display_title;

    static void describe(ModelSchema<Course>& s) {
        using M = Course;
        s.text("purchase_id", &M::purchase_id, true)
            .text("course_id", &M::course_id, true)
            .text("course_name", &M::course_name, true)
            .text("hours", &M::hours, true)
            .text("lesson_way", &M::lesson_way, true)
            .text("real_student", &M::real_student, true)
            .text("location", &M::location, true)
            .text("note", &M::note, true)
            .text("lesson_way_name", &M::lesson_way_name, true)
            .text("display_title", &M::display_title, true);
    }
};

// An appended text of the student or the teacher's reply; an empty `info` shows nothing.
class AdditionalModel : public ServerModel<AdditionalModel> {
public:
    std::optional<std::string> teacher_comment_id, info, type, create_time;

    static void describe(ModelSchema<AdditionalModel>& s) {
        using M = AdditionalModel;
        s.text("teacher_comment_id", &M::teacher_comment_id, true)
            .text("info", &M::info, true)
            .text("type", &M::type, true)
            .text("create_time", &M::create_time, true);
    }
};

class AdditionalTypeModel : public ServerModel<AdditionalTypeModel> {
public:
    Ref<AdditionalModel> student, teacher;

    static void describe(ModelSchema<AdditionalTypeModel>& s) {
        s.model("student", &AdditionalTypeModel::student, true).model("teacher", &AdditionalTypeModel::teacher, true);
    }
};

// One filter option of an evaluation list.
class CommentType : public ServerModel<CommentType> {
public:
    std::optional<std::string> name, value;

    static void describe(ModelSchema<CommentType>& s) {
        s.text("name", &CommentType::name, true).text("value", &CommentType::value, true);
    }
};

class CommentModel : public ServerModel<CommentModel> {
public:
    std::optional<std::string> comment_id, desc_match, teach_result, service_attitude, face_type, info, create_time, fr,
        has_photo, is_class, course_type, stars_level, comprehensive_score, display_title, thumb_up, comment_num, course_number,
        user_id;
    Ref<Course> course;
    Ref<ComUser> user;
    Json photo_list;  // dictionaries with "id" and "url", kept as they came
    bool has_thumb_up = false, anonymous = false, is_my_comment = false, can_modify = false, can_addition = false;
    bool isShowMore = false;  // the row shows the writer's other evaluations (client state)
    bool has_more = false, can_open = false;
    Ref<AdditionalTypeModel> additional;
    Json other_comment;  // the writer's other evaluations of the course, dictionaries of this format

    // `has_photo` read as a flag, with photos to show.
    bool showsPhotos() const;

    static void describe(ModelSchema<CommentModel>& s) {
        using M = CommentModel;
        s.text("comment_id", &M::comment_id, true)
            .text("desc_match", &M::desc_match, true)
            .text("teach_result", &M::teach_result, true)
            .text("service_attitude", &M::service_attitude, true)
            .text("face_type", &M::face_type, true)
            .text("info", &M::info, true)
            .text("create_time", &M::create_time, true)
            .text("fr", &M::fr, true)
            .text("has_photo", &M::has_photo, true)
            .text("is_class", &M::is_class, true)
            .text("course_type", &M::course_type, true)
            .text("stars_level", &M::stars_level, true)
            .text("comprehensive_score", &M::comprehensive_score, true)
            .text("display_title", &M::display_title, true)
            .model("course", &M::course, true)
            .model("user", &M::user, true)
            .array("photo_list", &M::photo_list, true)
            .text("thumb_up", &M::thumb_up, true)
            .boolean("has_thumb_up", &M::has_thumb_up, true)
            .boolean("anonymous", &M::anonymous, true)
            .boolean("is_my_comment", &M::is_my_comment, true)
            .boolean("can_modify", &M::can_modify, true)
            .boolean("can_addition", &M::can_addition, true)
            .text("comment_num", &M::comment_num, true)
            .model("additional", &M::additional, true)
            .text("course_number", &M::course_number, true)
            .text("user_id", &M::user_id, true)
            .boolean("isShowMore", &M::isShowMore, true)
            .boolean("has_more", &M::has_more, true)
            .boolean("can_open", &M::can_open, true)
            .array("other_comment", &M::other_comment, true);
    }
};

inline bool CommentModel::showsPhotos() const {
    if (!photo_list.is_array() || photo_list.empty() || !has_photo) return false;
    return model_detail::toBoolean(Json(*has_photo)).value_or(false);
}
