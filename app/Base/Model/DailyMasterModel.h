#pragma once
// A daily teacher video entry.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"
#include "app/Base/Model/Video.h"

class DailyMasterModel : public ServerModel<DailyMasterModel> {
public:
    std::optional<std::string> master_id;
    std::optional<std::string> title;
    std::optional<std::string> thumb;
    std::optional<std::string> thumb_square;
    std::optional<std::string> letv_id;
    std::optional<std::string> play_url;
    std::optional<std::string> user_name;
    std::optional<std::string> user_tag;
    std::optional<std::string> user_number;
    std::optional<std::string> avatar_url;
    std::optional<std::string> updatetime;
    std::optional<std::string> url;
    std::optional<std::string> daily_number;
    Ref<Video> video;

    static void describe(ModelSchema<DailyMasterModel>& s) {
        s.text("master_id", &DailyMasterModel::master_id, true, "id")
            .text("title", &DailyMasterModel::title, true)
            .text("thumb", &DailyMasterModel::thumb, true)
            .text("thumb_square", &DailyMasterModel::thumb_square, true)
            .text("letv_id", &DailyMasterModel::letv_id, true)
            .text("play_url", &DailyMasterModel::play_url, true)
            .text("user_name", &DailyMasterModel::user_name, true)
            .text("user_tag", &DailyMasterModel::user_tag, true)
            .text("user_number", &DailyMasterModel::user_number, true)
            .text("avatar_url", &DailyMasterModel::avatar_url, true)
            .text("updatetime", &DailyMasterModel::updatetime, true)
            .text("url", &DailyMasterModel::url, true)
            .text("daily_number", &DailyMasterModel::daily_number, true)
            .model("video", &DailyMasterModel::video, true);
    }
};
