/*
 * Holds one question and names its fields for the schema in describe; the texts are optional, so
 * an absent one differs from an empty one, while type starts at 0.
 */
#pragma once
// One follow-up question of the help desk's questions tree.

#include <cstdint>
#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class SEChildModel : public ServerModel<SEChildModel> {
public:
    std::optional<std::string> ID;
    std::optional<std::string> title;
    std::optional<std::string> detail;
    int64_t type = 0;

    static void describe(ModelSchema<SEChildModel>& s) {
        s.text("ID", &SEChildModel::ID, false, "id")
            .text("title", &SEChildModel::title, true)
            .text("detail", &SEChildModel::detail, true)
            .integer("type", &SEChildModel::type, true);
    }
};
