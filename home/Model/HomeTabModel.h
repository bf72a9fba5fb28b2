#pragma once
// One picture link of the home tab row.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class HomeTabModel : public ServerModel<HomeTabModel> {
public:
    std::optional<std::string> icon;
    std::optional<std::string> url;
    std::optional<std::string> title;
    std::optional<std::string> subTitle;
    std::optional<std::string> name;

    static void describe(ModelSchema<HomeTabModel>& s) {
        s.text("icon", &HomeTabModel::icon, true)
            .text("url", &HomeTabModel::url, true)
            .text("title", &HomeTabModel::title, true)
            .text("subTitle", &HomeTabModel::subTitle, true, "sub_title")
            .text("name", &HomeTabModel::name, true);
    }
};
