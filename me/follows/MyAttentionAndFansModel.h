#pragma once
// One person of a follow, fans or recent-contact list, with the follow relation `focus_type` between that person
// and the user: "0" neither, "1" the user follows the person, "2" the person follows the user,
// "3" both.

#include <functional>
#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class UIView;

class MyAttentionAndFansModel : public ServerModel<MyAttentionAndFansModel> {
public:
    std::optional<std::string> user_number, user_name, avatar, user_role, focus_type, focus_time;

    static void describe(ModelSchema<MyAttentionAndFansModel>& s) {
        using M = MyAttentionAndFansModel;
        for (auto [key, member] : {std::pair{"user_number", &M::user_number},
                                   {"user_name", &M::user_name},
                                   {"avatar", &M::avatar},
                                   {"user_role", &M::user_role},
                                   {"focus_type", &M::focus_type},
                                   {"focus_time", &M::focus_time}})
            s.text(key, member, true);
    }

    // Whether the user follows the person ("1" or "3"); a tap on the button then unfollows.
    bool isFollowed() const { return focus_type == "1" || focus_type == "3"; }
    // The relation once the server accepted a follow: "0" → "1", anything else → "3".
    static std::string focusTypeAfterFollow(const std::optional<std::string>& type) { return type == "0" ? "1" : "3"; }
    // The relation once the server accepted an unfollow: "3" → "2", anything else → "0".
    static std::string focusTypeAfterUnfollow(const std::optional<std::string>& type) { return type == "3" ? "2" : "0"; }
    // A number field as an integer (0 when absent or not a number).
    static int64_t integerValue(const std::optional<std::string>& text);
    // Asks the server to follow or unfollow `person`; once it agrees, moves `focus_type` and runs
    // `changed`. Every reply's message, or a failure's reason, shows for a second on `toastView`.
    static void requestFocusChange(const Ref<MyAttentionAndFansModel>& person, bool follow, const Ref<UIView>& toastView,
                                   std::function<void()> changed);
};
