#pragma once
// One node of the subject tree as the server gives it: an id (0 for none), a name, its
// children, and an expansion mark (1: its section is expanded in the subjects tab).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

class SubjectModel : public ServerModel<SubjectModel> {
public:
    int64_t subject_id = 0;
    std::optional<std::string> name;
    std::vector<Ref<SubjectModel>> child;
    std::optional<double> isSelected;

    static void describe(ModelSchema<SubjectModel>& s) {
        s.integer("subject_id", &SubjectModel::subject_id, true, "id")
            .text("name", &SubjectModel::name, true)
            .models<SubjectModel>("child", &SubjectModel::child, true)
            .number("isSelected", &SubjectModel::isSelected, true);
    }
    bool isExpanded() const { return isSelected && *isSelected == 1; }
};
