/*
 * Turns the server's JSON for a replay into optional strings through one schema, so a missing
 * field can be told apart from an empty one by the code that reads it.
 */
#pragma once
// One replay of a bought live course, as the replay list answers it.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class LivePlayBackModel : public ServerModel<LivePlayBackModel> {
public:
    std::optional<std::string> video_index, expire_date, desc, media_id, schedule_time;
    static void describe(ModelSchema<LivePlayBackModel>& s) {
        // The key "description" lands in desc, the one pair whose names differ.
        s.text("video_index", &LivePlayBackModel::video_index, true)
            .text("expire_date", &LivePlayBackModel::expire_date, true)
            .text("description", &LivePlayBackModel::desc, true)
            .text("media_id", &LivePlayBackModel::media_id, true)
            .text("schedule_time", &LivePlayBackModel::schedule_time, true);
    }
};
