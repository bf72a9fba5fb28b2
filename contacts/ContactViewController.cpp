/*
 * Runs the two-page messages screen and decides which of three states it shows: upgrade prompt,
 * login prompt or the lists. The view loads first, so that the title segment, the two child pages
 * and the notification observers exist; each appearance then runs checkLogin, which reads the
 * shared user defaults afresh. Either prompt also empties both lists, while the signed-in path
 * removes the prompts and shows the page picked on the segment. A login or logout notification
 * goes through the same check when this screen is on top of its stack.
 */
#include "contacts/ContactViewController.h"

#include "account/signin/NonLoginView.h"
#include "app/Base/AppNotifications.h"
#include "app/Base/UserDefaultTool.h"
#include "contacts/UpdateView.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

// The observers are registered for this object, so they are removed before it goes away.
ContactViewController::~ContactViewController() { unregisterNotifications(); }

// Built on first use, so callers can ask for the segment at any time and get the same control. Its
// titles stand in the order of the child pages: index 0 is the conversation list, index 1 the
// contact list.
const Ref<VXSegmentedControl>& ContactViewController::segment() {
    if (!segment_) {
        segment_ = make<VXSegmentedControl>(CGRect{0, 0, 150, 29}, std::vector<std::string>{"消息", "联系人"});
        segment_->setTintColor(vx_grey_500());
        segment_->addTarget(self<ContactViewController>(), &ContactViewController::segmentControlChanged,
                            UIControlEventValueChanged);
    }
    return segment_;
}

// Position 0 matches the order in setUpView. Before the pages are set, or if the page there has
// another type, the result is null, so callers test it.
Ref<ChatListViewController> ContactViewController::chatList() const {
    return viewControllers().empty() ? nullptr : std::dynamic_pointer_cast<ChatListViewController>(viewControllers()[0]);
}

Ref<ContactListViewController> ContactViewController::contactList() const {
    return viewControllers().size() < 2 ? nullptr : std::dynamic_pointer_cast<ContactListViewController>(viewControllers()[1]);
}

void ContactViewController::viewDidLoad() {
    SegmentSwitchBaseViewController::viewDidLoad();
    setCustomTitleView(segment());
    setUpView();
    registerNotifications();
}

// The pages start below the navigation bar and take the remaining height. The order of the two
// pages must agree with the segment titles and with chatList and contactList.
void ContactViewController::setUpView() {
    const CGRect bounds = view()->bounds();
    contentView()->setFrame({0, kNavBarHeight, bounds.size.width, bounds.size.height - kNavBarHeight});
    setViewControllers({make<ChatListViewController>(), make<ContactListViewController>()});
    loadViewControllers();
}

void ContactViewController::viewWillAppear(bool animated) {
    SegmentSwitchBaseViewController::viewWillAppear(animated);
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleDefault, false);
    checkLogin();
}

// Accepts the flag as a boolean, a number or a string: true, 1 and "1" turn it on, while 0, "yes"
// and "TRUE" do not. Parameters that are no object, a missing key and a null value all count as
// off.
bool ContactViewController::imUpdate() {
    const Json params = UserDefaultTool::shareInstance()->getOnLineParam();
    if (!params.is_object() || !params.contains("im_update")) return false;
    const Json& value = params["im_update"];
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    if (value.is_string()) return value.get<std::string>() == "1" || value.get<std::string>() == "true";
    return false;
}

// The upgrade prompt comes before the login question, so an anonymous user who must upgrade sees
// that prompt. With the flag off, a cover from an earlier check is removed first.
void ContactViewController::checkLogin() {
    if (imUpdate()) {
        showUpdateView();
        return;
    }
    UpdateView::dismissIn(view());
    if (UserDefaultTool::shareInstance()->isAnonymous()) showNonLoginView();
    else showLoginView();
}

void ContactViewController::cleanLists() {
    if (auto list = chatList()) list->cleanData();
    if (auto list = contactList()) list->cleanData();
}

void ContactViewController::showUpdateView() {
    UpdateView::showWithContent_inView_parentVC(std::nullopt, view(), self<UIViewController>());
    cleanLists();
}

void ContactViewController::showNonLoginView() {
    NonLoginView::showWithContent_inView(kLoginText, view(), self<UIViewController>());
    cleanLists();
}

// Applies the segment's current index, which also catches up with a tap that segmentControlChanged
// ignored while a prompt was up.
void ContactViewController::showLoginView() {
    NonLoginView::dismissIn(view());
    changedViewController(segment()->selectedSegmentIndex());
}

// Under either prompt the page stays as it is; the conditions are the ones checkLogin uses.
void ContactViewController::segmentControlChanged(const Ref<VXSegmentedControl>& sender) {
    if (imUpdate() || UserDefaultTool::shareInstance()->isAnonymous()) return;
    changedViewController(sender->selectedSegmentIndex());
}

void ContactViewController::changedViewController(long index) { setCurrentSelectIndex(index); }

// Selects the other of the two segments: from page 0 it gives (0 + 1) % 2 = 1, from page 1 it
// gives 0.
void ContactViewController::segmentAutoReverseSeleceted(const NSNotification&) {
    segment()->setSelectedSegmentIndex((currentSelectIndex() + 1) % 2);
}

// Clearing first keeps a repeated call from registering the same handlers twice.
void ContactViewController::registerNotifications() {
    unregisterNotifications();
    auto center = NSNotificationCenter::defaultCenter();
    center->addObserver(self<ContactViewController>(), &ContactViewController::handleLoginOutEvent, kAppLoginOutNotification);
    center->addObserver(self<ContactViewController>(), &ContactViewController::segmentAutoReverseSeleceted,
                        kCustomTabBarTapMessageNotification);
}

void ContactViewController::unregisterNotifications() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

// Moves to the main queue because the work touches views; the captured reference keeps the screen
// alive until then. When another page is on top, the lists are just emptied, and viewWillAppear
// picks the right prompt on return.
void ContactViewController::handleLoginOutEvent(const NSNotification&) {
    auto me = self<ContactViewController>();
    dispatch_async(dispatch_get_main_queue(), [me] {
        auto nav = me->navigationController();
        if (nav && nav->topViewController().get() == me.get()) me->checkLogin();
        else me->cleanLists();
    });
}
