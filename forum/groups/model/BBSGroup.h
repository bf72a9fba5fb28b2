#pragma once
// One forum group, as the groups list shows it and as the head of its page.

#include <cstdint>
#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"
#include "forum/groups/model/BBSCheckIn.h"

class BBSGroup : public ServerModel<BBSGroup> {
public:
    int64_t ID = 0;
    std::optional<std::string> name, brief, avatarURLString;
    int64_t badgeFlag = 0;  // 2 hot, 1 new
    std::optional<std::string> groupThreads, groupMembers, groupProfile, groupRank;
    Ref<BBSCheckIn> checkInModel;  // nil: not checked in today

    bool isJoined() const { return joined_; }
    void setJoined(bool joined) { joined_ = joined; }
    bool isHot() const { return badgeFlag == 2; }
    bool isNew() const { return badgeFlag == 1; }
    bool checkedInToday() const { return checkInModel && checkInModel->checkIn; }

    static void describe(ModelSchema<BBSGroup>& s) {
        using M = BBSGroup;
        s.integer("ID", &M::ID, true, "group_id")
            .text("name", &M::name, true, "group_name")
            .text("brief", &M::brief, true, "brief")
            .text("avatarURLString", &M::avatarURLString, true, "avatar")
            .integer("badgeFlag", &M::badgeFlag, true, "is_flag")
            .boolean("isJoined", &M::joined_, true, "is_join")
            .text("groupThreads", &M::groupThreads, true, "threads")
            .text("groupMembers", &M::groupMembers, true, "members")
            .text("groupProfile", &M::groupProfile, true, "profile_url")
            .text("groupRank", &M::groupRank, true, "rank_url")
            .model("checkInModel", &M::checkInModel, true, "check_in");
    }

private:
    bool joined_ = false;
};
