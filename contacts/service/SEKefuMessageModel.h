/*
 * Holds one answer with its follow-up questions and names its fields for the schema in describe.
 * The questions are SEChildModel objects, which have no list of their own, so an entry reaches one
 * level down. SEMessageModel copies a present timestamp and otherwise keeps its own.
 */
#pragma once
// One entry of the help desk's questions tree: its answer and its follow-up questions.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"
#include "contacts/service/SEChildModel.h"

class SEKefuMessageModel : public ServerModel<SEKefuMessageModel> {
public:
    std::optional<std::string> ID;
    std::optional<std::string> title;
    std::optional<std::string> detail;
    int64_t type = 0;
    std::vector<Ref<SEChildModel>> child;
    std::optional<std::string> timestamp;

    static void describe(ModelSchema<SEKefuMessageModel>& s) {
        s.text("ID", &SEKefuMessageModel::ID, false, "id")
            .text("title", &SEKefuMessageModel::title, true)
            .text("detail", &SEKefuMessageModel::detail, true)
            .integer("type", &SEKefuMessageModel::type, true)
            .modelsOrEmpty("child", &SEKefuMessageModel::child)
            .text("timestamp", &SEKefuMessageModel::timestamp, true, "ts");
    }
};
