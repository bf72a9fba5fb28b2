#pragma once
// One thread of the member's full lists of collected and published threads. Every key is optional.

#include <cstdint>
#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class BBSCommunityTopicModel : public ServerModel<BBSCommunityTopicModel> {
public:
    int64_t threadId = 0;
    std::optional<std::string> avatarUrl, threadAuthorName, threadTitle, createTime, updateTime, threadTimeTip;
    bool isDeleted = false;
    std::optional<std::string> groupName;

    // The update time when it is not empty, else the creation time, as the server wrote them.
    std::optional<std::string> displayTime() const {
        if (updateTime && !updateTime->empty()) return updateTime;
        return createTime;
    }

    static void describe(ModelSchema<BBSCommunityTopicModel>& s) {
        using M = BBSCommunityTopicModel;
        s.integer("threadId", &M::threadId, true, "thread_id")
            .text("avatarUrl", &M::avatarUrl, true, "avatar")
            .text("threadAuthorName", &M::threadAuthorName, true, "user_name")
            .text("threadTitle", &M::threadTitle, true, "name")
            .text("createTime", &M::createTime, true, "create_time")
            .text("updateTime", &M::updateTime, true, "update_time")
            .text("threadTimeTip", &M::threadTimeTip, true, "time_tip")
            .boolean("isDeleted", &M::isDeleted, true, "is_delete")
            .text("groupName", &M::groupName, true, "group_name");
    }
};
