#pragma once
// The server models around a video course (the course itself, with its teacher and institution,
// is app/Base's): one lesson, a catalogue row and a course's evaluation summary. Every text field
// takes a string or a number and may be missing.

#include <cstdint>
#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"
#include "app/Base/Model/OrganizationModel.h"
#include "app/Base/Model/VideoCourseModel.h"

class VideoLessonModel : public ServerModel<VideoLessonModel> {
public:
    VideoText index, pay_status, section_id, number, title, preface;
    bool isSelect = false;  // a screen's selection mark, never read from a reply
    static void describe(ModelSchema<VideoLessonModel>& s) {
        s.text("index", &VideoLessonModel::index, true)
            .text("pay_status", &VideoLessonModel::pay_status, true)
            .text("section_id", &VideoLessonModel::section_id, true)
            .text("number", &VideoLessonModel::number, true)
            .text("title", &VideoLessonModel::title, true)
            .text("preface", &VideoLessonModel::preface, true);
    }
};

class GeneralVideoCourseModel : public ServerModel<GeneralVideoCourseModel> {
public:
    VideoText course_detail_url, detail_url, first_info, name, number, photo_url, price, second_info, student_count, top_icon;
    static void describe(ModelSchema<GeneralVideoCourseModel>& s) {
        s.text("course_detail_url", &GeneralVideoCourseModel::course_detail_url, true)
            .text("detail_url", &GeneralVideoCourseModel::detail_url, true)
            .text("first_info", &GeneralVideoCourseModel::first_info, true)
            .text("name", &GeneralVideoCourseModel::name, true)
            .text("number", &GeneralVideoCourseModel::number, true)
            .text("photo_url", &GeneralVideoCourseModel::photo_url, true)
            .text("price", &GeneralVideoCourseModel::price, true)
            .text("second_info", &GeneralVideoCourseModel::second_info, true)
            .text("student_count", &GeneralVideoCourseModel::student_count, true)
            .text("top_icon", &GeneralVideoCourseModel::top_icon, true);
    }
};

// Five required fields: an object lacking one (or holding null) makes no model.
class VideoCourseGeneralCommentModel : public ServerModel<VideoCourseGeneralCommentModel> {
public:
    bool is_free = false, has_comment = false, can_comment = false;
    int64_t user_total_number = 0;
    std::optional<double> average;
    VideoText price;
    Json comment_tag;
    static void describe(ModelSchema<VideoCourseGeneralCommentModel>& s) {
        s.boolean("is_free", &VideoCourseGeneralCommentModel::is_free)
            .boolean("has_comment", &VideoCourseGeneralCommentModel::has_comment)
            .boolean("can_comment", &VideoCourseGeneralCommentModel::can_comment)
            .integer("user_total_number", &VideoCourseGeneralCommentModel::user_total_number)
            .number("average", &VideoCourseGeneralCommentModel::average)
            .text("price", &VideoCourseGeneralCommentModel::price, true)
            .array("comment_tag", &VideoCourseGeneralCommentModel::comment_tag, true);
    }
};

// A course related to the one shown, in its summary's "相关推荐" strip.
class RecommendCourseModel : public ServerModel<RecommendCourseModel> {
public:
    VideoText image, name, course_type_desc, number, url;
    static void describe(ModelSchema<RecommendCourseModel>& s) {
        s.text("image", &RecommendCourseModel::image, true)
            .text("name", &RecommendCourseModel::name, true)
            .text("course_type_desc", &RecommendCourseModel::course_type_desc, true)
            .text("number", &RecommendCourseModel::number, true)
            .text("url", &RecommendCourseModel::url, true);
    }
};

// An ad of a course's summary: its picture and the link a tap opens.
class AdModel : public ServerModel<AdModel> {
public:
    VideoText img, url;
    static void describe(ModelSchema<AdModel>& s) { s.text("img", &AdModel::img, true).text("url", &AdModel::url, true); }
};
