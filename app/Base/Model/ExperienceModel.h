#pragma once
// A past experience of a teacher.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

class ExperienceModel : public ServerModel<ExperienceModel> {
public:
    std::optional<std::string> start_date;
    std::optional<std::string> end_date;
    std::optional<std::string> content;

    static void describe(ModelSchema<ExperienceModel>& s) {
        s.text("start_date", &ExperienceModel::start_date, true)
            .text("end_date", &ExperienceModel::end_date, true)
            .text("content", &ExperienceModel::content, true);
    }
};
