#pragma once
// An entry of the course category bars.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

class MintorCategroyModel : public ServerModel<MintorCategroyModel> {
public:
    std::optional<double> ID;
    std::optional<double> tag;
    std::optional<std::string> name;
    std::optional<std::string> dateTime;

    static void describe(ModelSchema<MintorCategroyModel>& s) {
        s.number("ID", &MintorCategroyModel::ID, false, "id")
            .number("tag", &MintorCategroyModel::tag, true)
            .text("name", &MintorCategroyModel::name, true)
            .text("dateTime", &MintorCategroyModel::dateTime, true, "date_time");
    }
};
