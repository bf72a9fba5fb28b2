#pragma once
// One thread of the previews on the member's own forum page, and one photo of it. Every key is
// optional; a number sent for a text arrives as its decimal text (a numeric "group_id").

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

class BBSCommunityPhotoModel : public ServerModel<BBSCommunityPhotoModel> {
public:
    int64_t communityPhotoId = 0;
    std::optional<std::string> communityPhotoName;
    std::optional<std::string> communityPhotoUrl;    // without the size suffix
    std::optional<double> communityPhotoCreateTime;  // no server key: stays empty

    static void describe(ModelSchema<BBSCommunityPhotoModel>& s) {
        using M = BBSCommunityPhotoModel;
        s.integer("communityPhotoId", &M::communityPhotoId, true, "id")
            .text("communityPhotoName", &M::communityPhotoName, true, "name")
            .text("communityPhotoUrl", &M::communityPhotoUrl, true, "img");
    }
};

class BBSCommunityThreadModel : public ServerModel<BBSCommunityThreadModel> {
public:
    int64_t postsId = 0;
    std::optional<std::string> postImageUrl;
    int64_t postImageNumber = 0;
    std::optional<std::string> postAuthorName, postTitle, postBrief;
    int64_t postZanNum = 0, postCommentNum = 0;
    bool isGood = false, isNew = false, isDeleted = false;
    std::optional<std::string> createTime, updateTime, postTimeTip, groupID, postGroupName;
    std::vector<Ref<BBSCommunityPhotoModel>> threadPhotos;

    // The update time when it is not empty, else the creation time, as the server wrote them.
    std::optional<std::string> threadDisplayTime() const {
        if (updateTime && !updateTime->empty()) return updateTime;
        return createTime;
    }

    static void describe(ModelSchema<BBSCommunityThreadModel>& s) {
        using M = BBSCommunityThreadModel;
        s.integer("postsId", &M::postsId, true, "thread_id")
            .text("postImageUrl", &M::postImageUrl, true, "img")
            .integer("postImageNumber", &M::postImageNumber, true, "img_num")
            .text("postAuthorName", &M::postAuthorName, true, "user_name")
            .text("postTitle", &M::postTitle, true, "name")
            .text("postBrief", &M::postBrief, true, "summary")
            .integer("postZanNum", &M::postZanNum, true, "zans")
            .integer("postCommentNum", &M::postCommentNum, true, "posts")
            .boolean("isGood", &M::isGood, true, "is_good")
            .boolean("isNew", &M::isNew, true, "is_new")
            .boolean("isDeleted", &M::isDeleted, true, "is_delete")
            .text("createTime", &M::createTime, true, "create_time")
            .text("updateTime", &M::updateTime, true, "update_time")
            .text("postTimeTip", &M::postTimeTip, true, "time_tip")
            .text("groupID", &M::groupID, true, "group_id")
            .text("postGroupName", &M::postGroupName, true, "group_name")
            .modelsOrEmpty("threadPhotos", &M::threadPhotos, "photo_list");
    }
};
