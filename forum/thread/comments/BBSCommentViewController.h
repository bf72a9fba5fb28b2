/*
 * Declares the reply page and the interface through which it reports back. The opener fills in the
 * ids, the index path and the delegate before the view loads, because viewDidLoad reads them and
 * starts the first request at once. From then on the loaded state lives in postModel, commentArray
 * and currentCoursor, which the table callbacks read and the request callbacks change. The page is
 * itself the delegate of its floor cell, image view, reply texts and input bar, so their events
 * arrive here as overrides.
 */
#pragma once
// The reply page of one floor: the floor on top, its replies below, page by page (the cursor
// the last reply's commentId). The reader answers the floor or a reply, deletes a reply,
// praises the floor; the thread page hears of the floor's new state by delegate.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "forum/core/BBSAllPostModel.h"
#include "forum/core/BBSNetwork.h"
#include "forum/thread/comments/BBSCommentInputView.h"
#include "forum/thread/comments/BBSCommentTableViewCell.h"
#include "forum/thread/comments/BBSWonderfulCommentsTableViewCell.h"
#include "forum/thread/details/ShowImageView.h"
#include "forum/ui/BBSTableViewController.h"
#include "platform/uikit/scrolling/NSIndexPath.h"

// Declared ahead because the delegate's methods take a Ref to the page, while the page holds the
// delegate.
class BBSCommentViewController;

// The methods have empty bodies, so a listener overrides just those it needs. The index path is
// the one the opener set, which lets it find its own row again.
class BBSCommentViewControllerDelegate {
public:
    virtual ~BBSCommentViewControllerDelegate() = default;
    // Called from reportFloor, after a successful load with isComment set; by then the model's
    // comments hold at most the first three replies.
    virtual void commentViewController_postData_indexPath(const Ref<BBSCommentViewController>&, const Ref<BBSAllPostModel>&,
                                                          const NSIndexPath&) {}
    virtual void commentViewController_zanpostData_indexPath(const Ref<BBSCommentViewController>&, const Ref<BBSAllPostModel>&,
                                                             const NSIndexPath&) {}
};

// The page hands out Refs to itself, cast to the delegate bases below, so it must be owned by a
// Ref and not live on the stack.
class BBSCommentViewController : public BBSTableViewController,
                                 public UITextViewDelegate,
                                 public statusTextViewDelegate,
                                 public BBSWonderfulCommentsTableViewCellDelegate,
                                 public showBigImageViewDelegate,
                                 public BBSCommentInputViewDelegate {
public:
    // For a double, min() is the smallest positive normal value, not the most negative one. It
    // takes no visible room, yet is not 0, which a grouped table in UIKit reads as a request for
    // the default header or footer height.
    static constexpr double kNoHeight = std::numeric_limits<double>::min();
    static constexpr long kReplyLimit = 500;
    // kBarHeight is both the bar's first height and the space added below the table, so the two
    // change together. kMostText is five times kOneLine: 5 × 17 = 85.
    static constexpr double kBarHeight = 45, kBarMostHeight = 100, kOneLine = 17, kMostText = 85;

    // Grouped style by default; both constructors set hidesBottomBarWhenPushed, which UIKit reads
    // at the push, so it has to be set before then.
    BBSCommentViewController() : BBSCommentViewController(UITableViewStyleGrouped) {}
    explicit BBSCommentViewController(UITableViewStyle style) : BBSTableViewController(style) { hidesBottomBarWhenPushed = true; }
    ~BBSCommentViewController() override;

    // Set by the opener.
    int64_t postsid = 0;
    int64_t commentid = 0;
    // Goes into the bar's placeholder when isShowInputView is set at load time.
    std::string commentName;
    // Not used to address this page's own table: it is kept for the opener and handed back to the
    // delegate.
    NSIndexPath indexPath{0, 0};
    // Read in viewDidLoad, where it shows the dismiss layer and sets the placeholder, and again
    // when the floor cell asks for the keyboard.
    bool isShowInputView = false;
    // Weak, so the page does not keep its listener alive; the listener is locked before each
    // report and skipped if gone.
    Weak<BBSCommentViewControllerDelegate> delegate;

    int64_t originPostid = 0;
    // Null until the first successful load; each later success replaces it with the newly received
    // model.
    Ref<BBSAllPostModel> postModel;
    // Replies from all loaded pages in the order received; the last one supplies the next cursor,
    // so the order matters.
    std::vector<Ref<BBSCommentModel>> commentArray;
    bool isAdmin = false;
    // Start point of the next request: 0 with no replies, otherwise the commentId of the last one.
    int64_t currentCoursor = 0;
    // Set this before a load to have its success reported to the delegate; a failed load leaves it
    // set for the retry.
    bool isComment = false;
    // Non-null while a list request runs. Both outcomes must reset it, or loadData would refuse to
    // load again.
    Ref<VXCNNetRequestOperation> currentRequestOperation;
    // Covers the whole view while shown and turns taps and vertical swipes into Tap and
    // handleSwipeFrom.
    Ref<UIView> backView;
    Ref<BBSCommentInputView> commentInputTextView;
    CGRect keyboardF{};
    double inputTextHeight = 0;

    void viewDidLoad() override;
    void loadData();
    void messageShow(const std::string& text);
    void showPromptViewWithContent(const std::string& text);
    // The title for a floor number: 沙发, 板凳, 地板, then "N楼".
    static std::string titleForFloor(long floor);

    // Fixed at two, even before the floor has loaded; the row counts are what change.
    long numberOfSectionsInTableView(const Ref<UITableView>&) override { return 2; }
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& path) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long) override { return kNoHeight; }
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>&, long section) override;
    Ref<UIView> tableView_viewForFooterInSection(const Ref<UITableView>& table, long section) override;
    // Empty, as the page does nothing when a row is selected; replies are answered through the
    // text view's callbacks below.
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override {}

    // The floor cell.
    std::optional<bool> wonderfulCommentsTableViewCell_isShowKeyBoard(const Ref<BBSWonderfulCommentsTableViewCell>&,
                                                                      bool show) override;
    void cellmessageButtonClickpost_indexPath(const Ref<BBSAllPostModel>& floor, const NSIndexPath& path) override;
    void cellPraiseButtonClick_button_indexPath_wonderfulCell(const Ref<BBSAllPostModel>& floor, const Ref<UIButton>& button,
                                                              const NSIndexPath& path,
                                                              const Ref<BBSWonderfulCommentsTableViewCell>& cell) override;
    void celluserTapWithPostData(const Ref<BBSAllPostModel>& floor) override;
    void showBigImageViewWithImageArray_curentTag(const std::vector<std::string>& images, int64_t tag) override;

    // The reply texts.
    void statusTextView_commentData(const Ref<BBSStatusTextView>&, const Ref<BBSCommentModel>& reply) override;
    void statusTextView_commentId_deleteIndexPath(const Ref<BBSStatusTextView>&, int64_t commentId,
                                                  const NSIndexPath& path) override;
    void statusTextView_postid_commentid_name(const Ref<BBSStatusTextView>&, int64_t postId, int64_t commentId,
                                              const std::string& name) override;

    // Writing and sending.
    void bbsommentInputView_didClickButton_button(const Ref<BBSCommentInputView>& bar, int32_t index,
                                                  const Ref<UIButton>& button) override;
    bool textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>& textView, NSRange range,
                                                          const std::string& text) override;
    void textViewDidBeginEditing(const Ref<UITextView>&) override;
    // Registered for the bar's own field, while keyboardWillChangeFrame is registered without an
    // object and so hears of each keyboard change.
    void textViewEditChanged(const NSNotification& notification);
    void keyboardWillChangeFrame(const NSNotification& notification);
    void inputTextFrame();
    void Tap();
    void handleSwipeFrom();
    void isUserBaned(const std::string& text) { messageShow(text); }
    void popBack();

private:
    // Callers need not clean up first: it resets the busy mark, the progress view and the loading
    // indicator itself.
    void loadFailed();
    void reportFloor();
    void afterLogin(std::function<void()> action);
    void target(int64_t postId, int64_t commentId, const std::string& name);
    void placeBar(double barHeight, double textHeight);
    void praiseFloor(const Ref<BBSAllPostModel>& floor, const Ref<UIButton>& button, const NSIndexPath& path,
                     const Ref<BBSWonderfulCommentsTableViewCell>& cell);
    void setPlaceholder(const std::string& text);
};
