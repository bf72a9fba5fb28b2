#pragma once
// A subject of the subject tables: what a search is narrowed to. In the subject tree a node
// holds the next level in `child`; `isSelected` 1 marks its section expanded in the subjects tab.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

class SubjectModel : public ServerModel<SubjectModel> {
public:
    int64_t subject_id = 0;
    std::optional<std::string> name;
    std::vector<Ref<SubjectModel>> child;  // the next level of the subject tree; empty for a leaf
    std::optional<double> isSelected;

    static void describe(ModelSchema<SubjectModel>& s) {
        s.integer("subject_id", &SubjectModel::subject_id, false, "id")
            .text("name", &SubjectModel::name, false)
            .models("child", &SubjectModel::child, true)
            .number("isSelected", &SubjectModel::isSelected, true);
    }
    bool isExpanded() const { return isSelected && *isSelected == 1; }
};
