/*
 * Parses number fields and carries out the follow change for both lists. The relation moves only
 * after the server agrees, so a refused or failed request leaves the row as it was.
 */
#include "me/follows/MyAttentionAndFansModel.h"

#include "network/api/APIClient+Contacts.h"
#include "network/core/Response.h"
#include "platform/foundation/NSError.h"
#include "ui/base/hud/HUDView.h"

int64_t MyAttentionAndFansModel::integerValue(const std::optional<std::string>& text) {
    if (!text) return 0;
    try {
        // stoll stops at the first character that does not fit, so "12ab" gives 12. "ab" and a
        // value beyond 64 bits throw and become 0.
        return std::stoll(*text);
    } catch (...) {
        return 0;
    }
}

void MyAttentionAndFansModel::requestFocusChange(const Ref<MyAttentionAndFansModel>& person, bool follow,
                                                 const Ref<UIView>& toastView, std::function<void()> changed) {
    // The lists keep the view alive until the reply is shown, as they keep themselves.
    auto success = [person, follow, toastView, changed](const Ref<Response>& response, const Json&,
                                                        const Ref<VXCNRequestParams>&) {
        if (response->code == 1) {
            // The relation must move before changed runs, since that redraws from it. Following
            // someone at "2" gives "3"; unfollowing from there gives "2" again.
            person->focus_type = follow ? focusTypeAfterFollow(person->focus_type) : focusTypeAfterUnfollow(person->focus_type);
            if (changed) changed();
        }
        HUDView::showMessage(response->message, toastView, 1.0);
    };
    auto failure = [toastView](const Ref<NSError>& error, const Ref<VXCNRequestParams>&) {
        HUDView::showMessage(error ? error->localizedFailureReason : std::string(), toastView, 1.0);
    };
    const Json number = person->user_number.value_or(""), role = person->user_role.value_or("");
    if (follow) APIClient::networkAddFocusWithUserNumber(number, role, success, failure);
    else APIClient::networkCancelFocusWithUserNumber(number, role, success, failure);
}
