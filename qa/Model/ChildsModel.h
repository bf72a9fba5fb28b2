#pragma once
// A second-level subject: what a question is filed under. The server's `id` is kept as text
// under `child_id` and sent back as the question's `subject_id`.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class ChildsModel : public ServerModel<ChildsModel> {
public:
    using Text = std::optional<std::string>;
    Text child_id, name, dname, pid;

    static void describe(ModelSchema<ChildsModel>& s) {
        s.text("child_id", &ChildsModel::child_id, true, "id")
            .text("name", &ChildsModel::name, true)
            .text("dname", &ChildsModel::dname, true)
            .text("pid", &ChildsModel::pid, true);
    }
};
