#pragma once
// A subject of the subject tables: what a search is narrowed to.

#include <cstdint>
#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class SubjectModel : public ServerModel<SubjectModel> {
public:
    int64_t subject_id = 0;
    std::optional<std::string> name;

    static void describe(ModelSchema<SubjectModel>& s) {
        s.integer("subject_id", &SubjectModel::subject_id, false).text("name", &SubjectModel::name, false);
    }
};
