/*
 * Holds one thread record and the table that maps server keys to its members. describe is the only
 * link between the two: a new field needs both a member and an entry there. Text members are
 * optional, so an unset text differs from an empty one, while numbers and flags start at 0 or
 * false and cannot show that difference. Photos are nested models of their own type.
 */
#pragma once
// One thread as the forum server sends it for the thread page. "is_new" is not a field of the
// record: the key is ignored.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"
#include "forum/thread/BBSThreadPhotoModel.h"

class BBSThreadModel : public ServerModel<BBSThreadModel> {
public:
    // Two separate ids: this one comes from the key "id", threadId from "thread_id".
    int64_t Id = 0;
    int64_t threadId = 0;
    std::optional<std::string> threadForumGroupId;
    std::optional<std::string> threadName;
    std::optional<std::string> threadSummary;
    std::optional<std::string> threadContent;
    int64_t threadUserId = 0;
    int64_t threadUserNumber = 0;
    // The default 0 is also the teacher's value, so an unset role reads the same as a teacher's.
    int64_t threadUserRole = 0;  // 0 is a teacher
    std::optional<std::string> threadUserName;
    bool threadUserIsVIP = false;
    std::optional<std::string> threadUserVIPIconURLString;
    std::optional<std::string> threadAvatar;
    int64_t threadPosts = 0;
    int64_t threadZans = 0;
    std::optional<std::string> threadTimeTip;
    std::optional<std::string> threadCreateTime;
    std::optional<std::string> threadUpdateTime;
    bool isGood = false;
    bool isBaned = false;
    bool isDelete = false;
    bool isHot = false;
    bool isTop = false;
    bool isCollected = false;
    // Sent by the server under its own key; nothing here derives it from photos or keeps the two
    // in step.
    bool hasPhoto = false;
    std::optional<std::string> sharelUrl;
    // A plain vector, not an optional one: a thread without photos is simply an empty list.
    std::vector<Ref<BBSThreadPhotoModel>> photos;
    std::optional<std::string> murl;
    bool isZan = false;
    std::optional<std::string> homepage;
    bool isOwner = false;

    // Each entry gives the member's name, a pointer to it and, last, the key in the server's
    // record.
    static void describe(ModelSchema<BBSThreadModel>& s) {
        using M = BBSThreadModel;
        // The call has to fit the member's type: integer for int64_t, text for an optional string,
        // boolean for bool. Keys can differ from the member names, as with sharelUrl, read from
        // "share_url", or murl, read from "m_url".
        s.integer("Id", &M::Id, true, "id")
            .integer("threadId", &M::threadId, true, "thread_id")
            .text("threadForumGroupId", &M::threadForumGroupId, true, "group_id")
            .text("threadName", &M::threadName, true, "name")
            .text("threadSummary", &M::threadSummary, true, "summary")
            .text("threadContent", &M::threadContent, true, "content")
            .integer("threadUserId", &M::threadUserId, true, "user_id")
            .integer("threadUserNumber", &M::threadUserNumber, true, "user_number")
            .integer("threadUserRole", &M::threadUserRole, true, "user_role")
            .text("threadUserName", &M::threadUserName, true, "user_name")
            .boolean("threadUserIsVIP", &M::threadUserIsVIP, true, "vip")
            .text("threadUserVIPIconURLString", &M::threadUserVIPIconURLString, true, "vip_icon_url")
            .text("threadAvatar", &M::threadAvatar, true, "avatar")
            .integer("threadPosts", &M::threadPosts, true, "posts")
            .integer("threadZans", &M::threadZans, true, "zans")
            .text("threadTimeTip", &M::threadTimeTip, true, "time_tip")
            .text("threadCreateTime", &M::threadCreateTime, true, "create_time")
            .text("threadUpdateTime", &M::threadUpdateTime, true, "update_time")
            .boolean("isGood", &M::isGood, true, "is_good")
            .boolean("isBaned", &M::isBaned, true, "is_baned")
            .boolean("isDelete", &M::isDelete, true, "is_delete")
            .boolean("isHot", &M::isHot, true, "is_hot")
            .boolean("isTop", &M::isTop, true, "is_top")
            .boolean("isCollected", &M::isCollected, true, "is_collected")
            .boolean("hasPhoto", &M::hasPhoto, true, "has_photo")
            .text("sharelUrl", &M::sharelUrl, true, "share_url")
            .text("murl", &M::murl, true, "m_url")
            .boolean("isZan", &M::isZan, true, "is_zan")
            .text("homepage", &M::homepage, true, "m_homepage")
            .boolean("isOwner", &M::isOwner, true, "is_owner")
            .modelsOrEmpty("photos", &M::photos, "photo_list");
    }
};
