#pragma once
// One entry of the home category grid.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class HomeCategoryModel : public ServerModel<HomeCategoryModel> {
public:
    std::optional<std::string> subjectIDs;
    std::optional<std::string> name;
    std::optional<std::string> icon;
    std::optional<std::string> url;
    std::optional<std::string> hot_icon;

    static void describe(ModelSchema<HomeCategoryModel>& s) {
        s.text("subjectIDs", &HomeCategoryModel::subjectIDs, true, "subject_ids")
            .text("name", &HomeCategoryModel::name, true)
            .text("icon", &HomeCategoryModel::icon, true)
            .text("url", &HomeCategoryModel::url, true)
            .text("hot_icon", &HomeCategoryModel::hot_icon, true);
    }
};
