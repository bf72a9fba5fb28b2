#pragma once
// A node of the subject tree; `child` nests the same model, so one dictionary builds a whole tree.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

class SubjectModel : public ServerModel<SubjectModel> {
public:
    int64_t subject_id = 0;
    std::optional<std::string> name;
    std::optional<std::string> level;
    std::optional<std::string> subnodes;
    std::optional<std::string> display_order;
    std::optional<std::string> hidden;
    std::vector<Ref<SubjectModel>> child;
    std::optional<std::string> img_url;
    std::optional<std::string> image;
    std::optional<std::string> total;
    std::optional<double> isSelected;

    static void describe(ModelSchema<SubjectModel>& s) {
        s.integer("subject_id", &SubjectModel::subject_id, true, "id")
            .text("name", &SubjectModel::name, true)
            .text("level", &SubjectModel::level, true)
            .text("subnodes", &SubjectModel::subnodes, true)
            .text("display_order", &SubjectModel::display_order, true)
            .text("hidden", &SubjectModel::hidden, true)
            .models("child", &SubjectModel::child, true)
            .text("img_url", &SubjectModel::img_url, true)
            .text("image", &SubjectModel::image, true)
            .text("total", &SubjectModel::total, true)
            .number("isSelected", &SubjectModel::isSelected, true);
    }
    bool isExpanded() const { return isSelected && *isSelected == 1; }
};
