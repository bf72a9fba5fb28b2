/*
 * Maps one group dictionary of a reply onto typed fields through the schema in describe(). The
 * courses tab draws the two titles as a section header and `list` as the rows below it, and it
 * writes isExpand back when the group is folded or unfolded.
 */
#pragma once
// One course group of the courses tab; "normal" groups are one-to-one and carry the purchase
// data (lesson-hour packages, order page).

#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"
#include "app/Base/Model/ComboesModel.h"
#include "teacher/Model/TeacherDetailCourseModel.h"

class TeacherDetailCourseListModel : public ServerModel<TeacherDetailCourseListModel> {
public:
    std::optional<std::string> type;
    std::optional<std::string> title;
    std::optional<std::string> subTitle;
    std::vector<Ref<TeacherDetailCourseModel>> list;
    std::vector<Ref<ComboesModel>> comboes;
    std::optional<std::string> productDetailUrl;
    std::optional<std::string> moreText;
    // A reply may set the starting state; after that the tab flips it before it inserts or deletes
    // rows.
    bool isExpand = false;

    // A group without a type compares unequal, so it is not one-to-one.
    bool isOneToOneCourse() const { return type == "normal"; }

    static void describe(ModelSchema<TeacherDetailCourseListModel>& s) {
        using M = TeacherDetailCourseListModel;
        // The last argument is the key looked up in the reply where it differs from the field:
        // `type` is filled from "course_type".
        s.text("type", &M::type, true, "course_type")
            .text("title", &M::title, true, "headline")
            .text("subTitle", &M::subTitle, true, "subhead")
            .models("list", &M::list, true)
            .models("comboes", &M::comboes, true)
            .text("productDetailUrl", &M::productDetailUrl, true, "product_detail_url")
            .text("moreText", &M::moreText, true, "more_text")
            .boolean("isExpand", &M::isExpand, true);
    }
};
