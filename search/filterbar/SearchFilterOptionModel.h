#pragma once
// One option of a choice list the search replies send ("nearby_options", "sort_list"): its id is
// the value a filter item takes when the option is chosen.

#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

class SearchFilterOptionModel : public ServerModel<SearchFilterOptionModel> {
public:
    std::optional<std::string> ID;
    std::optional<std::string> name;
    std::vector<Ref<SearchFilterOptionModel>> items;  // child options, to any depth

    static void describe(ModelSchema<SearchFilterOptionModel>& s) {
        s.text("ID", &SearchFilterOptionModel::ID, true, "id")
            .text("name", &SearchFilterOptionModel::name, true)
            .models("items", &SearchFilterOptionModel::items, true);
    }
};
