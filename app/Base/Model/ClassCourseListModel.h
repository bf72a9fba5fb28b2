#pragma once
// One course in the course lists, search results and recommendations.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

class ClassCourseListModel : public ServerModel<ClassCourseListModel> {
public:
    std::optional<std::string> number;
    std::optional<std::string> name;
    std::optional<std::string> photo_url;
    std::optional<std::string> max_student;
    std::optional<std::string> total_pay;
    std::optional<std::string> student_desc;
    std::optional<std::string> arrangement;
    std::optional<double> price;
    std::optional<std::string> chaban_price;
    std::optional<std::string> status;
    std::optional<std::string> retire_flag;
    std::optional<std::string> lesson_way;
    std::optional<std::string> distance;
    std::optional<std::string> display_area;
    Json org;
    std::optional<std::string> detail_url;
    std::optional<std::string> pay_course_url;
    std::optional<std::string> retire_flag_true;
    Json market;
    std::optional<std::string> class_teacher;
    std::optional<std::string> class_score;
    std::optional<std::string> comment_count;
    std::optional<std::string> bottom_desc;
    std::optional<std::string> address;
    std::optional<std::string> qid;
    std::optional<std::string> a_type;
    std::optional<std::string> class_course_number;
    std::optional<std::string> course_type;
    std::optional<std::string> video_item_cnt;
    std::optional<std::string> expire;
    std::optional<std::string> short_introduce;
    std::optional<std::string> artificial_rank;
    std::optional<std::string> artificial_url;
    bool is_living = false;
    std::optional<std::string> first_info;
    std::optional<std::string> second_info;
    Json button_status;
    std::optional<std::string> sub_id;
    std::optional<std::string> sub_name;
    std::optional<std::string> lng;
    std::optional<std::string> lat;
    std::optional<std::string> has_coupon;
    std::optional<std::string> org_flag;
    std::optional<std::string> online_flag;
    std::optional<std::string> bottom_msg;
    std::optional<std::string> city_dns;
    std::optional<std::string> teacher_number;

    static void describe(ModelSchema<ClassCourseListModel>& s) {
        s.text("number", &ClassCourseListModel::number, true)
            .text("name", &ClassCourseListModel::name, true)
            .text("photo_url", &ClassCourseListModel::photo_url, true)
            .text("max_student", &ClassCourseListModel::max_student, true)
            .text("total_pay", &ClassCourseListModel::total_pay, true)
            .text("student_desc", &ClassCourseListModel::student_desc, true)
            .text("arrangement", &ClassCourseListModel::arrangement, true)
            .number("price", &ClassCourseListModel::price, true)
            .text("chaban_price", &ClassCourseListModel::chaban_price, true)
            .text("status", &ClassCourseListModel::status, true)
            .text("retire_flag", &ClassCourseListModel::retire_flag, true)
            .text("lesson_way", &ClassCourseListModel::lesson_way, true)
            .text("distance", &ClassCourseListModel::distance, true)
            .text("display_area", &ClassCourseListModel::display_area, true)
            .dictionary("org", &ClassCourseListModel::org, true)
            .text("detail_url", &ClassCourseListModel::detail_url, true)
            .text("pay_course_url", &ClassCourseListModel::pay_course_url, true)
            .text("retire_flag_true", &ClassCourseListModel::retire_flag_true, true)
            .dictionary("market", &ClassCourseListModel::market, true)
            .text("class_teacher", &ClassCourseListModel::class_teacher, true)
            .text("class_score", &ClassCourseListModel::class_score, true)
            .text("comment_count", &ClassCourseListModel::comment_count, true)
            .text("bottom_desc", &ClassCourseListModel::bottom_desc, true)
            .text("address", &ClassCourseListModel::address, true)
            .text("qid", &ClassCourseListModel::qid, true)
            .text("a_type", &ClassCourseListModel::a_type, true)
            .text("class_course_number", &ClassCourseListModel::class_course_number, true)
            .text("course_type", &ClassCourseListModel::course_type, true)
            .text("video_item_cnt", &ClassCourseListModel::video_item_cnt, true)
            .text("expire", &ClassCourseListModel::expire, true)
            .text("short_introduce", &ClassCourseListModel::short_introduce, true)
            .text("artificial_rank", &ClassCourseListModel::artificial_rank, true)
            .text("artificial_url", &ClassCourseListModel::artificial_url, true)
            .boolean("is_living", &ClassCourseListModel::is_living, true)
            .text("first_info", &ClassCourseListModel::first_info, true)
            .text("second_info", &ClassCourseListModel::second_info, true)
            .dictionary("button_status", &ClassCourseListModel::button_status, true)
            .text("sub_id", &ClassCourseListModel::sub_id, true)
            .text("sub_name", &ClassCourseListModel::sub_name, true)
            .text("lng", &ClassCourseListModel::lng, true)
            .text("lat", &ClassCourseListModel::lat, true)
            .text("has_coupon", &ClassCourseListModel::has_coupon, true)
            .text("org_flag", &ClassCourseListModel::org_flag, true)
            .text("online_flag", &ClassCourseListModel::online_flag, true)
            .text("bottom_msg", &ClassCourseListModel::bottom_msg, true)
            .text("city_dns", &ClassCourseListModel::city_dns, true)
            .text("teacher_number", &ClassCourseListModel::teacher_number, true);
    }
};
