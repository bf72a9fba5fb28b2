#pragma once
// A named group of interest subjects, as the interest lists of the server send them.

#include <optional>
#include <string>
#include <vector>

#include "home/Model/PreferSubjectModel.h"

class PreferSubjectSectionModel : public ServerModel<PreferSubjectSectionModel> {
public:
    std::optional<std::string> ID;
    std::optional<std::string> name;
    std::vector<Ref<PreferSubjectModel>> list;

    static void describe(ModelSchema<PreferSubjectSectionModel>& s) {
        s.text("ID", &PreferSubjectSectionModel::ID, true, "id")
            .text("name", &PreferSubjectSectionModel::name, true)
            .models("list", &PreferSubjectSectionModel::list, true);
    }
};
