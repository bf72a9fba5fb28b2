#pragma once
// What the group screens read of a group and never store: its detail with source course and
// members, one file of its file area, a page of files, and its notices.

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"

// A nested list of models: a JSON array becomes models (non-objects skipped), anything
// else (also a missing key) nothing.
template <class T> std::optional<std::vector<Ref<T>>> jsonModelList(const Json& json, const char* key) {
    const Json& a = jsonArray(json, key);
    if (!a.is_array()) return std::nullopt;
    std::vector<Ref<T>> out;
    for (const auto& e : a)
        if (auto m = T::fromJson(e)) out.push_back(m);
    return out;
}

class GroupNotice : public NSObject {
public:
    std::string content;
    std::string creator;
    long noticeId = 0;
    long user_id = 0;
    long user_role = 0;
    std::string create_date;
    static Ref<GroupNotice> fromJson(const Json& json);
};

// GroupTeacher and GroupDetailMember share these nine fields and keys.
class GroupPerson : public NSObject {
public:
    std::string avatar;
    bool is_admin = false;
    bool is_major = false;
    long msg_status = 0;
    long push_status = 0;
    long user_id = 0;
    long user_role = 0;
    std::string user_name;
    long user_number = 0;

protected:
    void readFrom(const Json& json);
};

class GroupTeacher : public GroupPerson {
public:
    static Ref<GroupTeacher> fromJson(const Json& json);
};

class GroupDetailMember : public GroupPerson {
public:
    static Ref<GroupDetailMember> fromJson(const Json& json);
};

class GroupSource : public NSObject {
public:
    std::string course;
    std::string course_arrange;
    std::string order_url;
    // Absent (nullopt) when the reply's value is not an array.
    std::optional<std::vector<Ref<GroupTeacher>>> major_teacher_list;
    static Ref<GroupSource> fromJson(const Json& json);
};

class GroupDetail : public NSObject {
public:
    long group_id = 0;
    std::string group_name;
    std::string avatar;
    long create_time = 0;
    std::string detailDescription;
    long maxusers = 0;
    long membercount = 0;
    long origin_avatar = 0;
    long status = 0;
    long user_id = 0;
    long user_number = 0;
    long user_role = 0;
    long msg_status = 0;
    bool is_admin = false;
    Ref<GroupSource> group_source;
    std::optional<std::vector<Ref<GroupDetailMember>>> member_list;
    Ref<GroupNotice> notice;
    static Ref<GroupDetail> fromJson(const Json& json);
};

class GroupFile : public NSObject {
public:
    long fileId = 0;
    long storage_id = 0;
    long user_role = 0;
    long user_id = 0;
    long filesize = 0;
    std::string user_name;
    std::string file_url;
    std::string file_type;
    std::string filename;
    std::string info;
    std::string create_time;
    bool show_delete = false;
    bool support_preview = false;
    static Ref<GroupFile> fromJson(const Json& json);
};

class GroupListFile : public NSObject {
public:
    long page_size = 0;
    long total = 0;
    std::optional<std::vector<Ref<GroupFile>>> list;
    static Ref<GroupListFile> fromJson(const Json& json);
};
