/*
 * Builds typed models from parsed JSON replies. Each fromJson gives null unless the reply is an
 * object, then fills a fresh model field by field. Lists of models go through listOf, which calls
 * an element builder such as User::fromJson, while plain numbers and nested objects are read in
 * place.
 */
#include "im/core/Engine/IMReplyModels.h"

namespace {
// All or nothing: one element that is no object gives no list.
template <class T, class F> std::vector<Ref<T>> listOf(const Json& data, const char* key, F&& build) {
    const Json& array = jsonArray(data, key);
    std::vector<Ref<T>> out;
    if (!array.is_array()) return out;
    for (const auto& element : array) {
        auto model = build(element);
        // A null from build also drops the elements already built: of three users with the second
        // unreadable, the result is an empty list, the same as for a value that is no array.
        if (!model) return {};
        out.push_back(model);
    }
    return out;
}
// Null for a value that is no object, so callers must test each system user before use.
Ref<SimpleUserModel> simpleUser(const Json& v) {
    if (!v.is_object()) return nullptr;
    auto s = make<SimpleUserModel>();
    s->number = jsonLong(v, "number");
    s->role = jsonLong(v, "role");
    return s;
}
}  // namespace

Ref<PollingResultModel> PollingResultModel::fromJson(const Json& data) {
    if (!data.is_object()) return nullptr;
    auto m = make<PollingResultModel>();
    m->msgs = listOf<IMMessage>(data, "msgs", [](const Json& e) { return IMMessage::fromJson(e); });
    m->users = listOf<User>(data, "users", [](const Json& e) { return User::fromJson(e); });
    m->groups = listOf<Group>(data, "groups", [](const Json& e) { return Group::fromJson(e); });
    // The return type is spelled out because the lambda returns both nullptr and a Ref, from which
    // no common type can be deduced.
    m->unread_number = listOf<UnReadNum>(data, "unread_number", [](const Json& e) -> Ref<UnReadNum> {
        if (!e.is_object()) return nullptr;
        auto u = make<UnReadNum>();
        u->group_id = jsonLong(e, "group_id");
        u->num = jsonLong(e, "num");
        return u;
    });
    const Json& info = jsonObject(data, "info");
    // info stays null unless the reply holds an object there, so readers must test it before
    // taking firstMsgId.
    if (info.is_object()) {
        m->info = make<Info>();
        m->info->firstMsgId = IMMessage::serverId(jsonValue(info, "fid"));
    }
    return m;
}

Ref<PostAchiveModel> PostAchiveModel::fromJson(const Json& data) {
    if (!data.is_object()) return nullptr;
    auto m = make<PostAchiveModel>();
    m->resId = jsonText(data, "id");
    m->url = jsonText(data, "url");
    return m;
}

Ref<SendMsgModel> SendMsgModel::fromJson(const Json& data) {
    if (!data.is_object()) return nullptr;
    auto m = make<SendMsgModel>();
    m->msgId = IMMessage::serverId(jsonValue(data, "msg_id"));
    m->createAt = jsonLong(data, "create_at");
    m->body = jsonText(data, "body");
    return m;
}

Ref<MyContactsModel> MyContactsModel::fromJson(const Json& data) {
    if (!data.is_object()) return nullptr;
    auto m = make<MyContactsModel>();
    // Capturing data by reference holds because users is called only within this function.
    auto users = [&](const char* key) { return listOf<User>(data, key, [](const Json& e) { return User::fromJson(e); }); };
    m->teacherList = users("teacher_list");
    m->organizationList = users("organization_list");
    m->studentList = users("student_list");
    m->blackList = users("black_list");
    m->groupList = listOf<Group>(data, "group_list", [](const Json& e) { return Group::fromJson(e); });
    return m;
}

Ref<SyncConfigModel> SyncConfigModel::fromJson(const Json& data) {
    if (!data.is_object()) return nullptr;
    auto m = make<SyncConfigModel>();
    const Json& delta = jsonArray(data, "polling_delta");
    // Unlike in listOf, a bad element is skipped and the rest kept: of three values with the
    // middle one unconvertible, the first and third remain, in order.
    if (delta.is_array())
        for (const auto& d : delta)
            if (auto n = jsonAsLong(d)) m->polling_delta.push_back(*n);
    m->close_polling = jsonLong(data, "close_polling");
    const Json& sys = jsonObject(data, "sys_user");
    m->administrators = simpleUser(jsonValue(sys, "administrators"));
    m->customWaiter = simpleUser(jsonValue(sys, "kefu"));
    m->systemSecretary = simpleUser(jsonValue(sys, "sys"));
    return m;
}

Ref<GroupMemberListData> GroupMemberListData::fromJson(const Json& data) {
    if (!data.is_object()) return nullptr;
    auto m = make<GroupMemberListData>();
    m->list = listOf<User>(data, "list", [](const Json& e) { return User::fromJson(e); });
    m->hasMore = jsonBool(data, "has_more");
    return m;
}
