#pragma once
// The home reply's focus block read as a logo with rotating headlines: the logo's picture and
// link, the headlines, and the time between two headlines in milliseconds (as text).

#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"
#include "home/Model/HomeFocusModel.h"

class HomeFocusListModel : public ServerModel<HomeFocusListModel> {
public:
    std::optional<std::string> logo_url;
    std::optional<std::string> image;
    std::vector<Ref<HomeFocusModel>> list;
    std::optional<std::string> interval;

    static void describe(ModelSchema<HomeFocusListModel>& s) {
        s.text("logo_url", &HomeFocusListModel::logo_url, true)
            .text("image", &HomeFocusListModel::image, true)
            .models("list", &HomeFocusListModel::list, true)
            .text("interval", &HomeFocusListModel::interval, true);
    }
};
