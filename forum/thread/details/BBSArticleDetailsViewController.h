#pragma once
// The thread page: the thread's head and body (the body view, the table's header, sized to the
// measured body), then two lists of floors, 精彩评论 (replaced by every load) and 全部评论
// (appended page by page, the cursor the last floor's postId), and the bottom toolbar. A reply
// of 610008 says the thread was deleted. Links in the body go to the host; the thread is
// marked read.

#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "forum/groups/pages/BBSGroupForbidUserViewController.h"
#include "forum/core/BBSAllPostModel.h"
#include "forum/core/BBSNetwork.h"
#include "forum/thread/details/BBSArticleContentView.h"
#include "forum/thread/comments/BBSCommentViewController.h"
#include "forum/thread/comments/BBSInputTextView.h"
#include "forum/thread/comments/BBSSingleCommentView.h"
#include "forum/thread/comments/BBSStatusToolbar.h"
#include "forum/thread/comments/BBSWonderfulCommentsTableViewCell.h"
#include "forum/ui/BBSTableViewController.h"
#include "platform/uikit/alerts/PopoverMenuView.h"
#include "platform/uikit/editing/UIMenuController.h"

class BBSArticleDetailsViewController;
class VXAction;

class BBSArticleDetailsViewControllerDelegate {
public:
    virtual ~BBSArticleDetailsViewControllerDelegate() = default;
    virtual void articleDetailsViewController_deleteTreadIndexPath(const Ref<BBSArticleDetailsViewController>&,
                                                                   const NSIndexPath&) {}
    virtual void articleDetailsViewController_threadId_isGood(const Ref<BBSArticleDetailsViewController>&, int64_t, bool) {}
    virtual void articleDetailsViewController_threadId_isTop(const Ref<BBSArticleDetailsViewController>&, int64_t, bool) {}
    virtual void articleDetailsViewController_threadId_isCollection_communityCollectionTopic(
        const Ref<BBSArticleDetailsViewController>&, int64_t, bool, const std::string&) {}
};

class BBSArticleDetailsViewController : public BBSTableViewController,
                                        public BBSArticleTableViewCellDelegate,
                                        public BBSStatusToolbarDelegate,
                                        public BBSWonderfulCommentsTableViewCellDelegate,
                                        public BBSSingleCommentViewDelegate,
                                        public showBigImageViewDelegate,
                                        public UITextViewDelegate,
                                        public BBSForbidUserDelegate,
                                        public BBSCommentViewControllerDelegate {
public:
    // What the table takes as no height.
    static constexpr double kNoHeight = std::numeric_limits<double>::min();
    static constexpr double kHeaderHeight = 54, kEmptyFooterHeight = 190;

    BBSArticleDetailsViewController() : BBSTableViewController(UITableViewStyleGrouped) {}
    explicit BBSArticleDetailsViewController(UITableViewStyle style) : BBSTableViewController(style) {}

    NSIndexPath deleteIndexPath{0, 0};
    int64_t threadId = 0;
    std::optional<std::string> vx_sku;  // the group id the group page hands on, reported with page starts
    std::optional<std::string> sku() const override { return vx_sku; }
    Weak<BBSArticleDetailsViewControllerDelegate> delegate;
    Ref<UILabel> leftLabel, leftTwoLabel;
    Ref<UIView> leftView, leftTwoView;
    bool isPost = false, isComment = false;
    Ref<BBSThreadModel> threadModelData;
    std::vector<Ref<BBSAllPostModel>> allPostsModelDataArray;
    std::vector<Ref<BBSAllPostModel>> goodPostsModelDataArray;
    long page = 1;
    Ref<VXCNNetRequestOperation> currentRequestOperation;
    Ref<BBSStatusToolbar> toolbar;
    bool isHavePost = false;
    std::vector<std::string> collectionArray;
    bool isAdmin = false;
    bool isCollectionUsed = false;
    double webViewHeight = 0;
    Ref<BBSArticleContentView> firstView;
    int64_t currentCoursor = 0;
    Json shareDict = Json::object();

    // Replying: the reply box over the keyboard, a cover that closes it, the upload results of
    // the floor being sent (by photo index).
    static constexpr long kReplyLimit = 1000;
    static constexpr double kReplyBoxHeight = 44, kReplyBoxFullHeight = 104, kReplyTextMostHeight = 90;
    Ref<BBSInputTextView> inputTextView;
    Ref<UIView> coverView;
    std::map<long, std::string> imageDict;
    CGSize inputSize{};
    CGRect keyboardF{};
    double curentInputTextViewX = 0;
    Ref<UIButton> messageButton;

    ~BBSArticleDetailsViewController() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillLayoutSubviews() override;
    void loadData();
    // The floors' reuse identifier: the floor's look, so that a reused cell keeps its marks,
    // floor class and reply views.
    std::string reuseIdentifierForFloor(const Ref<BBSAllPostModel>& floor, long row);
    // A short text on the page; the prompt stays on the navigation view while the page is popped.
    void messageShow(const std::string& text);
    void showPromptViewWithContent(const std::string& text);

    long numberOfSectionsInTableView(const Ref<UITableView>&) override { return 2; }
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& path) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>&, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& table, long section) override;
    Ref<UIView> tableView_viewForFooterInSection(const Ref<UITableView>& table, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override {}

    void articleContentView_loadWebViewHeight(const Ref<BBSArticleContentView>& view, double height) override;
    void articleContentView_loadUrl(const Ref<BBSArticleContentView>& view, const std::string& url) override;
    void articleContentView_handleWithParameters(const Ref<BBSArticleContentView>& view, const Json& parameters) override;
    void articleContentView_threadModel(const Ref<BBSArticleContentView>& view, const Ref<BBSThreadModel>& thread) override;
    // The body's pictures from a given index (counted from 0), each at the page's pixel size.
    void articleContentViewshowBigImageViewWithImageArray_curentTag(const std::vector<std::string>& images, int64_t index);
    // The router's address for a course or video course link; nothing for another action, a
    // missing value or a course page outside the allowed web addresses.
    static std::optional<std::string> routerAddressForLink(const Json& parameters, const Ref<VXAction>& router);
    // A floor's picture strip: the browser from the tile's tag (counted from 1).
    void showBigImageViewWithImageArray_curentTag(const std::vector<std::string>& images, int64_t tag) override;

    // Floors and replies: the moderator's floor menu and its floor.
    Ref<BBSAllPostModel> managePost;
    NSIndexPath manageIndexPath{0, 0}, banedIndexPath{0, 0};
    Ref<UIMenuItem> item2;
    Ref<UIMenuController> menuController;
    void viewWillDisappear(bool animated) override;
    void cellDeleteButtonClick_indexPath_button(const Ref<BBSAllPostModel>& floor, const NSIndexPath& path,
                                                const Ref<UIButton>& button) override;
    void cellPraiseButtonClick_button_indexPath_wonderfulCell(const Ref<BBSAllPostModel>& floor, const Ref<UIButton>& button,
                                                              const NSIndexPath& path,
                                                              const Ref<BBSWonderfulCommentsTableViewCell>& cell) override;
    void cellmessageButtonClickpost_indexPath(const Ref<BBSAllPostModel>& floor, const NSIndexPath& path) override;
    void cellmoreButtonClickpostdata_indexPath(const Ref<BBSAllPostModel>& floor, const NSIndexPath& path) override;
    void cellmanageButtonClickbutton_allpostData_indexPath(const Ref<UIButton>& button, const Ref<BBSAllPostModel>& floor,
                                                           const NSIndexPath& path) override;
    void celluserTapWithPostData(const Ref<BBSAllPostModel>& floor) override;
    void BBSSingleCommentView_tapType_postid_commentid_name_indexPath(const Ref<BBSSingleCommentView>& view, int32_t type,
                                                                      int64_t postId, int64_t commentId, const std::string& name,
                                                                      const NSIndexPath& path) override;
    void BBSSingleCommentView_commentdata(const Ref<BBSSingleCommentView>& view, const Ref<BBSCommentModel>& reply) override;
    void BBSSingleCommentView_commentdata_indexPath(const Ref<BBSSingleCommentView>& view, const Ref<BBSCommentModel>& reply,
                                                    const NSIndexPath& path) override;
    // The reply page's floor: its new replies and count, or its praise.
    void commentViewController_postData_indexPath(const Ref<BBSCommentViewController>&, const Ref<BBSAllPostModel>& floor,
                                                  const NSIndexPath& path) override;
    void commentViewController_zanpostData_indexPath(const Ref<BBSCommentViewController>&, const Ref<BBSAllPostModel>& floor,
                                                     const NSIndexPath& path) override;
    void deleteAction();
    void forbidAction();
    // A mute the form reports: the floor the menu opened on is marked muted.
    void forbidUserController_userID_groupID_isSuccess(const Ref<BBSGroupForbidUserViewController>&, int64_t userID,
                                                       int64_t groupID, bool isSuccess) override;
    void praiseFloor(const Ref<BBSAllPostModel>& floor, const Ref<UIButton>& button, const NSIndexPath& path,
                     const Ref<BBSWonderfulCommentsTableViewCell>& cell);
    // The floor of a row (section 0 featured, 1 all); nil past the list.
    Ref<BBSAllPostModel> floorAt(const NSIndexPath& path);
    void articleDetailstatusToolbar_didClickButton_button_thread(const Ref<BBSStatusToolbar>& bar, int32_t tag,
                                                                 const Ref<UIButton>& button,
                                                                 const Ref<BBSThreadModel>& thread) override;

    // The more menu and the moderator's bar.
    Ref<PopoverMenuView> menuPopover;
    Ref<UIButton> articleManageButton;
    // The more menu's items: the first names what it will do.
    static std::vector<std::string> menuItemsFor(bool collected, bool owner);
    void omission();
    void menuSelected(long index);
    void articleContentView_buttonType_button_beforeThreadindexPath(const Ref<BBSArticleContentView>& view, int type,
                                                                    const Ref<UIButton>& button,
                                                                    const NSIndexPath& path) override;

    // Replying.
    void openReplyBox(const Ref<UIButton>& button);
    void keyboardWillChangeFrame(const NSNotification& notification);
    void contenttextchenge();
    bool textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>& textView, NSRange range,
                                                          const std::string& text) override;
    void textFiledEditChanged(const NSNotification& notification);
    void singleTap();
    void handleSwipeFrom();
    void sendClick(const Ref<UIButton>& button);
    // Where the reply box sits now: its height, and its top over the keyboard.
    double replyBoxHeight() const;

    // The header's height for a measured body.
    double headerHeightForBody(double bodyHeight) const;
    const std::vector<Ref<BBSAllPostModel>>& floorsOfSection(long section) const;
    double cellWidth();

private:
    void loadFailed(bool deleted);
    std::vector<Ref<BBSAllPostModel>>* floorsAt(const NSIndexPath& path);
    void afterLogin(std::function<void()> action);
    void praiseThread(const Ref<BBSStatusToolbar>& bar, const Ref<UIButton>& button, const Ref<BBSThreadModel>& thread);
    void deleteThread(const Ref<UIButton>& button);
    void removeFloor(const NSIndexPath& path, const Ref<UIButton>& button);
    void openReplyPage(int64_t postId, const NSIndexPath& path, bool answer, const std::string& name, int64_t commentId);
    void placeReplyBox(double boxHeight, double textHeight);
    void closeReplyBox();
    void uploadReplyPhotos(const Ref<UIButton>& button, const std::string& content);
    void postFloor(const Ref<UIButton>& button, const std::string& content, const std::optional<std::string>& photos);
    void floorReplied(const Ref<UIButton>& button, const Json& reply);
    void endSending(const Ref<UIButton>& button, bool enable, const std::string& message);
    // A send's generation: replies of an earlier send neither complete nor fail this one.
    uint64_t sendGeneration_ = 0;
    bool floorPosted_ = false;
};
