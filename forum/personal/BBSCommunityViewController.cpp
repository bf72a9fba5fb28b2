/*
 * Shows the member's forum page: a header with name, avatar and experience above two sections of
 * thread previews, collected first and published second. requestServer fetches everything in one
 * request; a reply with content is copied into the fields, and addOrUpdateView then builds or
 * refreshes the header and reloads the table. In both sections row 0 is the title and row n shows
 * thread n - 1, and the callbacks for cells, taps and buttons rely on that shift. Other pages
 * report changes through delegate methods that just set needRefresh, and viewWillAppear turns the
 * flag into a new request.
 */
#include "forum/personal/BBSCommunityViewController.h"

#include "forum/core/BBSFramework.h"
#include "forum/groups/BBSGroupsAPI.h"
#include "forum/groups/pages/BBSGroupTabsViewController.h"
#include "forum/thread/details/ShowImageView.h"
#include "forum/ui/BBSErrorView.h"
#include "forum/ui/BBSViewKit.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/refresh/UIScrollView+PullToRefresh.h"

namespace {
constexpr const char* kCommunityAvatarPlaceholder = "ic_my_defaultavatar_n.png";
constexpr const char* kBackgroundPlaceholder = "bbs_default_background.png";
constexpr double kCommunityAvatarSide = 45, kSinglePhotoSide = 70;

// The two sections' texts: title, count key and the prompt of an empty list.
struct CommunitySection {
    const char* title;
    // Looked up in countDic, so it has to match the server's key letter for letter.
    const char* countKey;
    const char* prompt;
};
// Indexed by section number, so the order must agree with listOf: 0 collected, 1 published.
constexpr CommunitySection kSections[] = {
    {"我收藏的帖子", "colleck_posts_num", "快去收藏你感兴趣的帖子吧！"},
    {"我发布的帖子", "release_post_num", "还没有发过帖哦！去发一个吧"},
};

// Turns points into device pixels: a side of 45 at scale 3 asks for an image of 135 by 135.
std::string sized(const std::string& url, double side) {
    const double pixels = side * UIScreen::mainScreen()->scale();
    return ShowImageView::sizedImageURL(url, 1, pixels, pixels);
}
}  // namespace

BBSCommunityViewController::~BBSCommunityViewController() = default;

void BBSCommunityViewController::viewDidLoad() {
    BBSTableViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::whiteColor());
    setTitle("我的社区");
    tableView->showsVerticalScrollIndicator = false;
    tableView->showsHorizontalScrollIndicator = false;
    tableView->setBackgroundColor(UIColor_VXCommon::bbs_grey_100());
    // addOrUpdateView attaches the header just when it creates it, so a header that already exists
    // has to be put on the table here.
    if (loadSuccess && communityTopView) tableView->setTableHeaderView(communityTopView);
    Weak<BBSCommunityViewController> weak = self<BBSCommunityViewController>();
    // A weak capture, since the controller holds the table and the table holds this handler.
    UIScrollView_PullToRefresh::addPullToRefreshWithActionHandler(tableView, [weak] {
        if (auto me = weak.lock()) me->requestServer();
    });
    UIScrollView_PullToRefresh::setShowsPullToRefresh(tableView, true);
    requestServer();
    // The request above already covers the first appearance; a flag left set would make
    // viewWillAppear cancel it and send another.
    needRefresh = false;
    loadSuccess = false;
}

// Stale data is fetched when the page comes back into view, so several changes made on other pages
// cost one request.
void BBSCommunityViewController::viewWillAppear(bool animated) {
    BBSTableViewController::viewWillAppear(animated);
    if (!needRefresh) return;
    needRefresh = false;
    requestServer();
}

// Shared by success and failure, so that neither path leaves a spinner or the progress view
// behind.
void BBSCommunityViewController::requestEnded() {
    stopReloading();
    stopLoadingMore();
    BBSViewKit::hideProgress(view());
}

// A newer request replaces the running one, unlike in the full list, where scrolling for more
// gives way to it.
void BBSCommunityViewController::requestServer() {
    if (currentRequestOperation) currentRequestOperation->cancel();
    currentRequestOperation = nullptr;
    BBSErrorView::removeErrorViewFromView(view());
    // Progress is shown just while there is nothing to look at; nickName stays unset until the
    // first reply with content.
    if (!nickName && collectPostArray.empty() && releasePostArray.empty()) BBSViewKit::showProgress(view());
    Weak<BBSCommunityViewController> weak = self<BBSCommunityViewController>();
    currentRequestOperation = BBSGroupsAPI::requestMyForumSuccess(
        [weak](const Json&, const BBSMyForumReply& page) {
            auto me = weak.lock();
            if (!me) return;
            // Cleared before any return below, so an empty reply does not leave a finished
            // operation behind.
            me->currentRequestOperation = nullptr;
            me->requestEnded();
            // A reply without a nickname and without previews counts as nothing to show.
            if (page.nickName.empty() && page.collectPost.empty() && page.releasePost.empty()) return me->showErrorView();
            // An empty reply never gets this far, so the values of the last good reply survive it.
            me->collectPostArray = page.collectPost;
            me->releasePostArray = page.releasePost;
            me->countDic = page.countDic;
            me->nickName = page.nickName;
            me->experienceValue = page.experience;
            me->avatarString = page.avatarUrl;
            me->showExperienceUrl = page.experienceUrl;
            me->loadSuccess = true;
            me->addOrUpdateView();
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->currentRequestOperation = nullptr;
            me->requestEnded();
            // Content already on screen stays and a short message reports the failure; the error
            // view is kept for a page with nothing on it.
            if (me->nickName.value_or("").empty() && me->collectPostArray.empty() && me->releasePostArray.empty())
                me->showErrorView();
            else me->showPromptViewWithContent("网络连接失败");
        });
}

void BBSCommunityViewController::addOrUpdateView() {
    // The header is built once and then updated, so the tap recognizer is added a single time.
    if (!communityTopView) {
        communityTopView = make<BBSGroupInfoView>(0);
        communityTopView->setFrame({0, 0, tableView->bounds().size.width, kHeaderHeight});
        communityTopView->userInteractionEnabled = true;
        tableView->setTableHeaderView(communityTopView);
        // A label ignores touches by default in UIKit, so without this the recognizer would not
        // fire.
        communityTopView->experienceValueLabel->userInteractionEnabled = true;
        communityTopView->experienceValueLabel->addGestureRecognizer(
            make<UITapGestureRecognizer>(self<BBSCommunityViewController>(), &BBSCommunityViewController::showMoreValuePage));
    }
    // Comes after the new lists are stored, because row counts, heights and cells are read from
    // them.
    tableView->reloadData();
    // An empty name leaves the label's earlier text in place.
    if (nickName && !nickName->empty()) communityTopView->userNameLabel->setText(*nickName);
    auto experience = make<NSMutableAttributedString>("社区经验 " + experienceValue);
    TextAttributes white;
    white.foregroundColor = UIColor::whiteColor();
    experience->addAttributes(white, NSMakeRange(0, 4));
    communityTopView->experienceValueLabel->setAttributedText(experience);
    // One address serves both the avatar and the header's background, each with its own
    // placeholder. An absent or empty address gives a null URL.
    auto url =
        avatarString && !avatarString->empty() ? NSURL::URLWithString(sized(*avatarString, kCommunityAvatarSide)) : nullptr;
    communityTopView->headerIconImageview->setImageWithURL(url, UIImage::imageNamed(kCommunityAvatarPlaceholder));
    communityTopView->backgroundView->setImageWithURL(
        url, UIImage_BBSFramework::imageNamedInBBSFrameworkBundle(kBackgroundPlaceholder));
}

// Every section other than 0 yields the published list. The result refers to the field itself, so
// its contents change when the next reply is stored.
const std::vector<Ref<BBSCommunityThreadModel>>& BBSCommunityViewController::listOf(long section) const {
    return section == 0 ? collectPostArray : releasePostArray;
}

// The section is checked before kSections is indexed. An empty preview list shows 0 whatever
// countDic holds; otherwise the server's total is shown, which may exceed the number of previews.
std::string BBSCommunityViewController::headCountText(long section) const {
    if (section < 0 || section > 1 || listOf(section).empty()) return "0个帖子";
    return std::to_string(jsonLong(countDic, kSections[section].countKey)) + "个帖子";
}

// An empty list has 2 rows, title and prompt; a list of 3 threads has 4, the title and one for
// each thread.
long BBSCommunityViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    const auto& list = listOf(section);
    return list.empty() ? 2 : static_cast<long>(list.size()) + 1;
}

// Chooses the kind of cell from row and photo count: none gives the plain kind, 1 to 3 the
// one-image kind, 4 or more the strip. A null thread counts as having no photos. Cells are reused
// by this text, so a new kind needs its own identifier.
std::string BBSCommunityViewController::identifierAt(const NSIndexPath& path) const {
    if (path.row == 0) return kBBSCommunityStyle;
    const auto& list = listOf(path.section);
    if (list.empty() || path.row - 1 >= static_cast<long>(list.size())) return kBBSPromptViewStyle;
    const auto& thread = list[path.row - 1];
    const size_t photos = thread ? thread->threadPhotos.size() : 0;
    if (photos >= 4) return kBBSMultiImageStyle;
    if (photos >= 1) return kBBSGroupImageExist;
    return kBBSGroupInfoStyle;
}

Ref<UITableViewCell> BBSCommunityViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                 const NSIndexPath& path) {
    const std::string identifier = identifierAt(path);
    auto cell = std::dynamic_pointer_cast<BBSGroupContentTableviewCell>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell) cell = make<BBSGroupContentTableviewCell>(UITableViewCellStyleDefault, identifier);
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    // Filled before the layout is requested, since the positions can depend on the texts and
    // widths set there.
    fillInfo(cell, path);
    cell->setNeedsLayout();
    return cell;
}

void BBSCommunityViewController::fillInfo(const Ref<BBSGroupContentTableviewCell>& cell, const NSIndexPath& path) {
    if (path.section < 0 || path.section > 1) return;
    const auto& section = kSections[path.section];
    const auto& list = listOf(path.section);
    if (cell->showGroupButton) {
        cell->showGroupButton->addTarget(self<BBSCommunityViewController>(), &BBSCommunityViewController::showGroupInfoButton,
                                         UIControlEventTouchUpInside);
        // Packs section and row into one number for showGroupInfoButton: row 3 of section 1
        // becomes kSectionTagStep + 3. Set on every fill, because a reused cell may have moved to
        // another row. Rows must stay below kSectionTagStep.
        cell->showGroupButton->tag = path.section * kSectionTagStep + path.row;
    }
    if (path.row == 0) {
        cell->topicNameLabel->setText(section.title);
        cell->topicNumberLabel->setText(headCountText(path.section));
        return;
    }
    // The same test as in identifierAt, so a prompt row never reaches the thread code below and
    // the index stays in range.
    if (list.empty() || path.row - 1 >= static_cast<long>(list.size())) {
        if (cell->promptLabel) cell->promptLabel->setText(section.prompt);
        return;
    }
    const auto& thread = list[path.row - 1];
    if (!thread) return;
    const size_t photos = thread->threadPhotos.size();
    if (cell->imageNumberLabel) {
        if (photos == 1) cell->imageNumberLabel->setHidden(true);
        else if (photos == 2 || photos == 3) {
            cell->imageNumberLabel->setHidden(false);
            cell->imageNumberLabel->setText(std::to_string(photos) + "图");
        }
    }
    // The member page has no moderator actions.
    cell->manageWidth = 0;
    // Zeroed together with hiding the views, so no width is left set for controls that are not
    // shown.
    cell->tapButtonWidth = 0;
    if (cell->manageLabel) cell->manageLabel->setHidden(true);
    if (cell->tapButton) cell->tapButton->setHidden(true);
    if (cell->layout() == BBSGroupContentTableviewCell::Layout::strip) {
        // At most four addresses go to the strip, while the full count goes along as the last
        // argument: 6 photos pass 4 addresses and the number 6. A missing photo or address still
        // takes its place, so the order is kept.
        std::vector<std::string> urls;
        for (size_t i = 0; i < 4 && i < photos; ++i)
            urls.push_back(thread->threadPhotos[i] ? thread->threadPhotos[i]->communityPhotoUrl.value_or("") : "");
        cell->multiImageview->addImageWithViewImageArray(urls, {}, {}, 1, false, static_cast<int64_t>(photos));
    } else if (cell->layout() == BBSGroupContentTableviewCell::Layout::singlePhoto) {
        // front() needs at least one photo; identifierAt chooses kBBSGroupImageExist just for 1 to
        // 3 of them.
        const auto& first = thread->threadPhotos.front();
        cell->customCellImageView->setImageWithURL(first && first->communityPhotoUrl
                                                       ? NSURL::URLWithString(sized(*first->communityPhotoUrl, kSinglePhotoSide))
                                                       : nullptr);
    }
    cell->threadTitleLabel->setText(thread->postTitle.value_or(""));
    cell->contenLabel->setText(thread->postBrief.value_or(""));
    // The author's label shows the group's name on this page; postAuthorName is not used here.
    cell->authorNameLabel->setText(thread->postGroupName.value_or(""));
    cell->publishTimeLabel->setText(thread->threadDisplayTime().value_or(""));
    cell->supportNumberLabel->setText(BBSGroupContentTableviewCell::countText(thread->postZanNum));
    cell->commentNumberLabel->setText(BBSGroupContentTableviewCell::countText(thread->postCommentNum));
}

std::optional<CGFloat> BBSCommunityViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                     const NSIndexPath& path) {
    // The cell class works out the height from both lists, so its idea of rows and photo counts
    // has to agree with identifierAt.
    return BBSGroupContentTableviewCell::cellHeightOfTableView(tableView, path, collectPostArray, releasePostArray, 4);
}

std::optional<CGFloat> BBSCommunityViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) {
    // Section 1 gets a 10-point gap that sets it apart from the one above; the first section gets
    // next to none.
    return section == 1 ? 10.0 : 0.01;
}

std::optional<CGFloat> BBSCommunityViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long) {
    return 0.01;
}

Ref<UIView> BBSCommunityViewController::tableView_viewForHeaderInSection(const Ref<UITableView>&, long) {
    return make<UIView>(CGRectZero);
}

Ref<UIView> BBSCommunityViewController::tableView_viewForFooterInSection(const Ref<UITableView>&, long) {
    return make<UIView>(CGRectZero);
}

void BBSCommunityViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) {
    table->deselectRowAtIndexPath(path, true);
    const auto& list = listOf(path.section);
    // With an empty list neither the title nor the prompt row reacts to a tap.
    if (list.empty()) return;
    // The title row opens the full list and must be handled first, because the index below would
    // be -1 for it.
    if (path.row == 0) return path.section == 0 ? showMoreCollectionTopic() : showMoreSelfTopic();
    if (path.row - 1 < static_cast<long>(list.size())) checkExistThread(list[path.row - 1]);
}

// A thread marked as deleted gets a message instead of a page. Otherwise this controller becomes
// the page's delegate, so changes made there set needRefresh.
void BBSCommunityViewController::checkExistThread(const Ref<BBSCommunityThreadModel>& thread) {
    if (!thread) return;
    if (thread->isDeleted) return showPromptViewWithContent("该贴子已经删除");
    auto page = make<BBSArticleDetailsViewController>(UITableViewStyleGrouped);
    page->threadId = thread->postsId;
    page->delegate = std::static_pointer_cast<BBSArticleDetailsViewControllerDelegate>(self<BBSCommunityViewController>());
    if (auto navigation = navigationController()) navigation->pushViewController(page, true);
}

// Undoes the packing from fillInfo: a tag of kSectionTagStep + 3 selects the published list and
// index 2.
void BBSCommunityViewController::showGroupInfoButton(const Ref<UIButton>& button) {
    if (!button || button->tag < 0) return;
    const auto& list = button->tag < kSectionTagStep ? collectPostArray : releasePostArray;
    const long index = button->tag % kSectionTagStep - 1;
    // A title row gives index -1 and is rejected here, as is a tag from before the list became
    // shorter.
    if (index < 0 || index >= static_cast<long>(list.size()) || !list[index]) return;
    const auto& groupID = list[index]->groupID;
    if (!groupID || groupID->empty()) return;
    // The id is held as text, so it is converted to a number here; a text that yields none becomes
    // 0.
    auto page = make<BBSGroupTabsViewController>(jsonAsLong(Json(*groupID)).value_or(0), 0);
    if (auto navigation = navigationController()) navigation->pushViewController(page, true);
}

void BBSCommunityViewController::showMoreCollectionTopic() { showTopics(kCommunityCollectionTopic); }

void BBSCommunityViewController::showMoreSelfTopic() { showTopics(kCommunityPublishTopic); }

// Type and delegate are set before the push, because the list reads its type as soon as its view
// loads.
void BBSCommunityViewController::showTopics(const char* type) {
    auto list = make<BBSCommunityTopicViewController>();
    list->topicType = type;
    list->delegate = std::static_pointer_cast<BBSCommunityTopicViewControllerDelegate>(self<BBSCommunityViewController>());
    if (auto navigation = navigationController()) navigation->pushViewController(list, true);
}

void BBSCommunityViewController::showMoreValuePage() {
    // An empty address means there is no experience page to open, so the tap does nothing.
    if (showExperienceUrl.empty()) return;
    BBSFramework::sharedInstance()->bbsOpenURLString(showExperienceUrl, self<BBSCommunityViewController>());
}

void BBSCommunityViewController::showPromptViewWithContent(const std::string& content) {
    auto navigation = navigationController();
    // Without a navigation controller there is no view to carry the message, so it is dropped.
    if (!navigation || !navigation->view()) return;
    HUDView::showMessage(content, navigation->view());
}

void BBSCommunityViewController::showErrorView() {
    Weak<BBSCommunityViewController> weak = self<BBSCommunityViewController>();
    BBSErrorView::showErrorViewInViewController(self<BBSCommunityViewController>(), BBSErrorView::kEmptyData,
                                                [weak](const Ref<BBSErrorView>&) {
                                                    // The handler repeats the whole request, and
                                                    // requestServer takes the error view away first.
                                                    if (auto me = weak.lock()) me->requestServer();
                                                });
}

// A report of false leaves the flag as it was and does not clear an earlier change.
void BBSCommunityViewController::communityTopicController_isDelete(const Ref<BBSCommunityTopicViewController>&, bool deleted) {
    if (deleted) needRefresh = true;
}

// Any change to the collection may alter previews and counts, so the flag is set whatever the
// argument says.
void BBSCommunityViewController::communityTopicController_contentChange(const Ref<BBSCommunityTopicViewController>&, bool) {
    needRefresh = true;
}

void BBSCommunityViewController::articleDetailsViewController_deleteTreadIndexPath(const Ref<BBSArticleDetailsViewController>&,
                                                                                   const NSIndexPath&) {
    needRefresh = true;
}

// Collecting and uncollecting both affect the collected section, so neither the direction nor the
// type is looked at.
void BBSCommunityViewController::articleDetailsViewController_threadId_isCollection_communityCollectionTopic(
    const Ref<BBSArticleDetailsViewController>&, int64_t, bool, const std::string&) {
    needRefresh = true;
}
