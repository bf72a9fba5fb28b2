/*
 * Holds one reply as the server sends it, with describe mapping keys to members. The threadUser*
 * members are the reply's own author; the user being answered comes from the keys that start with
 * "commented_user".
 */
#pragma once
// One reply under a floor; the comment* fields describe the user replied to.

#include <cstdint>
#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class BBSCommentModel : public ServerModel<BBSCommentModel> {
public:
    // Three separate ids. The reply page deletes rows and sets its paging cursor by commentId, not
    // by Id.
    int64_t Id = 0, postId = 0, commentId = 0;
    std::optional<std::string> threadContent;
    int64_t threadUserId = 0, threadUserNumber = 0, threadUserRole = 0;
    std::optional<std::string> threadUserName, threadAvatar, threadCreateTime, threadUpdateTime;
    bool isDelete = false;
    // The answered user's id and role are text here, while the author's are integers.
    // commentTimeTip and homepage are read from the reply's own keys, "time_tip" and "m_homepage";
    // the page opens homepage together with the author's number.
    std::optional<std::string> commentUserId, commentUserName, commentUserRole, commentTimeTip, homepage;
    bool isOwner = false;

    // The last argument is the server's key; a dotted one such as "commented_user.user_id" names a
    // field inside the nested commented_user record.
    static void describe(ModelSchema<BBSCommentModel>& s) {
        using M = BBSCommentModel;
        s.integer("Id", &M::Id, true, "id")
            .integer("postId", &M::postId, true, "post_id")
            .integer("commentId", &M::commentId, true, "comment_id")
            .text("threadContent", &M::threadContent, true, "content")
            .integer("threadUserId", &M::threadUserId, true, "user_id")
            .integer("threadUserNumber", &M::threadUserNumber, true, "user_number")
            .integer("threadUserRole", &M::threadUserRole, true, "user_role")
            .text("threadUserName", &M::threadUserName, true, "user_name")
            .text("threadAvatar", &M::threadAvatar, true, "avatar")
            .text("threadCreateTime", &M::threadCreateTime, true, "create_time")
            .text("threadUpdateTime", &M::threadUpdateTime, true, "update_time")
            .boolean("isDelete", &M::isDelete, true, "is_delete")
            .text("commentUserId", &M::commentUserId, true, "commented_user.user_id")
            .text("commentUserName", &M::commentUserName, true, "commented_user.user_name")
            .text("commentUserRole", &M::commentUserRole, true, "commented_user.user_role")
            .text("commentTimeTip", &M::commentTimeTip, true, "time_tip")
            .text("homepage", &M::homepage, true, "m_homepage")
            .boolean("isOwner", &M::isOwner, true, "is_owner");
    }
};
