/*
 * Plain data holders that carry a parsed reply from its fromJson to whoever handles it. The
 * members have defaults, so a model made without fromJson is still initialised, with empty lists
 * and null Refs. Nested models are held through Ref, so a change to one shows for every holder of
 * it.
 */
#pragma once
// The data of IM HTTP API and websocket replies, as the engines hand them on.

#include <optional>
#include <string>
#include <vector>

#include "im/core/Models/Group.h"
#include "im/core/Models/IMMessage.h"
#include "im/core/Models/User.h"

class UnReadNum : public NSObject {
public:
    long group_id = 0;
    long num = 0;
};

class Info : public NSObject {
public:
    std::string firstMsgId;
};

class PollingResultModel : public NSObject {
public:
    std::vector<Ref<IMMessage>> msgs;
    std::vector<Ref<User>> users;
    std::vector<Ref<Group>> groups;
    std::vector<Ref<UnReadNum>> unread_number;
    // Null when the reply had no info object, whereas the lists are merely empty.
    Ref<Info> info;
    static Ref<PollingResultModel> fromJson(const Json& data);
};

class PostAchiveModel : public NSObject {
public:
    std::string resId;
    std::string url;
    static Ref<PostAchiveModel> fromJson(const Json& data);
};

class SendMsgModel : public NSObject {
public:
    std::string msgId;  // empty when the reply had none
    long createAt = 0;
    std::string body;
    static Ref<SendMsgModel> fromJson(const Json& data);
};

class MyContactsModel : public NSObject {
public:
    std::vector<Ref<User>> teacherList;
    std::vector<Ref<User>> organizationList;
    std::vector<Ref<User>> studentList;
    std::vector<Ref<Group>> groupList;
    std::vector<Ref<User>> blackList;
    static Ref<MyContactsModel> fromJson(const Json& data);
};

class SimpleUserModel : public NSObject {
public:
    long number = 0;
    long role = 0;
};

class SyncConfigModel : public NSObject {
public:
    // Holds the values that could be read as numbers; may be empty.
    std::vector<long> polling_delta;
    long close_polling = 0;
    Ref<SimpleUserModel> administrators;
    Ref<SimpleUserModel> customWaiter;
    Ref<SimpleUserModel> systemSecretary;
    static Ref<SyncConfigModel> fromJson(const Json& data);
};

class GroupMemberListData : public NSObject {
public:
    std::vector<Ref<User>> list;
    bool hasMore = false;
    // fromJson leaves page, groupId and userRole at 0; whoever knows the request has to set them
    // if the receiver is to tell which page and group the list belongs to.
    unsigned long page = 0;
    long groupId = 0;
    long userRole = 0;
    static Ref<GroupMemberListData> fromJson(const Json& data);
};
