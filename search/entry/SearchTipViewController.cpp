/*
 * Runs the search entry screen: a search bar above a child page of history and suggestions. Edits
 * and scope changes in the bar reach that page through updateHistoryPage, while the search button
 * or a picked word goes through searchAction, which pushes a results screen and then has this one
 * dismissed. show and dismiss belong together, since show saves the status bar style that dismiss
 * puts back. The weak rootViewController must be set before show, or there is no stack to push on.
 */
#include "search/entry/SearchTipViewController.h"

#include "location/service/LocationServer.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/UIScreen.h"
#include "routing/VXSURLScheme.h"
#include "search/entry/SearchHistoryModel.h"
#include "search/results/SearchViewController.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

// Covers a controller released without passing through dismiss, which removes the observer too.
SearchTipViewController::~SearchTipViewController() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void SearchTipViewController::setSearchStyle(unsigned long style) {
    searchStyle_ = style;
    // Before viewDidLoad there is no bar yet; the style then waits in searchStyle_ and is handed
    // over once the bar is made.
    if (searchBar) searchBar->setSearchStyle(style);
}

void SearchTipViewController::show() {
    // Has to be read before the style changes below, or dismiss would restore the wrong one.
    statusBarStyle = UIApplication::sharedApplication()->statusBarStyle();
    if (auto root = rootViewController.lock()) root->pushViewController(self<UIViewController>(), false);
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleDefault, false);
}

void SearchTipViewController::dismiss() {
    NSNotificationCenter::defaultCenter()->removeObserver(this);
    auto nav = navigationController();
    // A pop removes whatever is on top, so it fits only while this screen is there. With results
    // already above it, [home, entry, results] is rebuilt as [home, results].
    if (nav && nav->topViewController() == self<UIViewController>()) nav->popViewControllerAnimated(false);
    else if (nav) {
        // The search screen went on the same stack: take the entry out from under it.
        std::vector<Ref<UIViewController>> stack;
        for (const auto& vc : nav->viewControllers())
            if (vc.get() != this) stack.push_back(vc);
        nav->setViewControllers(stack, false);
    }
    UIApplication::sharedApplication()->setStatusBarStyle(statusBarStyle, false);
}

// rootViewController is itself a navigation controller, and the one containing it is preferred.
// The result is null only when root is gone.
Ref<UINavigationController> SearchTipViewController::outerNavigationController() const {
    auto root = rootViewController.lock();
    if (!root) return nullptr;
    auto outer = root->navigationController();
    // An opener directly on the outermost stack has no outer one: the search goes on its own.
    return outer ? outer : root;
}

// A keyword that trims to nothing returns before finished is called, so the entry screen stays
// open. Otherwise finished runs after the push, because dismiss looks at which screen is on top.
void SearchTipViewController::searchAction(const std::string& keyword, std::function<void()> finished) {
    const std::string word = SearchHistoryModel::trimmedKeyword(keyword);
    if (word.empty()) return;
    auto search = make<SearchViewController>();
    // The bar's own style wins, the same one updateHistoryPage gives the history page;
    // searchStyle_ serves only while no bar exists.
    search->setSearchStyle(searchBar ? searchBar->searchStyle : searchStyle_);
    search->setKeyword(word);
    search->setDefaultFilterConditions(defaultFilterConditions);
    search->setSource(source);
    // UIKit reads this flag during the push, so it must be set beforehand.
    search->hidesBottomBarWhenPushed = true;
    if (auto nav = outerNavigationController()) nav->pushViewController(search, true);
    if (finished) finished();
}

void SearchTipViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // This notification comes for every change of the keyboard's frame, so a change of its height
    // while it is up also reaches keyBordDidShow.
    NSNotificationCenter::defaultCenter()->addObserver(self<SearchTipViewController>(), &SearchTipViewController::keyBordDidShow,
                                                       UIKeyboardDidChangeFrameNotification);
    view()->setBackgroundColor(UIColor::clearColor());
    setEnableBackButton(false);

    CGRect barFrame = customNavBar ? customNavBar->bounds() : CGRect{0, 0, view()->bounds().size.width, kNavBarHeight};
    // Leaves the top 20 points to the status bar: a 64-point navigation bar gives a search bar at
    // y 20, 44 points high.
    barFrame.origin.y += 20;
    barFrame.size.height -= 20;
    searchBar = make<SearchBar>(barFrame);
    searchBar->setUpForSearchScreen(UIColor_VXCommon::vx_grey_500());
    if (customNavBar) customNavBar->addSubview(searchBar);
    else view()->addSubview(searchBar);
    searchBar->delegate = std::static_pointer_cast<SearchBarDelegate>(self<SearchTipViewController>());
    searchBar->setShowsCancelButton(true, false);
    searchBar->becomeFirstResponder();
    searchBar->setSearchStyle(searchStyle_);

    historyViewController = make<SearchHistoryViewController>();
    historyViewController->setType(searchBar->searchStyle);
    historyViewController->setDelegate(
        std::static_pointer_cast<SearchHistoryViewControllerDelegate>(self<SearchTipViewController>()));
    // Calling view() loads the child page, so type and delegate are set before it and tableView is
    // used only after it.
    historyViewController->view()->setFrame(view()->bounds());
    if (customNavBar) {
        // The page fills the whole view and runs beneath the bar. Adding the bar's bottom edge,
        // say 64, to the top insets starts the first row below the bar while rows can still scroll
        // under it; += keeps any inset the table already had.
        CGRect nav = customNavBar->convertRectToView(customNavBar->bounds(), view());
        const CGFloat bottom = nav.origin.y + nav.size.height;
        UIEdgeInsets inset = historyViewController->tableView->contentInset();
        inset.top += bottom;
        historyViewController->tableView->setContentInset(inset);
        UIEdgeInsets indicator = historyViewController->tableView->scrollIndicatorInsets();
        indicator.top += bottom;
        historyViewController->tableView->setScrollIndicatorInsets(indicator);
    }
    view()->addSubview(historyViewController->view());
    addChildViewController(historyViewController);
    // The bar sits above the page.
    if (customNavBar) view()->bringSubviewToFront(customNavBar);
}

// The bar asks for the keyboard on load; a field can only take it once it is in a window.
void SearchTipViewController::viewDidAppealedFistHangdle() {
    if (searchBar && !searchBar->textField->isFirstResponder()) searchBar->becomeFirstResponder();
}

void SearchTipViewController::updateHistoryPage() {
    if (!historyViewController || !searchBar) return;
    // The type goes first because setSearchKey may at once request suggestions or show the
    // history, which depends on the style.
    historyViewController->setType(searchBar->searchStyle);
    historyViewController->setSearchKey(searchBar->text());
}

bool SearchTipViewController::searchBarShouldBeginEditing(const Ref<SearchBar>&) {
    updateHistoryPage();
    // No callback is passed, so nothing here depends on the location found.
    LocationServer::shareInstance()->searchLocateCurrentLocationComplection(nullptr);
    return true;
}

void SearchTipViewController::searchBar_textDidChange(const Ref<SearchBar>&, const std::string&) { updateHistoryPage(); }

void SearchTipViewController::searchBar_selectedScopeDidChange(const Ref<SearchBar>&, long) { updateHistoryPage(); }

bool SearchTipViewController::searchBarSearchButtonClicked(const Ref<SearchBar>& bar) {
    // Set before searchAction, which copies source into the results screen. The callback holds
    // this controller weakly, so it does not keep it alive.
    source = "search";
    Weak<SearchTipViewController> weak = self<SearchTipViewController>();
    searchAction(bar->text(), [weak] {
        if (auto me = weak.lock()) me->dismiss();
    });
    return true;
}

void SearchTipViewController::searchBarCancelButtonClicked(const Ref<SearchBar>&) { dismiss(); }

void SearchTipViewController::searchHistoryVC_didSelected_type(const Ref<SearchHistoryViewController>&, const std::string& word,
                                                               long type) {
    // Origin 2 sets "history"; a code without a name leaves source as it was.
    if (auto origin = SearchHistoryViewController::sourceForOrigin(type)) source = origin;
    Weak<SearchTipViewController> weak = self<SearchTipViewController>();
    searchAction(word, [weak] {
        if (auto me = weak.lock()) me->dismiss();
    });
}

void SearchTipViewController::cancelSearchHistoryVC(const Ref<SearchHistoryViewController>&) { dismiss(); }

void SearchTipViewController::didSelectOrganizationAction_withUrl(const Ref<SearchHistoryViewController>&,
                                                                  const std::string& url) {
    // An empty url just closes the screen. A link is handled before dismiss, so a page it pushes
    // on the same stack is already above this one when dismiss picks between popping and
    // rebuilding.
    if (!url.empty())
        if (auto target = outerNavigationController()) VXSURLScheme::sendTotarget_handleWithUrl(target, url);
    dismiss();
}

void SearchTipViewController::keyBordDidShow(const NSNotification& notification) {
    CGRect end = UIKeyboardFrameFromUserInfo(notification.userInfo, UIKeyboardFrameEndUserInfoKey);
    moveInputBarWithKeyboardHeight(end.size.height, 0);
}

void SearchTipViewController::moveInputBarWithKeyboardHeight(CGFloat height, double) {
    // isViewLoaded is asked first because view() would otherwise load the view just to measure it.
    if (!historyViewController || !isViewLoaded()) return;
    const CGFloat screenHeight = UIScreen::mainScreen()->bounds().size.height;
    // A null target converts to window coordinates, comparable with the screen height. If the view
    // ends at 618 on a 667-point screen, 49 points lie below it, and a 216-point keyboard covers
    // only 167 points of the page.
    CGRect mine = view()->convertRectToView(view()->bounds(), nullptr);
    const CGFloat belowView = screenHeight - (mine.origin.y + mine.size.height);
    historyViewController->handleKeyBoardChange(height - belowView);
}
