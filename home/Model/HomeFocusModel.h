#pragma once
// One rotating headline of the home reply's focus block: its short label, text and link.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class HomeFocusModel : public ServerModel<HomeFocusModel> {
public:
    std::optional<std::string> tag;
    std::optional<std::string> title;
    std::optional<std::string> url;

    static void describe(ModelSchema<HomeFocusModel>& s) {
        s.text("tag", &HomeFocusModel::tag, true)
            .text("title", &HomeFocusModel::title, true)
            .text("url", &HomeFocusModel::url, true);
    }
};
