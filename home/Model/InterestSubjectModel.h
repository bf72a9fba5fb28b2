#pragma once
// One subject of a "text" block of the home page.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class InterestSubjectModel : public ServerModel<InterestSubjectModel> {
public:
    std::optional<std::string> url;
    std::optional<std::string> title;

    static void describe(ModelSchema<InterestSubjectModel>& s) {
        s.text("url", &InterestSubjectModel::url, true).text("title", &InterestSubjectModel::title, true);
    }
};
