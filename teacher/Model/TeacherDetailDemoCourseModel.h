/*
 * Holds one trial course as optional texts plus a JSON array of tags, filled through the schema in
 * describe().
 */
#pragma once
// One trial course as the trial-course row reads it; every key is the property's own name.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class TeacherDetailDemoCourseModel : public ServerModel<TeacherDetailDemoCourseModel> {
public:
    // Both prices are plain texts here, while TeacherDetailCourseModel reads the key "price" as a
    // dictionary and takes its shown price from "now_price".
    std::optional<std::string> course_type, course_number, course_type_cn, headline, now_price, price, status, button_text,
        button_color, url, subhead, other_subhead;
    Json tags;

    static void describe(ModelSchema<TeacherDetailDemoCourseModel>& s) {
        using M = TeacherDetailDemoCourseModel;
        // The string is the key looked up and the member pointer is where the value lands, so
        // renaming a field leaves the reply's key unchanged.
        s.text("course_type", &M::course_type, true)
            .text("course_number", &M::course_number, true)
            .text("course_type_cn", &M::course_type_cn, true)
            .text("headline", &M::headline, true)
            .text("now_price", &M::now_price, true)
            .text("price", &M::price, true)
            .text("status", &M::status, true)
            .text("button_text", &M::button_text, true)
            .text("button_color", &M::button_color, true)
            .text("url", &M::url, true)
            .text("subhead", &M::subhead, true)
            .text("other_subhead", &M::other_subhead, true)
            .array("tags", &M::tags, true);
    }
};
