#pragma once
// One thread as the forum server sends it, as far as the thread body reads it.

#include <cstdint>
#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class BBSThreadModel : public ServerModel<BBSThreadModel> {
public:
    int64_t threadId = 0;
    std::optional<std::string> threadName;
    int64_t threadUserRole = 0;  // 0 is a teacher
    std::optional<std::string> threadUserName;
    bool threadUserIsVIP = false;
    std::optional<std::string> threadUserVIPIconURLString;
    std::optional<std::string> threadAvatar;
    std::optional<std::string> threadTimeTip;
    bool isGood = false;
    bool isBaned = false;
    bool isTop = false;
    std::optional<std::string> murl;

    static void describe(ModelSchema<BBSThreadModel>& s) {
        using M = BBSThreadModel;
        s.integer("threadId", &M::threadId, true, "thread_id")
            .text("threadName", &M::threadName, true, "name")
            .integer("threadUserRole", &M::threadUserRole, true, "user_role")
            .text("threadUserName", &M::threadUserName, true, "user_name")
            .boolean("threadUserIsVIP", &M::threadUserIsVIP, true, "vip")
            .text("threadUserVIPIconURLString", &M::threadUserVIPIconURLString, true, "vip_icon_url")
            .text("threadAvatar", &M::threadAvatar, true, "avatar")
            .text("threadTimeTip", &M::threadTimeTip, true, "time_tip")
            .boolean("isGood", &M::isGood, true, "is_good")
            .boolean("isBaned", &M::isBaned, true, "is_baned")
            .boolean("isTop", &M::isTop, true, "is_top")
            .text("murl", &M::murl, true, "m_url");
    }
};
