#pragma once
// A teaching case of a teacher.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

class CaseModel : public ServerModel<CaseModel> {
public:
    std::optional<std::string> date;
    std::optional<std::string> title;
    std::optional<std::string> content;

    static void describe(ModelSchema<CaseModel>& s) {
        s.text("date", &CaseModel::date, false).text("title", &CaseModel::title, true).text("content", &CaseModel::content, true);
    }
};
