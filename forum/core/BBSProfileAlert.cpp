/*
 * Asks the user to mend the profile after a refused post and then lets the page try again. The
 * reply code picks both the title and the flow started on the facade, avatar or nickname.
 */
#include "forum/core/BBSProfileAlert.h"

#include "forum/core/BBSFramework.h"
#include "forum/core/BBSNetwork.h"
#include "platform/uikit/alerts/UIAlertController.h"

void BBSProfileAlert::ask(const Ref<UIViewController>& page, long code, std::function<void()> cancel, std::function<void()> again,
                          const char* nicknameTitle) {
    if (!page) return;
    // Only the missing-avatar code is told apart; another code is handled as a nickname problem.
    const bool avatar = code == BBSReplyCode::avatarMissing;
    // Weak, since the page presents the alert and the alert holds this action; once the page is
    // gone, confirming does nothing.
    Weak<UIViewController> weak = page;
    auto alert = UIAlertController::alertControllerWithTitle(avatar ? "头像未上传，请先上传头像" : nicknameTitle, std::nullopt,
                                                             UIAlertControllerStyleAlert);
    alert->addAction(UIAlertAction::actionWithTitle("取消", UIAlertActionStyleCancel, [cancel](auto&&...) {
        if (cancel) cancel();
    }));
    alert->addAction(UIAlertAction::actionWithTitle("确定", UIAlertActionStyleDefault, [weak, avatar, again](auto&&...) {
        auto me = weak.lock();
        if (!me) return;
        // The outcome is ignored: `again` runs whenever the flow calls back. A failed login does
        // not call back, so nothing is sent then.
        auto done = [again](const Ref<BBSUser>&, bool, const std::optional<std::string>&) {
            if (again) again();
        };
        auto forum = BBSFramework::sharedInstance();
        if (avatar) forum->bbsRequireModifyAvatarFromViewController(me, done);
        else forum->bbsRequireModifyNicknameFromViewController(me, done);
    }));
    page->presentViewController(alert, true);
}
