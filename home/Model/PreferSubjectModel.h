#pragma once
// One subject the student may pick as an interest. `selected` is what a save sends; the page
// that edits the interests flips it in place.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class PreferSubjectModel : public ServerModel<PreferSubjectModel> {
public:
    std::optional<std::string> subjectId;
    std::optional<std::string> ID;
    std::optional<std::string> name;
    bool selected = false;

    static void describe(ModelSchema<PreferSubjectModel>& s) {
        s.text("subjectId", &PreferSubjectModel::subjectId, true, "subject_id")
            .text("ID", &PreferSubjectModel::ID, true, "id")
            .text("name", &PreferSubjectModel::name, true)
            .boolean("selected", &PreferSubjectModel::selected, true);
    }
};
