#pragma once
// The student's questions ("我的提问"), page by page, reloaded on every appearance but the
// one after the picture browser. A card opens the question's detail page, its photo the
// picture browser; the bar at the bottom asks a new question. Opened after a submission it
// plays the reward overlay once and drops the spent ask screens from the stack.

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "media/PictureBrowser/VXPictureBrowserDelegate.h"
#include "qa/List/MyQuestionTableViewCell.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/screens/ListLoader.h"

class UIRefreshTableView;

class MyQuestionViewController : public BaseViewController,
                                 public UITableViewDataSource,
                                 public UITableViewDelegate,
                                 public MyQuestionTableViewCellDelegate,
                                 public ListLoader,
                                 public VXPictureBrowserDelegate {
public:
    // --- set by the opener
    bool isKeepAskVCInStack = false;
    bool showTheAnimationView = false;
    std::optional<std::string> integarlStr, infoStr;

    // --- state
    Ref<UIRefreshTableView> tableView;
    Ref<UIButton> questionButton;
    std::vector<Ref<QuestionModel>> questionList;
    Json resultDic;
    bool isRefresh = true;
    Ref<MyQuestionTableViewCell> pressedCell;
    std::vector<Ref<VXPicture>> photos, thumbs;
    Ref<UIView> animationView;
    Ref<UIImageView> animationImageView;
    Ref<UILabel> chickenLabel, showLabel;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void setUpView() override;
    void requestServer() override;
    void handleDataToUpdateView() override;
    void setTheView();
    void setAnimationView();
    void handleDataToUpdateAnimationView();
    void showAnimation();
    void hideAnimation();
    void questionBtnPressed();
    void reloadFirstPage();

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
    void questionImagePressed(const Ref<MyQuestionTableViewCell>& cell) override;
    void refreshViewDidStartRefreshing(const Ref<UIScrollView>& view) override;
    std::optional<unsigned long> numberOfPhotosInPhotoBrowser(const Ref<VXPictueBrowser>&) override;
    Ref<VXPicture> photoBrowser_photoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) override;
    Ref<VXPicture> photoBrowser_thumbPhotoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) override;
    Ref<UIImageView> photoBrowser_thumbImageViewAtIndex(const Ref<VXPictueBrowser>&, unsigned long) override;

private:
    void applyReply(const Json& result, int64_t sentCursor);
    uint64_t loadSerial_ = 0;  // the latest first-page load; replies of older loads are dropped
};
