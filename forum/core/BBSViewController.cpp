/*
 * Puts the forum home together and keeps it current. viewDidLoad makes the two bar buttons and the
 * badge, and the first viewWillAppear adds the paging container, which then asks this screen back
 * for its pages and titles. The unread count is read from BBSFramework, once at load and again at
 * each change notification. Both bar buttons pass through the host's login before they push a
 * screen. At a logout MyBBSViewController swaps the root of its navigation stack for a new home of
 * the same class. Callbacks that can outlive the screen hold it weakly.
 */
#include "forum/core/BBSViewController.h"
#include "forum/ui/screen/BBSRightBarButton.h"
#include "forum/personal/BBSCommunityViewController.h"

#include "forum/personal/BBSMessagesViewController.h"

#include "app/Base/AppNotifications.h"
#include "forum/core/BBSGuideView.h"
#include "forum/core/BBSFramework.h"
#include "forum/groups/BBSGroupPages.h"
#include "forum/ui/BBSViewKit.h"
#include "forum/ui/UIColor+BBS.h"
#include "foundation/statistics/VXLogStat.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/threads/NSOperationQueue.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIWindow.h"
#include "ui/base/hud/HUDView.h"

namespace {
// Indexed by page: the strip's titles and the statistics event both read it. Its order must match
// the pages made in pageViewController_viewControllerForPageIndex, and its length the 2 in
// numberOfPages and in the bounds checks below.
const char* const kPageTitles[] = {"话题小组", "热门帖子"};
}  // namespace

// The field's initial value sets only the flag. Passing it through the setter also brings
// hidesBottomBarWhenPushed in line with it, here to false.
void BBSViewController::didInit() {
    BaseViewController::didInit();
    setShowInTabBarController(showInTabBarController_);
}

// Ends the unread-count registration made in viewDidLoad. It takes the raw pointer because no
// shared reference to the object can be had any more once its destructor runs.
BBSViewController::~BBSViewController() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

Ref<UIButton> BBSViewController::barButton(const char* imageName, void (BBSViewController::*action)()) {
    auto button = make<BBSRightBarButton>();
    button->setFrame({0, 0, 42, 30});
    button->setTintColor(BBSFramework::sharedInstance()->navigationBarTintColor());
    button->setImage(UIImage_BBSFramework::imageNamedInBBSFrameworkBundle(imageName), UIControlStateNormal);
    button->addTarget(self<BBSViewController>(), action, UIControlEventTouchUpInside);
    return button;
}

void BBSViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::whiteColor());
    setTitle("社区");

    myBBSBarButton = barButton("ic_bbs_mycommunity_n.png", &BBSViewController::showMyBBS);
    myBBSBarButton->accessibilityIdentifier = "forum.home.mine";
    messagesButton = barButton("ic_bbs_message_normal_n.png", &BBSViewController::showMessages);
    messageUnreadCountLabel = make<UILabel>(CGRect{0, 0, 14, 14});
    messageUnreadCountLabel->setFont(UIFont::boldSystemFontOfSize(8));
    messageUnreadCountLabel->textAlignment = NSTextAlignmentCenter;
    messageUnreadCountLabel->textColor = UIColor::whiteColor();
    messageUnreadCountLabel->setBackgroundColor(UIColor_VXCommon::bbs_red());
    // Half of the 14 point side, so the label is drawn as a circle; masksToBounds makes the red
    // background follow the rounded corners.
    messageUnreadCountLabel->layer()->cornerRadius = 7;
    messageUnreadCountLabel->layer()->masksToBounds = true;
    messageUnreadCountLabel->setHidden(true);
    if (auto image = messagesButton->imageView()) {
        // The badge hangs over the image's edge: 14 points wide and centred 2 points inside the
        // corner, it reaches 5 points beyond the top and the right. Clipping would cut that part
        // off.
        image->setClipsToBounds(false);
        image->addSubview(messageUnreadCountLabel);
    } else {
        messagesButton->addSubview(messageUnreadCountLabel);
        // Without an image view the badge is placed by hand in the 42 by 30 button, at x 33 and y
        // 6. viewDidLayoutSubviews moves it only when there is an image view.
        messageUnreadCountLabel->setCenter({42 - 9, 6});
    }
    auto me = self<BBSViewController>();
    auto mine = make<UIBarButtonItem>(std::static_pointer_cast<UIView>(myBBSBarButton));
    auto messages = make<UIBarButtonItem>(std::static_pointer_cast<UIView>(messagesButton));
    // The screen's own bar: pushed, the base's back button stays on the left.
    if (showInTabBarController()) {
        addLeftBarButtonItems({mine}, false);
        addRightBarButtonItems({messages});
    } else {
        addRightBarButtonItems({messages, mine});
    }
    // The notification tells only of later changes, so a count that already stands has to be read
    // once here.
    messageUnreadCountDidChangeWithNotification();
    // Only posts whose object is the shared BBSFramework are heard. The block holds the home
    // weakly, so the registration does not keep a closed screen alive.
    NSNotificationCenter::defaultCenter()->addObserver(
        std::static_pointer_cast<NSObject>(me),
        [weak = Weak<BBSViewController>(me)](const NSNotification&) {
            if (auto home = weak.lock()) home->messageUnreadCountDidChangeWithNotification();
        },
        BBSMessageUnreadCountDidChangeNotification, BBSFramework::sharedInstance());
}

void BBSViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    tryToShowGuide();
}

// Runs at each appearance, so it relies on the checks below not to stack guides. The buttons it
// hands over are made in viewDidLoad and are null before that.
void BBSViewController::tryToShowGuide() {
    auto app = UIApplication::sharedApplication();
    Ref<UIWindow> window = app->keyWindow();
    if (auto delegate = app->currentDelegate()) {
        // The app delegate's own window wins over the key window, which can for a time be another
        // one, such as an alert's. With neither, nothing is shown and the next appearance tries
        // again.
        if (auto own = delegate->window()) window = own;
    }
    if (!window) return;
    // A guide still waiting on the window is not laid over a second time.
    for (const auto& sub : window->subviews())
        if (std::dynamic_pointer_cast<BBSGuideView>(sub)) return;
    BBSGuideView::showGuideViewForPersonalButton(myBBSBarButton, messagesButton, window);
}

void BBSViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // This method runs again whenever the screen comes back, for instance after a pushed page is
    // popped. Without the check a second container would be laid over the first and the reader's
    // place in the pages lost.
    if (pageViewController) return;
    // The container is made once the view has its size; its strip sits under the own bar.
    auto me = self<BBSViewController>();
    pageViewController = make<VXPageViewController>();
    // Data source, delegate and colours are set before view() is first asked for here, so they are
    // in place when the container's view loads.
    pageViewController->dataSource = std::static_pointer_cast<VXPageViewControllerDataSource>(me);
    pageViewController->delegate = std::static_pointer_cast<VXPageViewControllerDelegate>(me);
    pageViewController->tabItemNormalColor = UIColor_VXCommon::bbs_grey_500();
    pageViewController->tabItemSelectedColor = UIColor_VXCommon::bbs_orange();
    // UIKit's order for a child screen: add the controller, then its view, then tell it that the
    // move is done.
    addChildViewController(pageViewController);
    pageViewController->view()->setFrame(view()->bounds());
    view()->addSubview(pageViewController->view());
    pageViewController->didMoveToParentViewController(std::static_pointer_cast<UIViewController>(me));
}

void BBSViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // The badge sits on the image's top-right corner: centre 2 points in and 2 down.
    if (auto image = messagesButton ? messagesButton->imageView() : nullptr)
        messageUnreadCountLabel->setCenter({image->bounds().size.width - 2, 2});
}

// Gives "" for 0 and for negative counts, "7" for 7 and "99" for 140. The empty text is also what
// hides the badge.
std::string BBSViewController::badgeText(long count) {
    if (count <= 0) return "";
    return std::to_string(std::min(count, kMostShownCount));
}

void BBSViewController::messageUnreadCountDidChangeWithNotification() {
    // The label exists only after viewDidLoad; an earlier call changes nothing, and viewDidLoad
    // reads the count itself.
    if (!messageUnreadCountLabel) return;
    auto text = badgeText(BBSFramework::sharedInstance()->messageUnreadCount());
    messageUnreadCountLabel->setText(text);
    messageUnreadCountLabel->setHidden(text.empty());
}

// The login may answer long after the tap, so the screen is held weakly and a late answer for a
// closed one is dropped. The community page is pushed only when success comes with a user;
// otherwise a non-empty message is shown, and an answer without text passes silently.
void BBSViewController::showMyBBS() {
    Weak<BBSViewController> weak = self<BBSViewController>();
    BBSFramework::sharedInstance()->bbsRequireUserLoginWithCallback(
        [weak](const Ref<BBSUser>& user, bool success, const std::optional<std::string>& message) {
            auto me = weak.lock();
            if (!me) return;
            if (success && user) {
                if (auto nav = me->navigationController()) nav->pushViewController(make<BBSCommunityViewController>(), true);
            } else if (message && !message->empty()) {
                HUDView::showMessage(*message, me->view());
            }
        },
        self<BBSViewController>());
}

void BBSViewController::showMessages() {
    Weak<BBSViewController> weak = self<BBSViewController>();
    BBSFramework::sharedInstance()->bbsRequireUserLoginWithCallback(
        [weak](const Ref<BBSUser>& user, bool success, const std::optional<std::string>& message) {
            auto me = weak.lock();
            if (!me) return;
            if (success && user) {
                if (auto nav = me->navigationController()) nav->pushViewController(make<BBSMessagesViewController>(), true);
            } else if (message && !message->empty()) {
                HUDView::showMessage(*message, me->view());
            }
        },
        self<BBSViewController>());
}

Ref<UIViewController> BBSViewController::pageViewController_viewControllerForPageIndex(const Ref<VXPageViewController>&,
                                                                                       long index) {
    // Pages are kept once made, so swiping back returns the same screen with its state. An index
    // other than 0 or 1 gives nil, which is not stored.
    if (auto found = pages_.find(index); found != pages_.end()) return found->second;
    Ref<UIViewController> page;
    if (index == 0) page = make<BBSGroupsTableViewController>();
    if (index == 1) page = make<BBSHotPostsTableViewController>(UITableViewStyleGrouped);
    if (page) pages_[index] = page;
    return page;
}

std::string BBSViewController::pageViewController_titleForPageIndex(const Ref<VXPageViewController>&, long index) {
    return index >= 0 && index < 2 ? kPageTitles[index] : "";
}

void BBSViewController::pageViewController_willDisplayController_forRowAtIndexPath(const Ref<VXPageViewController>&,
                                                                                   const Ref<UIViewController>&, long index) {
    // Logs a page only when it differs from the last one logged: displays of 0, 0, 1, 0 give three
    // events. The start value -1 lets the first page count too.
    if (index == lastLoggedPage_ || index < 0 || index >= 2) return;
    lastLoggedPage_ = index;
    VXLogStat::event("BBS_UmengSwitchTab", std::string(kPageTitles[index]), std::nullopt);
}

Ref<BBSViewController> BBSViewController::freshHome() const { return make<BBSViewController>(); }

// Clears what lies above the root, then replaces the root itself, so that nothing loaded by the
// old home remains in the stack. The replacement is skipped when the root is some other screen, as
// when this home was pushed onto a foreign stack.
void BBSViewController::resetRootViewController() {
    auto me = self<BBSViewController>();
    // Read before the dismissal, since afterwards nothing is presented and the pop could not tell
    // the two cases apart.
    bool presenting = presentedViewController() != nullptr;
    Weak<BBSViewController> weak = me;
    auto afterDismiss = [weak, presenting] {
        auto home = weak.lock();
        // Fetched before the pop, which may take this home off the stack and so leave it without a
        // navigation controller. The local reference keeps the home alive until the end.
        auto navigation = home ? home->navigationController() : nullptr;
        if (!navigation) return;
        navigation->popToRootViewControllerAnimated(!presenting);
        auto stack = navigation->viewControllers();
        if (stack.empty() || stack.front() != home) return;
        // freshHome is virtual, so a MyBBSViewController is followed by another one that again
        // listens for the logout. The tab bar flag is copied because a new home starts with true.
        auto fresh = home->freshHome();
        fresh->setShowInTabBarController(home->showInTabBarController());
        navigation->setViewControllers({fresh}, false);
    };
    if (presenting) dismissViewControllerAnimated(true, afterDismiss);
    else afterDismiss();
}

Ref<BBSViewController> MyBBSViewController::freshHome() const { return make<MyBBSViewController>(); }

void MyBBSViewController::viewWillAppear(bool animated) {
    BBSViewController::viewWillAppear(animated);
    // One registration per home, however often it appears; a second would run the reset twice for
    // one logout. The block runs on the main queue because the reset changes screens.
    if (observer_) return;
    Weak<MyBBSViewController> weak = self<MyBBSViewController>();
    observer_ = NSNotificationCenter::defaultCenter()->addObserverForName(
        kAppLoginOutNotification, nullptr, NSOperationQueue::mainQueue(), [weak](const NSNotification&) {
            if (auto home = weak.lock()) home->resetRootViewController();
        });
}

MyBBSViewController::~MyBBSViewController() {
    // A block observer is registered under its own token, so the base destructor's removal by this
    // pointer does not cover it.
    if (observer_) NSNotificationCenter::defaultCenter()->removeObserver(observer_.get());
}
