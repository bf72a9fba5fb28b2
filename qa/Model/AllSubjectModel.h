#pragma once
// One first-level subject of the question subject tree ("wenda/allSubject"), with its
// second-level subjects. The server's `id` is kept as text under `list_id`.

#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"
#include "qa/Model/ChildsModel.h"

class AllSubjectModel : public ServerModel<AllSubjectModel> {
public:
    using Text = std::optional<std::string>;
    Text list_id, name, dname, pid;
    std::vector<Ref<ChildsModel>> childs;

    static void describe(ModelSchema<AllSubjectModel>& s) {
        s.text("list_id", &AllSubjectModel::list_id, true, "id")
            .text("name", &AllSubjectModel::name, true)
            .text("dname", &AllSubjectModel::dname, true)
            .text("pid", &AllSubjectModel::pid, true)
            .models("childs", &AllSubjectModel::childs, true);
    }
};
