#pragma once
// One earlier record of a daily series: title, thumbnails, the person presented, the issue
// number, the update time, the page and the record's video. Its id arrives under "id".

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"
#include "app/Base/Model/Video.h"

class PreviousRecordModel : public ServerModel<PreviousRecordModel> {
public:
    std::optional<std::string> has_banner, daily_master_id, title, thumb, thumb_square, daily_number, letv_id, user_name,
        user_tag, user_number, avatar_url, updatetime, url;
    Ref<Video> video;

    static void describe(ModelSchema<PreviousRecordModel>& s) {
        s.text("has_banner", &PreviousRecordModel::has_banner, true)
            .text("daily_master_id", &PreviousRecordModel::daily_master_id, true, "id")
            .text("title", &PreviousRecordModel::title, true)
            .text("thumb", &PreviousRecordModel::thumb, true)
            .text("thumb_square", &PreviousRecordModel::thumb_square, true)
            .text("daily_number", &PreviousRecordModel::daily_number, true)
            .text("letv_id", &PreviousRecordModel::letv_id, true)
            .text("user_name", &PreviousRecordModel::user_name, true)
            .text("user_tag", &PreviousRecordModel::user_tag, true)
            .text("user_number", &PreviousRecordModel::user_number, true)
            .text("avatar_url", &PreviousRecordModel::avatar_url, true)
            .text("updatetime", &PreviousRecordModel::updatetime, true)
            .text("url", &PreviousRecordModel::url, true)
            .model("video", &PreviousRecordModel::video, true);
    }
};
