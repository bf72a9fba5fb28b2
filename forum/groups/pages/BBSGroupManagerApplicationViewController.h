#pragma once
// The page on which a forum user applies to moderate one group: legal name, identity card
// number, an election statement and a photo holding the card, under the moderator terms. Submit
// checks the form, uploads the photo and sends the application with the photo's storage id.
//
// The photo goes to a private file of the page's own folder (0700, the file made new), deleted
// once its upload has answered and when the page goes.

#include <cstdint>
#include <string>

#include "forum/groups/cells/BBSGroupApplicationCell.h"
#include "forum/post/BBSOpenCameraOrImagePicker.h"
#include "forum/ui/BBSTableViewController.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImagePickerController.h"
#include "ui/widgets/AsynImageView.h"

class BBSGroupManagerApplicationViewController : public BBSTableViewController,
                                                 public UITextFieldDelegate,
                                                 public BBSOpenCameraOrImagePickerDelegate {
public:
    static constexpr long kNameTag = 0, kIdentityTag = 1, kSpeechTag = 5000, kPhotoTag = 10000;
    static constexpr unsigned long kNameLimit = 10, kSpeechLimit = 40;
    static constexpr const char* kCellIdentifier = "BBSGroupCustomMainPageCell";

    BBSGroupManagerApplicationViewController(int64_t groupID, int64_t userID, int64_t userRole, std::string groupName,
                                             std::string avatar, std::string protocolUrl)
        : BBSTableViewController(UITableViewStyleGrouped),
          groupID(groupID),
          userID(userID),
          userRole(userRole),
          groupName(std::move(groupName)),
          groupAvatar(std::move(avatar)),
          protocolUrl(std::move(protocolUrl)) {
        hidesBottomBarWhenPushed = true;
    }
    ~BBSGroupManagerApplicationViewController() override;

    int64_t groupID, userID, userRole;
    std::string groupName, groupAvatar, protocolUrl;
    Json applicationDataSource = Json::object();
    std::map<std::string, Ref<UITextField>> textfieldSetDictionary;  // "username", "identifierNumber", "speechWord"
    Ref<UIImage> selectedTargetImage;
    int64_t imageID = 0;
    bool isRemaked = false;
    Ref<BBSGroupApplicationCell> selectedHeaderIconCell;
    Ref<UIView> headerView, footerView;
    Ref<AsynImageView> groupAvatarView;
    Ref<UILabel> groupNameLabel, textLabel;
    Ref<UIButton> agreeButton, applyProvisionButton, pushButton;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    // 14 or 17 digits, then a digit or x / X.
    static bool validateIdentityCard(const std::string& text);
    bool checkUserInputData();
    void pushInfoToServer();
    void sendImage(const Ref<UIImage>& image);
    void pushInfo();
    void textFiledEditChanged(const NSNotification& notification);
    void textFieldDidEndEditing(const Ref<UITextField>& field) override;
    bool textFieldShouldReturn(const Ref<UITextField>& field) override;
    void clickAgreementButton();
    void clickApplyProvisionButton();
    void bbsChooseImage();
    void openCameraOrImagePicker_imageArray(const Ref<BBSOpenCameraOrImagePicker>&,
                                            const std::vector<Ref<UIImage>>& images) override;
    Ref<BBSOpenCameraOrImagePicker> open;
    // The picked photo: shown on the add button, which becomes its holder the first time.
    void takePhoto(const Ref<UIImage>& image);
    void showPromptViewWithContent(const std::string& text);
    std::string fieldText(const char* role) const;

    long numberOfSectionsInTableView(const Ref<UITableView>&) override { return 3; }
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) override { return section == 0 ? 2 : 1; }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& path) override {
        return path.section == 2 ? 196 : 47;
    }
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long) override { return 0.01; }
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>&, long section) override {
        return section == 2 ? 0.01 : 10;
    }
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override {}

private:
    void buildHeaderAndFooter();
    void endAttempt(const std::string& text);
    std::string folderName_;
    bool footerLaidOut_ = false;
};
