#pragma once
// A teacher in lists, on maps and on the detail pages.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"
#include "app/Base/Model/CaseModel.h"
#include "app/Base/Model/ClassCourseHistoryModel.h"
#include "app/Base/Model/ClassCourseModel.h"
#include "app/Base/Model/ComboesModel.h"
#include "app/Base/Model/CommentModel.h"
#include "app/Base/Model/CourseModel.h"
#include "app/Base/Model/ExperienceModel.h"
#include "app/Base/Model/OrganizationModel.h"
#include "app/Base/Model/PhotoModel.h"
#include "app/Base/Model/Video.h"
#include "app/Base/Model/VideoCourseModel.h"

class TeacherModel : public ServerModel<TeacherModel> {
public:
    std::optional<std::string> number;
    std::optional<std::string> easemob_username;
    std::optional<std::string> name;
    std::optional<std::string> sex;
    std::optional<std::string> avatar_url;
    std::optional<std::string> detail_url;
    std::optional<std::string> stars_level;
    std::optional<std::string> school_age;
    std::optional<std::string> course;
    std::optional<std::string> longitude;
    std::optional<std::string> latitude;
    std::optional<std::string> distance;
    std::optional<std::string> location;
    std::optional<std::string> tags;
    std::optional<std::string> from;
    std::optional<std::string> comment;
    std::optional<std::string> comment_count;
    Json busy_date;
    Ref<OrganizationModel> organization;
    std::optional<std::string> view_times;
    std::optional<std::string> praise_times;
    std::optional<std::string> favourite_times;
    std::optional<std::string> great_score_rate;
    std::optional<std::string> short_introduce;
    std::optional<std::string> other_info_url;
    std::optional<std::string> product_detail_url;
    std::optional<std::string> min_price;
    std::optional<std::string> price;
    std::optional<std::string> student_count;
    Json certs;
    std::optional<std::string> teach_time;
    std::optional<std::string> has_video;
    std::optional<std::string> has_activity_auth;
    std::optional<std::string> is_local;
    std::optional<std::string> has_fav;
    std::optional<std::string> first_local;
    std::optional<std::string> has_class_course;
    std::optional<std::string> user_role;
    std::vector<Ref<Video>> videos;
    std::optional<std::string> photo_count;
    std::vector<Ref<ExperienceModel>> experiences;
    std::vector<Ref<CommentModel>> comments;
    std::vector<Ref<CourseModel>> courses;
    std::vector<Ref<VideoCourseModel>> video_course;
    std::vector<Ref<CaseModel>> cases;
    std::optional<std::string> private_domain;
    Json lesson_ways;
    Json lesson_area;
    Json skill;
    std::vector<Ref<ComboesModel>> comboes;
    std::vector<Ref<ClassCourseModel>> class_course;
    Json audio;
    Json medal;
    Json meta;
    std::optional<std::string> is_online;
    std::optional<std::string> show_distance;
    std::optional<std::string> show_subject;
    Json top_icon_list;
    Json right_icon_list;
    std::optional<std::string> left_top_icon;
    Json medal_list;
    Json footer_item_list;
    std::optional<std::string> teacher_type;
    Json comment_block;
    std::vector<Ref<ClassCourseHistoryModel>> class_course_history;
    std::optional<std::string> more_cert_url;
    std::optional<std::string> more_experience_url;
    std::optional<std::string> more_success_case_url;
    std::optional<std::string> has_more_video_course;
    Json coupon_list;
    Json market;
    std::optional<std::string> free_course_count;
    std::optional<std::string> has_course;
    std::optional<std::string> institution;
    Json access_area;
    std::optional<std::string> price_range;
    std::vector<Ref<PhotoModel>> photos;

    static void describe(ModelSchema<TeacherModel>& s) {
        s.text("number", &TeacherModel::number, true)
            .text("easemob_username", &TeacherModel::easemob_username, true)
            .text("name", &TeacherModel::name, true)
            .text("sex", &TeacherModel::sex, true)
            .text("avatar_url", &TeacherModel::avatar_url, true)
            .text("detail_url", &TeacherModel::detail_url, true)
            .text("stars_level", &TeacherModel::stars_level, true)
            .text("school_age", &TeacherModel::school_age, true)
            .text("course", &TeacherModel::course, true)
            .text("longitude", &TeacherModel::longitude, true)
            .text("latitude", &TeacherModel::latitude, true)
            .text("distance", &TeacherModel::distance, true)
            .text("location", &TeacherModel::location, true)
            .text("tags", &TeacherModel::tags, true)
            .text("from", &TeacherModel::from, true)
            .text("comment", &TeacherModel::comment, true)
            .text("comment_count", &TeacherModel::comment_count, true)
            .dictionary("busy_date", &TeacherModel::busy_date, true)
            .model("organization", &TeacherModel::organization, true)
            .text("view_times", &TeacherModel::view_times, true)
            .text("praise_times", &TeacherModel::praise_times, true)
            .text("favourite_times", &TeacherModel::favourite_times, true)
            .text("great_score_rate", &TeacherModel::great_score_rate, true)
            .text("short_introduce", &TeacherModel::short_introduce, true)
            .text("other_info_url", &TeacherModel::other_info_url, true)
            .text("product_detail_url", &TeacherModel::product_detail_url, true)
            .text("min_price", &TeacherModel::min_price, true)
            .text("price", &TeacherModel::price, true)
            .text("student_count", &TeacherModel::student_count, true)
            .array("certs", &TeacherModel::certs, true)
            .text("teach_time", &TeacherModel::teach_time, true)
            .text("has_video", &TeacherModel::has_video, true)
            .text("has_activity_auth", &TeacherModel::has_activity_auth, true)
            .text("is_local", &TeacherModel::is_local, true)
            .text("has_fav", &TeacherModel::has_fav, true)
            .text("first_local", &TeacherModel::first_local, true)
            .text("has_class_course", &TeacherModel::has_class_course, true)
            .text("user_role", &TeacherModel::user_role, true)
            .models("videos", &TeacherModel::videos, true)
            .text("photo_count", &TeacherModel::photo_count, true)
            .models("experiences", &TeacherModel::experiences, true)
            .models("comments", &TeacherModel::comments, true)
            .models("courses", &TeacherModel::courses, true)
            .models("video_course", &TeacherModel::video_course, true)
            .models("cases", &TeacherModel::cases, true)
            .text("private_domain", &TeacherModel::private_domain, true)
            .dictionary("lesson_ways", &TeacherModel::lesson_ways, true)
            .array("lesson_area", &TeacherModel::lesson_area, true)
            .array("skill", &TeacherModel::skill, true)
            .models("comboes", &TeacherModel::comboes, true)
            .models("class_course", &TeacherModel::class_course, true)
            .dictionary("audio", &TeacherModel::audio, true)
            .array("medal", &TeacherModel::medal, true)
            .array("meta", &TeacherModel::meta, true)
            .text("is_online", &TeacherModel::is_online, true)
            .text("show_distance", &TeacherModel::show_distance, true)
            .text("show_subject", &TeacherModel::show_subject, true)
            .array("top_icon_list", &TeacherModel::top_icon_list, true)
            .array("right_icon_list", &TeacherModel::right_icon_list, true)
            .text("left_top_icon", &TeacherModel::left_top_icon, true)
            .array("medal_list", &TeacherModel::medal_list, true)
            .array("footer_item_list", &TeacherModel::footer_item_list, true)
            .text("teacher_type", &TeacherModel::teacher_type, true)
            .dictionary("comment_block", &TeacherModel::comment_block, true)
            .models("class_course_history", &TeacherModel::class_course_history, true)
            .text("more_cert_url", &TeacherModel::more_cert_url, true)
            .text("more_experience_url", &TeacherModel::more_experience_url, true)
            .text("more_success_case_url", &TeacherModel::more_success_case_url, true)
            .text("has_more_video_course", &TeacherModel::has_more_video_course, true)
            .array("coupon_list", &TeacherModel::coupon_list, true)
            .dictionary("market", &TeacherModel::market, true)
            .text("free_course_count", &TeacherModel::free_course_count, true)
            .text("has_course", &TeacherModel::has_course, true)
            .text("institution", &TeacherModel::institution, true)
            .array("access_area", &TeacherModel::access_area, true)
            .text("price_range", &TeacherModel::price_range, true)
            .models("photos", &TeacherModel::photos, true);
    }

    // The list building of every model, and each teacher's list-cell display flag starts at "0".
    static std::vector<Ref<TeacherModel>> initWithNSArrayDic(const Json& list) {
        auto teachers = ServerModel::initWithNSArrayDic(list);
        for (auto& teacher : teachers) teacher->first_local = "0";
        return teachers;
    }
};
