#pragma once
// One class course as the course detail page shows it: the `result` of the course detail reply,
// with the course, its plan, its lesson way and its teachers as nested models. Every field is
// optional; the readers below give the defaults the page and its bottom bar rely on.

#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"
#include "app/Base/Model/OrganizationModel.h"
#include "teacher/Model/TeacherDetailCourseModel.h"
#include "teacher/Model/TeacherDetailHomeModel.h"

class CourseInfoModel : public ServerModel<CourseInfoModel> {
public:
    using Text = std::optional<std::string>;
    Text name, number, price, original_price, chaban_price, intro, lesson_way, coupon;
    Json photos, certs, course_status;
    Text show_chaban, can_chaban, course_type;

    // A price above 0 (read as a float) is a paid course; absent, "0" and "0.00" are free.
    bool isPaid() const;
    unsigned long courseType() const;
    std::string statusName() const;   // two blanks when absent
    std::string statusColor() const;  // "blue" when absent
    long statusType() const;
    bool showChaban() const;

    static void describe(ModelSchema<CourseInfoModel>& s);
};

class CoursePlanModel : public ServerModel<CoursePlanModel> {
public:
    std::optional<std::string> arrangement, is_other, other_content;
    Json content;
    // The plan is the free text `other_content` rather than the lesson list.
    bool isOther() const;
    static void describe(ModelSchema<CoursePlanModel>& s);
};

class LessonWayModel : public ServerModel<LessonWayModel> {
public:
    std::optional<std::string> way, tag, way_detail;
    Json address_url;
    long wayValue() const;
    static void describe(ModelSchema<LessonWayModel>& s);
};

class CourseTeacherModel : public ServerModel<CourseTeacherModel> {
public:
    std::optional<std::string> number, avatar, name, short_introduce, sex, school_age, url, vip;
    bool isMale() const;
    static void describe(ModelSchema<CourseTeacherModel>& s);
};

class CourseDetailViewModel : public ServerModel<CourseDetailViewModel> {
public:
    Ref<CourseInfoModel> course_info;
    Ref<OrganizationModel> organization;
    Ref<CoursePlanModel> course_plan;
    Ref<LessonWayModel> lesson_way;
    std::vector<Ref<CourseTeacherModel>> teachers_info;
    Ref<TeacherDetailHomeCommentModel> comments;
    Json course_dec;
    std::optional<std::string> course_detail_url, introduction, org_comment_url, favorite_status;
    std::vector<Ref<TeacherDetailCourseModel>> other_courses;
    Json button_status, trial_button, im_data, tel, share;

    // --- readers with the defaults the page, the bar and the actions share
    unsigned long courseType() const;
    // `total_number` of the evaluations; 0 when there are none.
    long commentCount() const;
    bool hasTrialButton() const { return trial_button.is_object(); }
    bool hasButtonStatus() const { return button_status.is_object(); }
    bool needLogin() const;         // default 1
    std::string buttonURL() const;  // default empty
    bool isFull() const;
    bool trialMode() const;  // default false: a consultation message
    bool isFavorite() const;
    bool isPaid() const;
    long lessonWay() const;
    long statusType() const;
    // The chat target: {c_id, c_role, group_id}, each "0" when absent.
    std::string imValue(const std::string& key) const;

    static void describe(ModelSchema<CourseDetailViewModel>& s);
};
