#pragma once
// One floor of a thread: a post under the opening message, its author, text, photos, praise
// state and first replies. Every key is optional. The key "comments" is the reply count; the
// replies come from "comment_list.list", and the replies' paging from paths under "list.".

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"
#include "forum/thread/comments/BBSCommentModel.h"
#include "forum/thread/BBSThreadPhotoModel.h"

class BBSAllPostModel : public ServerModel<BBSAllPostModel> {
public:
    int64_t iD = 0, threadId = 0, postId = 0;
    std::optional<std::string> threadContent;
    int64_t threadUserId = 0, threadUserNumber = 0, threadUserRole = 0;
    std::optional<std::string> threadUserName, threadAvatar, threadTimeTip;
    int64_t threadZans = 0, threadPosts = 0;
    std::optional<std::string> threadCreateTime, threadUpdateTime;
    bool isDelete = false;
    bool isGood = false, isHot = false, isTop = false;  // read from keys of their own names
    bool hasPhoto = false, isBaned = false;
    int64_t userLeve = 0;
    bool hasComment = false;
    std::vector<Ref<BBSThreadPhotoModel>> photos;
    bool hasMore = false;
    int64_t page = 0, floor = 0;
    bool isLz = false, isOwner = false, isZan = false;
    std::optional<std::string> homepage;
    std::vector<Ref<BBSCommentModel>> comments;

    static void describe(ModelSchema<BBSAllPostModel>& s) {
        using M = BBSAllPostModel;
        s.integer("iD", &M::iD, true, "id")
            .integer("threadId", &M::threadId, true, "thread_id")
            .integer("postId", &M::postId, true, "post_id")
            .text("threadContent", &M::threadContent, true, "content")
            .integer("threadUserId", &M::threadUserId, true, "user_id")
            .integer("threadUserNumber", &M::threadUserNumber, true, "user_number")
            .integer("threadUserRole", &M::threadUserRole, true, "user_role")
            .text("threadUserName", &M::threadUserName, true, "user_name")
            .text("threadAvatar", &M::threadAvatar, true, "avatar")
            .text("threadTimeTip", &M::threadTimeTip, true, "time_tip")
            .integer("threadZans", &M::threadZans, true, "zans")
            .integer("threadPosts", &M::threadPosts, true, "comments")
            .text("threadCreateTime", &M::threadCreateTime, true, "create_time")
            .text("threadUpdateTime", &M::threadUpdateTime, true, "update_time")
            .boolean("isDelete", &M::isDelete, true, "is_delete")
            .boolean("isGood", &M::isGood, true)
            .boolean("isHot", &M::isHot, true)
            .boolean("isTop", &M::isTop, true)
            .boolean("hasPhoto", &M::hasPhoto, true, "has_photo")
            .boolean("isBaned", &M::isBaned, true, "is_baned")
            .integer("userLeve", &M::userLeve, true, "user_level")
            .boolean("hasComment", &M::hasComment, true, "has_comment")
            .boolean("hasMore", &M::hasMore, true, "list.comment_list.has_more")
            .integer("page", &M::page, true, "list.comment_list.page")
            .integer("floor", &M::floor, true, "floor")
            .boolean("isLz", &M::isLz, true, "is_lz")
            .boolean("isOwner", &M::isOwner, true, "is_owner")
            .boolean("isZan", &M::isZan, true, "is_zan")
            .text("homepage", &M::homepage, true, "m_homepage")
            .modelsOrEmpty("photos", &M::photos, "photo_list")
            .modelsOrEmpty("comments", &M::comments, "comment_list.list");
    }
};
