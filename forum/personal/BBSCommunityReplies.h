#pragma once
// What the member's forum requests hand to their screens: the page's seven values (absent texts
// empty, absent lists empty, an absent count object empty) and one page of a full thread list.

#include <string>
#include <vector>

#include "forum/personal/BBSCommunityThreadModel.h"
#include "forum/personal/BBSCommunityTopicModel.h"

struct BBSMyForumReply {
    std::string nickName, avatarUrl, experience = "0", experienceUrl;
    std::vector<Ref<BBSCommunityThreadModel>> collectPost, releasePost;
    Json countDic = Json::object();
};

struct BBSTopicListReply {
    std::vector<Ref<BBSCommunityTopicModel>> topicModels;
    bool hasMore = false;
};
