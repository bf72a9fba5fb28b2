#pragma once
// One headline channel: its id (required: a channel without one does not map), the tab title
// and a link carried unchanged.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class ChannelModel : public ServerModel<ChannelModel> {
public:
    std::optional<std::string> channel_id, name, url;

    static void describe(ModelSchema<ChannelModel>& s) {
        s.text("channel_id", &ChannelModel::channel_id)
            .text("name", &ChannelModel::name, true)
            .text("url", &ChannelModel::url, true);
    }
};
