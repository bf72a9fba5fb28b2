#pragma once
// A lesson package of a teacher (hours at a discount).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

class ComboesModel : public ServerModel<ComboesModel> {
public:
    std::optional<std::string> comboes_id;
    std::optional<std::string> name;
    std::optional<std::string> hours;
    std::optional<std::string> discount;

    static void describe(ModelSchema<ComboesModel>& s) {
        s.text("comboes_id", &ComboesModel::comboes_id, false, "id")
            .text("name", &ComboesModel::name, true)
            .text("hours", &ComboesModel::hours, true)
            .text("discount", &ComboesModel::discount, true);
    }
};
