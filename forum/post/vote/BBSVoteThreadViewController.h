#pragma once
// The screen for writing a vote thread in one group: a title, a description, two to eight options
// (each a short text and, with images on, a photo uploaded at once), a multi-select switch and the
// validity chosen on the validity picker. Send checks title and description, uploads again every
// photo whose upload failed, then posts the vote as the group's thread.
//
// The vote goes as "vote_data", a JSON object: "title", "describe", "options" (each "content"
// and, with images on, "image_id"), "multiple" (0 or 1) and "validity" (the picker's text).
// Photo files live in the screen's own private folder until the screen goes.

#include <string>
#include <vector>

#include "forum/core/BBSNetwork.h"
#include "forum/post/BBSOpenCameraOrImagePicker.h"
#include "forum/post/BBSValidityViewController.h"
#include "forum/post/vote/BBSVoteDescribeCell.h"
#include "forum/post/vote/BBSVoteOptionCell.h"
#include "forum/post/vote/BBSVoteTitleCell.h"
#include "forum/post/vote/BBSVoteValidityCell.h"
#include "forum/ui/BBSTableViewController.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/images/UIImagePickerController.h"
#include "platform/uikit/controls/UISwitch.h"

class BBSVoteThreadViewController;

class BBSVoteThreadViewControllerDelegate {
public:
    virtual ~BBSVoteThreadViewControllerDelegate() = default;
    // YES after the server accepted the vote, NO when it reports the user muted.
    virtual void voteThreadViewController_isSucesess(const Ref<BBSVoteThreadViewController>&, bool) {}
};

class BBSVoteThreadViewController : public BBSTableViewController,
                                    public BBSVoteTitleCellDelegate,
                                    public BBSVoteDescribeCellDelegate,
                                    public BBSVoteOptionCellDelegate,
                                    public BBSOpenCameraOrImagePickerDelegate,
                                    public BBSValidityViewControllerDelegate {
public:
    static constexpr int64_t kFewestOptions = 2, kMostOptions = 8;
    BBSVoteThreadViewController() : BBSTableViewController(UITableViewStyleGrouped) { hidesBottomBarWhenPushed = true; }
    ~BBSVoteThreadViewController() override;

    // Where the vote goes; set by the opener.
    std::string groupID;
    Weak<BBSVoteThreadViewControllerDelegate> delegate;

    int64_t optionsNumber = 3;
    std::vector<Ref<BBSOptionsModel>> optionModelArray;
    std::string titleString, descibeString, validityString = "一周";
    Ref<UILabel> voteLabel, timeLabel;
    Ref<UISwitch> voteSwitch, timeSwitch;
    Ref<UIButton> moreOptionButton;
    Weak<BBSVoteOptionCell> voteOptionCell;
    NSIndexPath voteOptionindexPath{0, 1};
    Ref<UIBarButtonItem> sendItem;

    void viewDidLoad() override;
    void setUpView() override;
    void sendTopic();
    void reuploadImageWithBarButton();
    void sendVoteThreadWithBarButton();
    // The vote_data of the options as they stand.
    std::string voteData() const;
    void backButton();
    void moreOptionClick();
    void haveImageOption();
    void uploadWithImage(const Ref<UIImage>& image, const Ref<BBSOptionsModel>& option);
    // A photo for the option row last tapped: shown, kept and uploaded.
    void takeOptionImage(const Ref<UIImage>& image);
    void openCameraOrImagePicker_imageArray(const Ref<BBSOpenCameraOrImagePicker>&,
                                            const std::vector<Ref<UIImage>>& images) override;
    Ref<BBSOpenCameraOrImagePicker> open;
    void scrollViewWillBeginDragging(const Ref<UIScrollView>& scrollView) override;
    void validityViewController_dateString(const Ref<BBSValidityViewController>&, const std::string& text) override;
    void showMessage(const std::string& text);

    void voteTitleCell_message(const Ref<BBSVoteTitleCell>&, const std::string& text) override { showMessage(text); }
    void voteTitleCell_titleText(const Ref<BBSVoteTitleCell>&, const std::string& text) override { titleString = text; }
    void voteDescribeCell_message(const Ref<BBSVoteDescribeCell>&, const std::string& text) override { showMessage(text); }
    void voteDescribeCell_describeText(const Ref<BBSVoteDescribeCell>&, const std::string& text) override {
        descibeString = text;
    }
    void voteOptionCell_message(const Ref<BBSVoteOptionCell>&, const std::string& text) override { showMessage(text); }
    void voteOptionCell_indexPath(const Ref<BBSVoteOptionCell>& cell, const NSIndexPath& path) override;
    void voteOptionCell_keyboardRect(const Ref<BBSVoteOptionCell>& cell, CGRect keyboard) override;
    void voteOptionCell_deleteCellWithIndexPath(const Ref<BBSVoteOptionCell>&, const NSIndexPath& path) override;
    void voteOptionCell_updataOptionModel_WithIndexPath(const Ref<BBSVoteOptionCell>&, const Ref<BBSOptionsModel>& option,
                                                        const NSIndexPath& path) override;

    long numberOfSectionsInTableView(const Ref<UITableView>&) override { return 3; }
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& path) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>&, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& table, long section) override;
    Ref<UIView> tableView_viewForFooterInSection(const Ref<UITableView>& table, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;

private:
    double optionRowHeight() const { return voteSwitch && voteSwitch->isOn() ? 90 : 44; }
    Ref<UIView> switchHeader(const Ref<UITableView>& table, Ref<UILabel>& label, Ref<UISwitch>& toggle, const char* title);
    void handleVoteReply(const Json& reply);
    void endSending(const std::string& text);
    Ref<BBSVoteValidityCell> validityCell_;
    Ref<UIView> optionHeader_, timeHeader_, moreFooter_;
    std::string folderName_;
    bool sending_ = false;
};
