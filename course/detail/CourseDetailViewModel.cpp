/*
 * Maps the course detail reply onto nested models and turns its loosely typed fields into plain
 * values. Each describe ties reply keys to members; numbers and flags stay as optional text and
 * are parsed only when a reader is called. The outer model's readers pass through to the nested
 * ones and supply a default when a nested model is null, so callers need no null checks of their
 * own.
 */
#include "course/detail/CourseDetailViewModel.h"

#include <cstdlib>

#include "app/Base/NSDictionary+utils.h"

namespace {
// Reads leading decimal digits and ignores the rest: "12" gives 12, "12a" gives 12, and "abc" or
// absent text gives 0. A result of 0 therefore cannot tell a real zero from a missing value.
long integerValue(const std::optional<std::string>& text) { return text ? std::strtol(text->c_str(), nullptr, 10) : 0; }
// Absent text, and text that jsonAsBool cannot read, both count as false.
bool flagValue(const std::optional<std::string>& text) { return text && jsonAsBool(Json(*text)).value_or(false); }
}  // namespace

void CourseInfoModel::describe(ModelSchema<CourseInfoModel>& s) {
    using M = CourseInfoModel;
    // The first entry spells out std::pair to fix the element type for the whole list, which lets
    // the others be bare braces. This works only while every member listed has the same type; a
    // Json field has to be registered separately, as below.
    for (auto [key, member] : {std::pair{"name", &M::name},
                               {"number", &M::number},
                               {"price", &M::price},
                               {"original_price", &M::original_price},
                               {"chaban_price", &M::chaban_price},
                               {"intro", &M::intro},
                               {"lesson_way", &M::lesson_way},
                               {"coupon", &M::coupon},
                               {"show_chaban", &M::show_chaban},
                               {"can_chaban", &M::can_chaban},
                               {"course_type", &M::course_type}})
        s.text(key, member, true);
    s.array("photos", &M::photos, true).dictionary("certs", &M::certs, true).dictionary("course_status", &M::course_status, true);
}

bool CourseInfoModel::isPaid() const { return price && std::strtod(price->c_str(), nullptr) > 0; }
unsigned long CourseInfoModel::courseType() const { return static_cast<unsigned long>(integerValue(course_type)); }
std::string CourseInfoModel::statusName() const {
    // The default is given twice on purpose: once for the lookup, and once for a value that has no
    // text form.
    auto v = NSDictionary_utils::stringValueForKey(course_status, "status_name", "  ");
    return jsonAsText(v).value_or("  ");
}
std::string CourseInfoModel::statusColor() const {
    auto v = NSDictionary_utils::stringValueForKey(course_status, "status_color", "blue");
    return jsonAsText(v).value_or("blue");
}
long CourseInfoModel::statusType() const {
    // Falls back to 0, the same value the outer model's statusType gives when there is no course
    // at all.
    return static_cast<long>(NSDictionary_utils::integerValueForkey(course_status, "status_type", 0));
}
bool CourseInfoModel::showChaban() const { return flagValue(show_chaban); }

void CoursePlanModel::describe(ModelSchema<CoursePlanModel>& s) {
    using M = CoursePlanModel;
    s.text("arrangement", &M::arrangement, true)
        .text("is_other", &M::is_other, true)
        .text("other_content", &M::other_content, true)
        .array("content", &M::content, true);
}

bool CoursePlanModel::isOther() const { return flagValue(is_other); }

void LessonWayModel::describe(ModelSchema<LessonWayModel>& s) {
    using M = LessonWayModel;
    s.text("way", &M::way, true)
        .text("tag", &M::tag, true)
        .text("way_detail", &M::way_detail, true)
        .dictionary("address_url", &M::address_url, true);
}
long LessonWayModel::wayValue() const { return integerValue(way); }

void CourseTeacherModel::describe(ModelSchema<CourseTeacherModel>& s) {
    using M = CourseTeacherModel;
    for (auto [key, member] : {std::pair{"number", &M::number},
                               {"avatar", &M::avatar},
                               {"name", &M::name},
                               {"short_introduce", &M::short_introduce},
                               {"sex", &M::sex},
                               {"school_age", &M::school_age},
                               {"url", &M::url},
                               {"vip", &M::vip}})
        s.text(key, member, true);
}
// Absent, "0" and non-numeric text give false; any other number gives true.
bool CourseTeacherModel::isMale() const { return integerValue(sex) != 0; }

void CourseDetailViewModel::describe(ModelSchema<CourseDetailViewModel>& s) {
    using M = CourseDetailViewModel;
    // Nested models are registered by kind: model for a single object, models for a list. A new
    // nested field needs both a member and an entry here, or it is never filled.
    s.model("course_info", &M::course_info, true)
        .model("organization", &M::organization, true)
        .model("course_plan", &M::course_plan, true)
        .model("lesson_way", &M::lesson_way, true)
        .models("teachers_info", &M::teachers_info, true)
        .model("comments", &M::comments, true)
        .array("course_dec", &M::course_dec, true)
        .text("course_detail_url", &M::course_detail_url, true)
        .text("introduction", &M::introduction, true)
        .text("org_comment_url", &M::org_comment_url, true)
        .text("favorite_status", &M::favorite_status, true)
        .models("other_courses", &M::other_courses, true);
    // These stay raw dictionaries rather than models, and the readers below and the bottom bar
    // look keys up in them by name.
    for (auto [key, member] : {std::pair{"button_status", &M::button_status},
                               {"trial_button", &M::trial_button},
                               {"im_data", &M::im_data},
                               {"tel", &M::tel},
                               {"share", &M::share}})
        s.dictionary(key, member, true);
}

// With no course the type is 0, which the bottom bar treats like any type it has no special layout
// for.
unsigned long CourseDetailViewModel::courseType() const { return course_info ? course_info->courseType() : 0; }
long CourseDetailViewModel::commentCount() const { return comments ? integerValue(comments->total_number) : 0; }
// The default is true, so a reply that leaves the flag out still asks for a login.
bool CourseDetailViewModel::needLogin() const { return NSDictionary_utils::boolValueForKey(button_status, "need_login", true); }
// An empty address matters to the bottom bar: when button data is present, it makes the enrol
// button ignore taps.
std::string CourseDetailViewModel::buttonURL() const {
    return jsonAsText(NSDictionary_utils::stringValueForKey(button_status, "button_url", "")).value_or("");
}
bool CourseDetailViewModel::isFull() const { return NSDictionary_utils::boolValueForKey(button_status, "is_full", false); }
bool CourseDetailViewModel::trialMode() const { return NSDictionary_utils::boolValueForKey(trial_button, "mode", false); }
bool CourseDetailViewModel::isFavorite() const { return flagValue(favorite_status); }
// A missing course counts as free, the same as a course without a price.
bool CourseDetailViewModel::isPaid() const { return course_info && course_info->isPaid(); }
long CourseDetailViewModel::lessonWay() const { return lesson_way ? lesson_way->wayValue() : 0; }
long CourseDetailViewModel::statusType() const { return course_info ? course_info->statusType() : 0; }
// The caller names the key. Since "0" also stands for an absent value, it should be read as no
// target.
std::string CourseDetailViewModel::imValue(const std::string& key) const {
    return jsonAsText(NSDictionary_utils::stringValueForKey(im_data, key, "0")).value_or("0");
}
