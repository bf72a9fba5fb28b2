#pragma once
// A subject of the subject trees and of the nearby-teachers lists; `total` is the number of
// teachers as the server sends it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

class SubjectModel : public ServerModel<SubjectModel> {
public:
    int64_t subject_id = 0;
    std::optional<std::string> name, level, subnodes, display_order, hidden, img_url, image, total;
    std::vector<Ref<SubjectModel>> child;
    bool isSelected = false;

    static void describe(ModelSchema<SubjectModel>& s) {
        s.integer("subject_id", &SubjectModel::subject_id, false, "id")
            .text("name", &SubjectModel::name, true)
            .text("level", &SubjectModel::level, true)
            .text("subnodes", &SubjectModel::subnodes, true)
            .text("display_order", &SubjectModel::display_order, true)
            .text("hidden", &SubjectModel::hidden, true)
            .text("img_url", &SubjectModel::img_url, true)
            .text("image", &SubjectModel::image, true)
            .text("total", &SubjectModel::total, true)
            .models("child", &SubjectModel::child, true);
    }
};
