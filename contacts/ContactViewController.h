#pragma once
// The messages screen: a two-segment title ("消息" / "联系人") over the conversation list and the
// contact list. While the online parameter "im_update" is on it shows the upgrade prompt, for
// an anonymous user the login prompt; both lists are emptied under either prompt.

#include "contacts/contact/ContactListViewController.h"
#include "contacts/list/ChatListViewController.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "ui/base/screens/SegmentSwitchBaseViewController.h"
#include "ui/widgets/controls/VXSegmentedControl.h"

class ContactViewController : public SegmentSwitchBaseViewController {
public:
    static constexpr const char* kLoginText = "立即登录，跟老师保持联系";
    ~ContactViewController() override;

    const Ref<VXSegmentedControl>& segment();
    Ref<ChatListViewController> chatList() const;
    Ref<ContactListViewController> contactList() const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void setUpView() override;
    void checkLogin();
    void showUpdateView();
    void showNonLoginView();
    void showLoginView();
    void segmentControlChanged(const Ref<VXSegmentedControl>& sender);
    void changedViewController(long index);
    void segmentAutoReverseSeleceted(const NSNotification& note);
    void registerNotifications();
    void unregisterNotifications();
    void handleLoginOutEvent(const NSNotification& note);

private:
    static bool imUpdate();
    void cleanLists();
    Ref<VXSegmentedControl> segment_;
};
