/*
 * Builds a group's page from a header and tab bar laid over a sideways pager with two thread
 * lists, which are created when first needed. A tab tap or a swipe ends in pagerSettled, which
 * records the shown page and makes its list the observed one; that list's scrolling then moves the
 * header. The lists report the loaded group, the share data and failed loads back through
 * callbacks that hold the page weakly. Joining, check-in and posting pass a login gate first, and
 * their replies update the shared group model together with the buttons. The views must exist
 * before the first layout pass, and that pass must run before the first page is shown.
 */
#include "forum/groups/pages/BBSGroupTabsViewController.h"

#include <algorithm>
#include <cmath>

#include "forum/core/BBSFramework.h"
#include "forum/groups/BBSGroupsAPI.h"
#include "forum/thread/details/ShowImageView.h"
#include "forum/ui/BBSErrorView.h"
#include "forum/ui/BBSViewKit.h"
#include "forum/ui/UIColor+BBS.h"
#include "foundation/statistics/VXLogStat.h"
#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIImage+utils.h"

namespace {
// Tags of the page's own views, apart from the tab buttons' tags (their item numbers 0, 1, 2).
constexpr long kEdgeTag = 7001, kHeaderLineTag = 7002;
// One tab: its title and the bundle image names for the plain and the marked state. Its index in
// kTabItems is the tag the toolbar uses for it.
struct TabItem {
    const char* title;
    const char* normal;
    const char* selected;
};
constexpr TabItem kTabItems[] = {
    {"看帖", "ic_bbs_look_n.png", "ic_bbs_look_s.png"},
    {"精华", "ic_bbs_fine_n.png", "ic_bbs_fine_s.png"},
    {"排行榜", "ic_bbs_ranking_n.png", "ic_bbs_ranking_s.png"},
};
// Tags 0 and 1 double as page numbers. The ranking tag equals the page count, so it falls just
// outside the page range and both makePage and groupTabViewControllerOfPage answer it with null.
constexpr long kRankTag = 2, kPageCount = 2;
// Highlighted, selected or both show the orange title and the second icon.
const UIControlState kMarkedStates[] = {UIControlStateHighlighted, UIControlStateSelected,
                                        UIControlStateHighlighted | UIControlStateSelected};

// The host's login gate; a refusal shows the host's message, when it has one, on the view.
template <class F> void withLogin(const Ref<BBSGroupTabsViewController>& page, F then) {
    // Login can take a while and the page may be closed meanwhile, so the callback holds it weakly
    // and does nothing once it is gone.
    Weak<BBSGroupTabsViewController> weak = page;
    BBSFramework::sharedInstance()->bbsRequireUserLoginWithCallback(
        [weak, then](const Ref<BBSUser>& user, bool success, const std::optional<std::string>& message) {
            auto me = weak.lock();
            if (!me) return;
            // A reported success without a user counts as a refusal too, so the action runs only
            // with somebody logged in.
            if (!success || !user) {
                if (message && !message->empty()) HUDView::showMessage(*message, me->view());
                return;
            }
            then(me);
        },
        page);
}
}  // namespace

BBSGroupTabsViewController::~BBSGroupTabsViewController() {
    // The observer was registered under this page, and the list can outlive the page if something
    // else still holds it, so the entry is taken off here.
    if (currScrollView) currScrollView->contentOffsetKVO.removeObservers(this);
}

// Builds the views first, forces a layout, then fills the tabs and shows page 0. The order matters
// because viewDidLayoutSubviews uses the pager, the info view, the toolbar and the header without
// null checks.
void BBSGroupTabsViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::whiteColor());
    auto me = self<BBSGroupTabsViewController>();
    auto share = make<UIBarButtonItem>(UIImage::imageNamed("ic_detail_evalution_orange_n.png"), UIBarButtonItemStylePlain, me,
                                       &BBSGroupTabsViewController::shareButtonTapped);
    addRightBarButtonItem(share);

    pagerScrollView = make<UIScrollView>(CGRectZero);
    pagerScrollView->pagingEnabled = true;
    pagerScrollView->showsHorizontalScrollIndicator = false;
    // The cast goes by way of SVScrollToolbarDelegate, which fixes the base class through which
    // the pager's scroll callbacks reach the page.
    pagerScrollView->setDelegate(
        std::static_pointer_cast<UIScrollViewDelegate>(std::static_pointer_cast<SVScrollToolbarDelegate>(me)));
    view()->addSubview(pagerScrollView);
    // A clear strip, 20 points wide after layout. Lying above the pager as its sibling, it
    // receives the touches that start there, so they do not begin a page swipe.
    auto edge = make<UIView>(CGRectZero);  // over the pager's left edge
    edge->tag = kEdgeTag;
    edge->setBackgroundColor(UIColor::clearColor());
    view()->addSubview(edge);

    groupInfoView = make<BBSGroupInfoView>(1);
    groupInfoView->bbsGroupInfoDelegate = std::static_pointer_cast<BBSGroupInfoDelegate>(me);
    // The header takes no touches until updateHeaderViewWithGroup gets a group, so join, check-in
    // and the picture cannot be used while groupInfoModel is still empty.
    groupInfoView->userInteractionEnabled = false;
    groupInfoView->backgroundView->setImageWithURL(
        nullptr, UIImage_BBSFramework::imageNamedInBBSFrameworkBundle("bbs_default_background.png"));
    groupInfoView->headerIconImageview->setImageWithURL(nullptr, UIImage::imageNamed("ic_my_defaultavatar_n.png"));
    // Image views ignore touches by default in UIKit, so the tap recognizer needs this switched
    // on.
    groupInfoView->headerIconImageview->userInteractionEnabled = true;
    groupInfoView->headerIconImageview->addGestureRecognizer(
        make<UITapGestureRecognizer>(me, &BBSGroupTabsViewController::headerIconClicked));
    groupInfoView->joinGroupButton->addTarget(me, &BBSGroupTabsViewController::joinGroupButtonClicked,
                                              UIControlEventTouchUpInside);

    // The width of 320 is provisional. The layout pass replaces it and rebuilds the buttons when
    // the real width differs.
    scrollToolbar = make<SVScrollToolbar>(CGRect{0, kHeaderHeight, 320, kToolbarHeight});
    scrollToolbar->setBackgroundColor(UIColor::whiteColor());
    scrollToolbar->setClipsToBounds(true);
    scrollToolbar->scrollToolbarDelegate = std::static_pointer_cast<SVScrollToolbarDelegate>(me);
    scrollToolbar->setSelectedButtonBackgroundImage(UIImage_utils::imageWithColor(UIColor_VXCommon::bbs_orange(), CGSize{1, 2}));
    scrollToolbar->isSelectedButtonBackgroundImageResizable = true;
    auto line = make<UIView>(CGRectZero);
    line->tag = kHeaderLineTag;
    line->setBackgroundColor(UIColor_VXCommon::bbs_grey_200());

    headerView = make<UIView>(CGRectZero);
    headerView->setBackgroundColor(UIColor::whiteColor());
    headerView->addSubview(groupInfoView);
    headerView->addSubview(scrollToolbar);
    headerView->addSubview(line);
    view()->addSubview(headerView);

    // Gives the pager its real size now. showPage multiplies the page number by the pager's width
    // and makePage sizes the tab from it, so both need a finished layout.
    view()->layoutIfNeeded();
    std::vector<std::string> titles;
    for (const auto& item : kTabItems) titles.push_back(item.title);
    // Needed besides the same call in viewDidLayoutSubviews: on a view exactly 320 wide the
    // toolbar's width does not change there, and this is then the call that creates the buttons.
    scrollToolbar->setItemsWithTitles(titles);
    scrollToolbar->setSelectedTag(currentPage_);
    showPage(0, false);
}

// Places everything from the current bounds and may run many times, so the steps that would
// disturb scrolling or rebuild buttons are guarded by a comparison of sizes.
void BBSGroupTabsViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    const CGSize size = view()->bounds().size;
    const double top = customNavBar ? kNavBarHeight : 0;
    const CGRect pager{0, top, size.width, size.height - top};
    // Done just when the pager's frame changes, since setting the offset on each pass would throw
    // a swipe in progress back to the current page. At a width of 375 the content is 750 wide and
    // page 1 starts at x 375.
    if (pagerScrollView->frame() != pager) {
        pagerScrollView->setFrame(pager);
        pagerScrollView->setContentSize({pager.size.width * kPageCount, pager.size.height});
        pagerScrollView->setContentOffset({pager.size.width * static_cast<double>(currentPage_), 0});
    }
    for (long i = 0; i < kPageCount; ++i)
        if (pages_[i])
            pages_[i]->view()->setFrame({pager.size.width * static_cast<double>(i), 0, pager.size.width, pager.size.height});
    if (auto edge = view()->viewWithTag(kEdgeTag)) edge->setFrame({0, top, 20, pager.size.height});
    groupInfoView->setFrame({0, 0, size.width, kHeaderHeight});
    // Button frames are worked out from the toolbar's width when the buttons are generated, so a
    // new width means generating them again and then restoring the selection.
    if (scrollToolbar->frame().size.width != size.width) {
        scrollToolbar->setFrame({0, kHeaderHeight, size.width, kToolbarHeight});
        std::vector<std::string> titles;
        for (const auto& item : kTabItems) titles.push_back(item.title);
        scrollToolbar->setItemsWithTitles(titles);
        scrollToolbar->setSelectedTag(currentPage_);
    }
    if (auto line = headerView->viewWithTag(kHeaderLineTag)) line->setFrame({0, kContainerHeight - 0.5, size.width, 0.5});
    updateHeaderViewPosition();
}

// --- pages

Ref<BBSGroupViewController> BBSGroupTabsViewController::groupTabViewControllerOfPage(long page) const {
    // Looks up without creating: null for the ranking tag, for a number out of range and for a
    // page that has not been made yet.
    return page >= 0 && page < kPageCount ? pages_[page] : nullptr;
}

// Returns the page's tab, creating it on first use, or null outside the page range. Repeated calls
// give the same tab, so callers may use it freely as a check that the page exists.
Ref<BBSGroupViewController> BBSGroupTabsViewController::makePage(long page) {
    if (page < 0 || page >= kPageCount) return nullptr;
    if (pages_[page]) return pages_[page];
    // Page 0 gets content type 1, the list that also carries bulletins and pinned threads; page 1
    // gets type 2, which has threads alone.
    auto tab = make<BBSGroupViewController>(groupID, page == 0 ? 1 : 2);
    pages_[page] = tab;
    // UIKit's order for embedding a controller: register the child, add its view, then tell it
    // that the move is complete.
    addChildViewController(tab);
    pagerScrollView->addSubview(tab->view());
    tab->didMoveToParentViewController(self<BBSGroupTabsViewController>());
    const CGSize size = pagerScrollView->bounds().size;
    tab->view()->setFrame({size.width * static_cast<double>(page), 0, size.width, size.height});
    auto list = tab->groupScrollView();
    UIEdgeInsets insets = list->contentInset();
    // The list runs under the header, and the inset makes its rows begin below the container. With
    // a header of 150 the inset is 194, and the starting offset of -194 means nothing has been
    // scrolled.
    insets.top = kContainerHeight;
    list->setContentInset(insets);
    list->setScrollIndicatorInsets(insets);
    list->setContentOffset({0, -insets.top});

    // The page owns its tabs and the tabs own these callbacks, so a strong capture would keep both
    // alive for good. Loading the tab's view has already started its first request, so the
    // callbacks must be set before that reply comes in.
    Weak<BBSGroupTabsViewController> weak = self<BBSGroupTabsViewController>();
    tab->updateGroupHeaderViewCallback = [weak](const Ref<BBSGroup>& group) {
        if (auto me = weak.lock()) me->updateHeaderViewWithGroup(group);
    };
    // Both tabs write to the same shareDic, so sharing uses whatever the latest report brought.
    tab->updateShareDicCallBack = [weak](const Json& share) {
        if (auto me = weak.lock()) me->shareDic = share;
    };
    tab->dataOrNetErrorCallBack = [weak](const Ref<BBSGroup>&, const Ref<UIViewController>& failed) {
        auto me = weak.lock();
        auto tabPage = std::dynamic_pointer_cast<BBSGroupViewController>(failed);
        if (!me || !tabPage) return;
        // A tab is listed once however often it fails. The retry button of the page's error view
        // goes through this list.
        if (std::find(me->subControllers.begin(), me->subControllers.end(), tabPage) == me->subControllers.end())
            me->subControllers.push_back(tabPage);
        me->showErrorView();
    };
    // A neighbour made during a swipe is not observed yet; it must not move the header before the
    // pager settles on it.
    if (page == currentPage_) observe(list);
    return tab;
}

// A jump without animation brings no end-of-deceleration callback, so the page is settled here
// directly.
void BBSGroupTabsViewController::showPage(long page, bool animated) {
    if (!makePage(page)) return;
    const double width = pagerScrollView->bounds().size.width;
    pagerScrollView->setContentOffset({width * static_cast<double>(page), 0}, animated);
    if (!animated) pagerSettled(page, false);
}

// Switches the header over to another list. The early return prevents a second registration on the
// same list, and removing the old observer stops a hidden list from moving the header. The list
// must not be null.
void BBSGroupTabsViewController::observe(const Ref<UIScrollView>& list) {
    if (currScrollView == list) return;
    if (currScrollView) currScrollView->contentOffsetKVO.removeObservers(this);
    currScrollView = list;
    Weak<BBSGroupTabsViewController> weak = self<BBSGroupTabsViewController>();
    list->contentOffsetKVO.observe(self<BBSGroupTabsViewController>(), [weak](const CGPoint&, const CGPoint&) {
        if (auto me = weak.lock()) me->updateHeaderViewPosition();
    });
}

// The one place where the shown page changes: it sets currentPage_, the selected tab and the
// observed list together, so that they agree. A page number out of range changes nothing.
void BBSGroupTabsViewController::pagerSettled(long page, bool animated) {
    auto tab = makePage(page);
    if (!tab) return;
    currentPage_ = page;
    scrollToolbar->setSelectedTag(page, animated);
    auto list = tab->groupScrollView();
    observe(list);
    const UIEdgeInsets insets = list->contentInset();
    // syncContentOffsetToPage may have pushed a short list past its end, so it is drawn back here.
    // Content of 1000 in a frame of 600 with no bottom inset allows 400 at most, so 500 returns to
    // 400. When the content is shorter than the frame, the limit is the resting position, minus
    // the top inset.
    const double largest = std::max(-insets.top, list->contentSize().height - (list->frame().size.height - insets.bottom));
    if (list->contentOffset().y > largest) list->setContentOffset({list->contentOffset().x, largest}, true);
    // Observing a list reports later changes and not where it stands now, so the header is placed
    // once by hand.
    updateHeaderViewPosition();
}

// The container rises with the shown list by at most the header's height.
void BBSGroupTabsViewController::updateHeaderViewPosition() {
    if (!headerView) return;
    const double top = customNavBar ? kNavBarHeight : 0;
    double a = 0;
    // Inset plus offset is the distance scrolled from rest. With a header of 150 and an inset of
    // 194, offset -194 gives 0, -94 gives 100 and 500 is held at 150, which leaves the toolbar at
    // the top. Pulling the list down gives a negative distance, held at 0.
    if (currScrollView)
        a = std::clamp(currScrollView->contentInset().top + currScrollView->contentOffset().y, 0.0, kHeaderHeight);
    headerView->setFrame({0, top - a, view()->bounds().size.width, kContainerHeight});
}

// Prepares a page about to be shown so that the header does not jump when the observed list
// changes. It must run while currScrollView is still the old list.
void BBSGroupTabsViewController::syncContentOffsetToPage(long page) {
    auto target = groupTabViewControllerOfPage(page);
    if (!target || !currScrollView) return;
    auto list = target->groupScrollView();
    const double y = currScrollView->contentOffset().y;
    // With a header of 150 and an inset of 194 the limit is -44. Below it the header is still
    // partly visible, so the other list takes the same offset, for instance -94. Otherwise the
    // header is fully raised: a list above -44 is moved to -44, its first row right under the
    // tabs, and one scrolled further keeps its place.
    if (y < kHeaderHeight - currScrollView->contentInset().top) {
        list->setContentOffset({list->contentOffset().x, y});
    } else if (list->contentOffset().y < kHeaderHeight - list->contentInset().top) {
        list->setContentOffset({list->contentOffset().x, kHeaderHeight - list->contentInset().top});
    }
}

void BBSGroupTabsViewController::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    // The page is also the toolbar's delegate, so scroll callbacks from views other than the pager
    // are dropped.
    if (scrollView != pagerScrollView) return;
    const double w = pagerScrollView->bounds().size.width, x = pagerScrollView->contentOffset().x;
    if (w <= 0) return;
    const double at = w * static_cast<double>(currentPage_);
    // The direction of the swipe names the neighbour. On page 0 of width 375, x 10 gives page 1;
    // on page 1, x 300 gives page 0. At rest, or when dragging past either end, the result is out
    // of range and the method returns.
    const long neighbour = x > at ? currentPage_ + 1 : x < at ? currentPage_ - 1 : -1;
    if (neighbour < 0 || neighbour >= kPageCount) return;
    if (auto tab = makePage(neighbour)) {
        tab->reloadDataForGroupScrollView();
        syncContentOffsetToPage(neighbour);
    }
}

void BBSGroupTabsViewController::scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) {
    if (scrollView != pagerScrollView) return;
    const double w = pagerScrollView->bounds().size.width;
    // Rounding absorbs small deviations in the final offset: 374.6 / 375 still gives page 1. The
    // width test avoids a division by zero before layout.
    if (w > 0) pagerSettled(std::lround(pagerScrollView->contentOffset().x / w), true);
}

// --- tabs

void BBSGroupTabsViewController::scrollToolbar_didGenerateButton_tag(const Ref<SVScrollToolbar>& toolbar,
                                                                     const Ref<UIButton>& button, long tag) {
    if (toolbar != scrollToolbar) return;
    button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    button->setTitleColor(UIColor_VXCommon::bbs_grey_500(), UIControlStateNormal);
    // UIKit falls back to the normal look for a state without its own value, so the combination of
    // highlighted and selected has to be set separately.
    for (UIControlState state : kMarkedStates) button->setTitleColor(UIColor_VXCommon::bbs_orange(), state);
    if (tag >= 0 && tag < static_cast<long>(std::size(kTabItems))) {
        auto normal = UIImage_BBSFramework::imageNamedInBBSFrameworkBundle(kTabItems[tag].normal);
        auto selected = UIImage_BBSFramework::imageNamedInBBSFrameworkBundle(kTabItems[tag].selected);
        button->setImage(normal, UIControlStateNormal);
        for (UIControlState state : kMarkedStates) button->setImage(selected, state);
        if (normal) {
            // Opposite insets shift without resizing: the image moves 2 points left and the title
            // 2 points right, which puts 4 points between them.
            button->imageEdgeInsets = {0, -2, 0, 2};
            button->titleEdgeInsets = {0, 2, 0, -2};
        }
    }
    const long count = toolbar->itemsCount;
    // The tabs share the width equally: 375 with three items gives 125 each, and tag 2 starts at
    // 250. A count of zero uses the full width instead of dividing by it.
    const double width = count > 0 ? toolbar->bounds().size.width / static_cast<double>(count) : toolbar->bounds().size.width;
    button->setFrame({width * static_cast<double>(tag), 0, width, toolbar->bounds().size.height});
}

// Tapping the shown thread tab reloads it without switching; the ranking tab never selects.
std::optional<bool> BBSGroupTabsViewController::scrollToolbar_shouldSelectItemWithTag(const Ref<SVScrollToolbar>&, long tag) {
    // Runs before the decision, so an existing tab that is about to be switched to reloads as
    // well. One not made yet is null here and loads for the first time in makePage.
    if (auto tab = groupTabViewControllerOfPage(tag)) tab->reloadDataForGroupScrollView();
    // Refusing the selection leaves the mark on the thread tab that is still on screen behind the
    // ranking.
    if (tag == kRankTag) {
        showRanklistPage();
        return false;
    }
    return tag != scrollToolbar->selectedTag();
}

// The offset is copied before showPage, because showPage makes the target the observed list and
// the old position could then no longer be read from currScrollView.
void BBSGroupTabsViewController::scrollToolbar_didSelectItemWithTag(const Ref<SVScrollToolbar>&, long tag) {
    makePage(tag);
    syncContentOffsetToPage(tag);
    showPage(tag, false);
}

// --- header

void BBSGroupTabsViewController::updateHeaderViewWithGroup(const Ref<BBSGroup>& group) {
    setTitle(group ? group->name.value_or("") : std::string());
    // The tab that loaded the group holds this same object, so a later setJoined is seen by both.
    // A null group clears the title and the model but leaves the header's texts and pictures as
    // they were.
    groupInfoModel = group;
    if (!group) return;
    groupInfoView->userInteractionEnabled = true;
    groupInfoView->joinGroupButton->setSelected(group->isJoined());
    const bool checked = group->checkedInToday();
    groupInfoView->checkInbutton->setSelected(checked);
    // Check-in counts once a day, so the button stays untouchable when today's is already done.
    groupInfoView->checkInbutton->userInteractionEnabled = !checked;
    groupInfoView->groupNameLabel->setText(group->name.value_or(""));
    groupInfoView->topicNumber->setText(group->groupThreads.value_or(""));
    groupInfoView->attentionNumber->setText(group->groupMembers.value_or(""));
    // Stays null for a group without a picture address, which leaves the placeholders in place.
    // The icon and the background otherwise use the same picture.
    Ref<NSURL> url;
    if (group->avatarURLString) url = NSURL::URLWithString(ShowImageView::sizedImageURL(*group->avatarURLString, 1, 74, 74));
    groupInfoView->headerIconImageview->setImageWithURL(url, UIImage::imageNamed("ic_my_defaultavatar_n.png"));
    groupInfoView->backgroundView->setImageWithURL(
        url, UIImage_BBSFramework::imageNamedInBBSFrameworkBundle("bbs_default_background.png"));
    groupInfoView->setNeedsLayout();
}

void BBSGroupTabsViewController::showRanklistPage() {
    if (groupInfoModel && groupInfoModel->groupRank && !groupInfoModel->groupRank->empty())
        BBSFramework::sharedInstance()->bbsOpenURLString(*groupInfoModel->groupRank, self<BBSGroupTabsViewController>());
    // Logged for each call, even when the group has no ranking address and nothing opens.
    VXLogStat::event("BBS_UmengClickGroupRankList", std::nullopt, std::nullopt);
}

void BBSGroupTabsViewController::headerIconClicked() {
    if (groupInfoModel && groupInfoModel->groupProfile && !groupInfoModel->groupProfile->empty())
        BBSFramework::sharedInstance()->bbsOpenURLString(*groupInfoModel->groupProfile, self<BBSGroupTabsViewController>());
}

void BBSGroupTabsViewController::shareButtonTapped() {
    // Until a tab has reported share data the host gets an empty object.
    BBSFramework::sharedInstance()->bbsShareWithDictionary(shareDic.value_or(Json::object()), self<BBSGroupTabsViewController>());
    VXLogStat::event("BBS_UmengClickGroupShare", std::nullopt, std::nullopt);
}

void BBSGroupTabsViewController::showPromptViewWithContent(const std::string& text) {
    auto navigation = navigationController();
    // Shown over the navigation controller's view; without one the text is dropped.
    if (navigation && navigation->view()) HUDView::showMessage(text, navigation->view());
}

void BBSGroupTabsViewController::showErrorView() {
    Weak<BBSGroupTabsViewController> weak = self<BBSGroupTabsViewController>();
    BBSErrorView::showErrorViewInViewController(self<BBSGroupTabsViewController>(), BBSErrorView::kEmptyData,
                                                [weak](const Ref<BBSErrorView>&) {
                                                    auto me = weak.lock();
                                                    if (!me) return;
                                                    // Retries the tabs that reported a failure, then
                                                    // clears the error view. A tab that fails again with
                                                    // no group reports once more and brings the view
                                                    // back.
                                                    for (const auto& tab : me->subControllers) tab->doReloadData();
                                                    BBSErrorView::removeErrorViewFromView(me->view());
                                                });
}

// --- joining, check-in, posting

void BBSGroupTabsViewController::joinGroupButtonClicked(const Ref<UIButton>& button) {
    Weak<UIButton> weakButton = button;
    withLogin(self<BBSGroupTabsViewController>(), [weakButton](const Ref<BBSGroupTabsViewController>& me) {
        auto button = weakButton.lock();
        // The group is read after the login gate, not at the tap, so the choice between joining
        // and leaving follows the model as it is by then.
        if (!button || !me->groupInfoModel) return;
        if (me->groupInfoModel->isJoined()) {
            me->showAlertViewWith(button);
        } else {
            me->joinGroupWith(button);
            VXLogStat::event("BBS_UmengJoinGroup", std::nullopt, std::nullopt);
        }
    });
}

// Asks before leaving; the request goes out from the confirming action alone, and cancelling
// changes nothing.
void BBSGroupTabsViewController::showAlertViewWith(const Ref<UIButton>& button) {
    auto alert = UIAlertController::alertControllerWithTitle(std::string("提   示"), std::string("你确定要退出该小组吗？"),
                                                             UIAlertControllerStyleAlert);
    Weak<BBSGroupTabsViewController> weak = self<BBSGroupTabsViewController>();
    Weak<UIButton> weakButton = button;
    alert->addAction(
        UIAlertAction::actionWithTitle("退出", UIAlertActionStyleDefault, [weak, weakButton](const Ref<UIAlertAction>&) {
            auto me = weak.lock();
            auto button = weakButton.lock();
            if (me && button) me->quitGroupWith(button);
        }));
    alert->addAction(UIAlertAction::actionWithTitle("取消", UIAlertActionStyleCancel, nullptr));
    presentViewController(alert, true, nullptr);
}

void BBSGroupTabsViewController::joinGroupWith(const Ref<UIButton>& button) {
    // Blocks a second tap while the request runs. Both reply paths switch the button on again, so
    // a failed attempt can be repeated.
    button->userInteractionEnabled = false;
    Weak<BBSGroupTabsViewController> weak = self<BBSGroupTabsViewController>();
    Weak<UIButton> weakButton = button;
    // The second argument tells the call whether the user is a member now. It is false when coming
    // from joinGroupButtonClicked, while quitGroupWith passes true.
    BBSGroupsAPI::joinOrQuitGroupWithGroupId(
        groupIdString, groupInfoModel && groupInfoModel->isJoined(),
        [weak, weakButton](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
            auto me = weak.lock();
            auto button = weakButton.lock();
            if (!me || !button) return;
            button->userInteractionEnabled = true;
            // A reply can arrive and still be a refusal, so its code decides. On acceptance the
            // model, the delegate and the button change together; on refusal the reply's own
            // message is preferred to the fixed text.
            if (jsonLong(reply, "code") == BBSReplyCode::success) {
                if (me->groupInfoModel) me->groupInfoModel->setJoined(true);
                me->showPromptViewWithContent("加入小组成功");
                if (auto delegate = me->delegate.lock()) delegate->groupViewController_isJoined(me, true);
                button->setSelected(true);
            } else {
                const std::string message = jsonText(reply, "message");
                me->showPromptViewWithContent(message.empty() ? "加入小组失败" : message);
            }
        },
        [weak, weakButton](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            if (auto button = weakButton.lock()) button->userInteractionEnabled = true;
            me->showPromptViewWithContent("加入小组失败");
        });
}

// Mirrors joinGroupWith with the membership flag fixed to true. After acceptance the model says
// not joined, so the next tap joins again and check-in is turned away.
void BBSGroupTabsViewController::quitGroupWith(const Ref<UIButton>& button) {
    button->userInteractionEnabled = false;
    Weak<BBSGroupTabsViewController> weak = self<BBSGroupTabsViewController>();
    Weak<UIButton> weakButton = button;
    BBSGroupsAPI::joinOrQuitGroupWithGroupId(
        groupIdString, true,
        [weak, weakButton](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
            auto me = weak.lock();
            auto button = weakButton.lock();
            if (!me || !button) return;
            button->userInteractionEnabled = true;
            if (jsonLong(reply, "code") == BBSReplyCode::success) {
                me->showPromptViewWithContent("退出小组成功");
                if (me->groupInfoModel) me->groupInfoModel->setJoined(false);
                if (auto delegate = me->delegate.lock()) delegate->groupViewController_isJoined(me, false);
                button->setSelected(false);
            } else {
                me->showPromptViewWithContent("退出小组失败");
            }
        },
        [weak, weakButton](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            if (auto button = weakButton.lock()) button->userInteractionEnabled = true;
            me->showPromptViewWithContent("退出小组失败");
        });
}

void BBSGroupTabsViewController::clickCheckInButton_andGroupId(const Ref<UIButton>& button, const std::optional<std::string>&) {
    Weak<UIButton> weakButton = button;
    withLogin(self<BBSGroupTabsViewController>(), [weakButton](const Ref<BBSGroupTabsViewController>& me) {
        // Membership is tested after login and before any request, so someone who has not joined
        // just gets the prompt.
        if (!me->groupInfoModel || !me->groupInfoModel->isJoined()) {
            me->showPromptViewWithContent("加入该小组后才能打卡哦！");
            return;
        }
        auto button = me->groupInfoView->checkInbutton;
        button->userInteractionEnabled = false;
        Weak<BBSGroupTabsViewController> weak = me;
        BBSGroupsAPI::userCheckIn(
            me->groupIdString,
            [weak](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
                auto me = weak.lock();
                if (!me) return;
                auto button = me->groupInfoView->checkInbutton;
                // Switched on first, so that a reply that is not an object leaves the button ready
                // for another try. A proper reply then decides: accepted means selected and
                // disabled, refused means plain and enabled.
                button->userInteractionEnabled = true;
                if (!reply.is_object()) return;
                me->showPromptViewWithContent(jsonText(reply, "message"));
                const bool done = jsonLong(reply, "code") == BBSReplyCode::success;
                button->setSelected(done);
                button->userInteractionEnabled = !done;
            },
            [me](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
                // This closure holds the page strongly, so the page lives until the request is
                // over and needs no check here.
                me->showPromptViewWithContent("网络连接错误");
                me->groupInfoView->checkInbutton->userInteractionEnabled = true;
            });
    });
}

void BBSGroupTabsViewController::clickPublishTopicButton_andGroupId(const Ref<UIView>&, const std::optional<std::string>&) {
    withLogin(self<BBSGroupTabsViewController>(), [](const Ref<BBSGroupTabsViewController>& me) {
        auto composer = make<BBSPostTopicViewController>();
        composer->delegate = std::static_pointer_cast<BBSPostTopicViewControllerDelegate>(me);
        // The loaded group's ID is preferred; the number the page was opened with serves until a
        // group has arrived.
        composer->groupID = std::to_string(me->groupInfoModel ? me->groupInfoModel->ID : me->groupID);
        if (auto navigation = me->navigationController()) navigation->pushViewController(composer, true);
    });
    // Logged at the tap, whether or not the login succeeds. The label tells this button from the
    // floating one in the thread list, which logs the same event.
    VXLogStat::event("BBS_UmengClickNewThread", std::string("顶部"), std::nullopt);
}

void BBSGroupTabsViewController::postTopicViewController_isSucesess(const Ref<BBSPostTopicViewController>&, bool success) {
    // A cancelled or failed post leaves the lists alone; a successful one reloads just the page
    // being shown.
    if (!success) return;
    if (auto tab = groupTabViewControllerOfPage(currentPage_)) tab->reloadDataForGroupScrollView();
}
