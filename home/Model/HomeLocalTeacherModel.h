#pragma once
// One local teacher of a "card" block of the home page.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class HomeLocalTeacherModel : public ServerModel<HomeLocalTeacherModel> {
public:
    std::optional<std::string> url;
    std::optional<std::string> name;
    std::optional<std::string> thumb;
    std::optional<std::string> primaryTag;
    std::optional<std::string> secondTag;

    static void describe(ModelSchema<HomeLocalTeacherModel>& s) {
        s.text("url", &HomeLocalTeacherModel::url, true)
            .text("name", &HomeLocalTeacherModel::name, true, "title")
            .text("thumb", &HomeLocalTeacherModel::thumb, true)
            .text("primaryTag", &HomeLocalTeacherModel::primaryTag, true, "primary_tag")
            .text("secondTag", &HomeLocalTeacherModel::secondTag, true, "second_tag");
    }
};
