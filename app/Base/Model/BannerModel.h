#pragma once
// A banner of the home and news pages: its picture (an absolute http address, or the name of
// a picture among the app's files), the link a tap opens, a name, a type and further data.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class BannerModel : public ServerModel<BannerModel> {
public:
    std::optional<std::string> imgUrl;
    std::optional<std::string> webUrl;
    std::optional<std::string> name;
    std::optional<std::string> type;
    Json data;

    static void describe(ModelSchema<BannerModel>& s) {
        s.text("imgUrl", &BannerModel::imgUrl)
            .text("webUrl", &BannerModel::webUrl, true)
            .text("name", &BannerModel::name, true)
            .text("type", &BannerModel::type, true)
            .dictionary("data", &BannerModel::data, true);
    }
};
