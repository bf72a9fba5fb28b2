#pragma once
// One course as the course row shows it. The reply's "price" is the dictionary of hourly prices
// (`prices`); the shown price comes from "now_price" (`price`). The kind flags follow `type`
// alone: nothing in a reply sets them.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class TeacherDetailCourseModel : public ServerModel<TeacherDetailCourseModel> {
public:
    std::optional<std::string> number;
    std::optional<std::string> type;
    std::optional<std::string> name;
    std::optional<std::string> desc;
    std::optional<std::string> price;
    std::optional<std::string> originalPrice;
    std::optional<std::string> buttonText;
    std::optional<std::string> buttonColor;
    std::optional<std::string> detailUrl;
    Json tags;
    Json dialog;
    Json prices;

    bool isOneToOneCourse() const { return type == "normal"; }
    bool isDemoCourse() const { return type == "trial"; }
    // A price that is absent or "0" once blanks are trimmed; "0.00" is a price.
    static bool isFreePrice(const std::optional<std::string>& price);

    static void describe(ModelSchema<TeacherDetailCourseModel>& s) {
        using M = TeacherDetailCourseModel;
        s.text("number", &M::number, true, "course_number")
            .text("type", &M::type, true, "course_type")
            .text("name", &M::name, true, "headline")
            .text("desc", &M::desc, true, "subhead")
            .text("price", &M::price, true, "now_price")
            .text("originalPrice", &M::originalPrice, true, "original_price")
            .text("buttonText", &M::buttonText, true, "button_text")
            .text("buttonColor", &M::buttonColor, true, "button_color")
            .text("detailUrl", &M::detailUrl, true, "courses_detail_url")
            .array("tags", &M::tags, true)
            .dictionary("dialog", &M::dialog, true)
            .dictionary("prices", &M::prices, true, "price");
    }
};
