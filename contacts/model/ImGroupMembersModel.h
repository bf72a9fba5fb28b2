#pragma once
// One member entry of the group-detail reply; the group pages show only its avatar.

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"

class ImGroupMembersModel : public NSObject {
public:
    std::optional<std::string> avatar_url;

    static Ref<ImGroupMembersModel> fromJson(const Json& entry) {
        auto model = make<ImGroupMembersModel>();
        if (entry.is_object())
            if (auto found = entry.find("avatar_url"); found != entry.end() && found->is_string())
                model->avatar_url = found->get<std::string>();
        return model;
    }
    // Entries that are not dictionaries are left out.
    static std::vector<Ref<ImGroupMembersModel>> initWithNSArrayDic(const Json& list) {
        std::vector<Ref<ImGroupMembersModel>> models;
        if (!list.is_array()) return models;
        for (const auto& entry : list)
            if (entry.is_object()) models.push_back(fromJson(entry));
        return models;
    }
};
