#pragma once
// The items and map groups of the teacher, course and institution search replies. Every field
// is optional; texts take numbers as their decimal text. Flags the result page sets are plain
// members the mapper never reads.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

// A text field read as the platform reads a number's text: "1", "Y", "true" are true; empty is false.
bool searchFieldBool(const std::optional<std::string>& field);
double searchFieldDouble(const std::optional<std::string>& field);

class SearchTeacherModel : public ServerModel<SearchTeacherModel> {
public:
    std::optional<std::string> number, name, avatar, detail_url, qid, is_local, lat, lng, artificial_rank, artificial_url,
        has_more, short_introduce, organization_name, display_area, distance, score, comment_count, online_stat, school_age,
        min_price, number_of_free_course, show_subject, has_video_introduction, left_top_icon, vip, cellheight;
    Json courses, tag, top_icon_list, right_icon_list, footer_item_list, market;
    bool isFirstLocal = false;
    bool isSelect = false;

    static void describe(ModelSchema<SearchTeacherModel>& s);
};

class SearchOrgnizationModel : public ServerModel<SearchOrgnizationModel> {
public:
    std::optional<std::string> number, name, name_campus, avatar, left_top_icon, number_of_teacher, number_of_comment, distance,
        min_price, detail_url, qid, is_local, lat, lng, artificial_rank, artificial_url;
    Json top_icon_list;
    bool isFirstLocal = false;

    static void describe(ModelSchema<SearchOrgnizationModel>& s);
};

// The keys of a teacher's course dictionary; the teacher rows read the dictionaries directly.
class SearchTeacherClassModel : public ServerModel<SearchTeacherClassModel> {
public:
    std::optional<std::string> min_price, course_type, name, sales;
    static void describe(ModelSchema<SearchTeacherClassModel>& s) {
        s.text("min_price", &SearchTeacherClassModel::min_price, true)
            .text("course_type", &SearchTeacherClassModel::course_type, true)
            .text("name", &SearchTeacherClassModel::name, true)
            .text("sales", &SearchTeacherClassModel::sales, true);
    }
};

class SearchTeacherGroupModel : public ServerModel<SearchTeacherGroupModel> {
public:
    std::optional<std::string> lat, lng;
    std::vector<Ref<SearchTeacherModel>> list;
    static void describe(ModelSchema<SearchTeacherGroupModel>& s) {
        s.text("lat", &SearchTeacherGroupModel::lat, true)
            .text("lng", &SearchTeacherGroupModel::lng, true)
            .models("list", &SearchTeacherGroupModel::list, true);
    }
};

class SearchOrgnizationGroupModel : public ServerModel<SearchOrgnizationGroupModel> {
public:
    std::optional<std::string> lat, lng;
    std::vector<Ref<SearchOrgnizationModel>> list;
    static void describe(ModelSchema<SearchOrgnizationGroupModel>& s) {
        s.text("lat", &SearchOrgnizationGroupModel::lat, true)
            .text("lng", &SearchOrgnizationGroupModel::lng, true)
            .models("list", &SearchOrgnizationGroupModel::list, true);
    }
};

// The course items stay dictionaries here until the shared course model is in place.
class SearchCourseGroupModel : public ServerModel<SearchCourseGroupModel> {
public:
    std::optional<std::string> lat, lng;
    Json list;
    static void describe(ModelSchema<SearchCourseGroupModel>& s) {
        s.text("lat", &SearchCourseGroupModel::lat, true)
            .text("lng", &SearchCourseGroupModel::lng, true)
            .array("list", &SearchCourseGroupModel::list, true);
    }
};

// What a pin of the result map stands for: one item of the reply, or a group of items at one
// place (its "list").
class SearchPinItem : public NSObject {
public:
    SearchPinItem(Json data, bool group) : data(std::move(data)), group_(group) {}
    Json data;
    bool isGroup() const { return group_; }
    size_t memberCount() const;

private:
    bool group_;
};
