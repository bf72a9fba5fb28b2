#pragma once
// A district of a city (the teaching-range page).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

class AreaModel : public ServerModel<AreaModel> {
public:
    int64_t area_id = 0;
    std::optional<std::string> level;
    std::optional<std::string> name;
    std::optional<std::string> display_order;
    std::optional<std::string> hidden;

    static void describe(ModelSchema<AreaModel>& s) {
        s.integer("area_id", &AreaModel::area_id, false, "id")
            .text("level", &AreaModel::level, true)
            .text("name", &AreaModel::name, false)
            .text("display_order", &AreaModel::display_order, true)
            .text("hidden", &AreaModel::hidden, true);
    }
};
