#pragma once
// One activity of an "activity" block of the home page.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class HomeActivityModel : public ServerModel<HomeActivityModel> {
public:
    std::optional<std::string> url;
    std::optional<std::string> name;
    std::optional<std::string> thumb;
    std::optional<std::string> primaryTag;

    static void describe(ModelSchema<HomeActivityModel>& s) {
        s.text("url", &HomeActivityModel::url, true)
            .text("name", &HomeActivityModel::name, true, "title")
            .text("thumb", &HomeActivityModel::thumb, true)
            .text("primaryTag", &HomeActivityModel::primaryTag, true, "primary_tag");
    }
};
