#pragma once
// One thread as the forum lists it (a group's threads and pinned threads, the hot list), and one
// photo of it. Every key is optional; a value of the wrong type leaves the field empty.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

class BBSPhotoModel : public ServerModel<BBSPhotoModel> {
public:
    int64_t photoId = 0;
    std::optional<std::string> photoName;
    std::optional<std::string> photoUrl;
    std::optional<double> photoCreateTime;  // seconds since 1970

    static void describe(ModelSchema<BBSPhotoModel>& s) {
        s.integer("photoId", &BBSPhotoModel::photoId, true, "id")
            .text("photoName", &BBSPhotoModel::photoName, true, "name")
            .text("photoUrl", &BBSPhotoModel::photoUrl, true, "img")
            .number("photoCreateTime", &BBSPhotoModel::photoCreateTime, true, "create_time");
    }
};

// One option of a vote thread as the lists show it: its text, its photo and its votes.
class BBSVoteOptionModel : public ServerModel<BBSVoteOptionModel> {
public:
    std::optional<std::string> optionContent, optionImg;
    int64_t optionVotes = 0;

    static void describe(ModelSchema<BBSVoteOptionModel>& s) {
        s.text("optionContent", &BBSVoteOptionModel::optionContent, true, "content")
            .text("optionImg", &BBSVoteOptionModel::optionImg, true, "img")
            .integer("optionVotes", &BBSVoteOptionModel::optionVotes, true, "votes");
    }
};

class BBSGroupTopicsModel : public ServerModel<BBSGroupTopicsModel> {
public:
    int64_t threadId = 0;
    std::optional<std::string> threadName, threadAbstract;
    int64_t threadUserId = 0, threadUserRole = 0;
    std::optional<std::string> threadUserName, threadAvatar, threadLink;
    int64_t threadPosts = 0, threadZans = 0;
    std::optional<std::string> threadTimeTip, threadCreateTime, threadUpdateTime, groupID, groupName;
    bool isGood = false, isNew = false, isBaned = false;
    std::vector<Ref<BBSPhotoModel>> photos;
    // A vote thread (type 2) lists its options; the reader's vote shows their counts.
    int64_t threadType = 1;
    std::vector<Ref<BBSVoteOptionModel>> voteOptions;
    bool isVoted = false;
    bool isVote() const { return threadType == 2; }

    // The time a list shows: the last change when the server gives one, else the creation.
    std::string threadDisplayTime() const {
        if (threadUpdateTime && !threadUpdateTime->empty()) return *threadUpdateTime;
        return threadCreateTime.value_or("");
    }

    static void describe(ModelSchema<BBSGroupTopicsModel>& s) {
        using M = BBSGroupTopicsModel;
        s.integer("threadId", &M::threadId, true, "thread_id")
            .text("threadName", &M::threadName, true, "name")
            .text("threadAbstract", &M::threadAbstract, true, "summary")
            .integer("threadUserId", &M::threadUserId, true, "user_id")
            .integer("threadUserRole", &M::threadUserRole, true, "user_role")
            .text("threadUserName", &M::threadUserName, true, "user_name")
            .text("threadAvatar", &M::threadAvatar, true, "avatar")
            .text("threadLink", &M::threadLink, true, "link")
            .integer("threadPosts", &M::threadPosts, true, "posts")
            .integer("threadZans", &M::threadZans, true, "zans")
            .text("threadTimeTip", &M::threadTimeTip, true, "time_tip")
            .text("threadCreateTime", &M::threadCreateTime, true, "create_time")
            .text("threadUpdateTime", &M::threadUpdateTime, true, "update_time")
            .text("groupID", &M::groupID, true, "group_id")
            .text("groupName", &M::groupName, true, "group_name")
            .boolean("isGood", &M::isGood, true, "is_good")
            .boolean("isNew", &M::isNew, true, "is_new")
            .boolean("isBaned", &M::isBaned, true, "is_baned")
            .modelsOrEmpty("photos", &M::photos, "photo_list")
            .integer("threadType", &M::threadType, true, "thread_type")
            .modelsOrEmpty("voteOptions", &M::voteOptions, "vote_options")
            .boolean("isVoted", &M::isVoted, true, "is_voted");
    }
};
