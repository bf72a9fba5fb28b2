#pragma once
// The profile screen ("个人资料"): nickname, avatar, mobile, legal name (only where the server
// allows it), sex, birthday and home address in a grouped table, and once an invite code. It has
// no save step: it observes its user model, and every change an editor or picker makes goes to
// "student_center/updateInfo" at once, carrying all fields not yet confirmed. A refused update
// drops them back to the last confirmed profile; a failed one offers to send them again.

#include <optional>
#include <string>

#include "app/Base/Model/UserModel.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/alerts/UIActionSheet.h"
#include "platform/uikit/images/UIImagePickerController.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/popups/CustomDatePickerView.h"
#include "ui/widgets/controls/CustomPickerView.h"

class CustomAlertView;
class HUDView;
class UIImage;
class UITextField;

class MyInfoViewController : public BaseViewController,
                             public UITableViewDataSource,
                             public UITableViewDelegate,
                             public UIActionSheetDelegate,
                             public UIImagePickerControllerDelegate,
                             public CustomPickerViewDelegate,
                             public CustomDatePickerViewDelegate {
public:
    static constexpr long kUploadHUDTag = 222;
    static constexpr long kAvatarViewTag = 8888;
    static constexpr CGFloat kAvatarSide = 400;
    // The folder under tmp/ that holds a picked avatar until its upload ends.
    static constexpr const char* kAvatarFolder = "ProfileAvatar";

    ~MyInfoViewController() override;

    // --- set by the opener
    const Ref<UserModel>& userModel() const { return userModel_; }
    void setUserModel(const Ref<UserModel>& model);
    Json snsDic = Json::object();

    // --- state
    Ref<UserModel> oldUsermodel;
    std::optional<std::string> nickname, realname, location_addr, birthday, sex, avator_id;
    Ref<UIImage> avatarImage;
    Ref<UIImage> upLoadAvatorImage;
    bool isRealNameEdit = false;
    bool isHaveInvateCode = true;
    Ref<UITableView> tableView;
    Ref<UIView> alterViewContentView;
    Ref<UITextField> codeTextField;
    Ref<CustomAlertView> inviteAlert;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void gotoEditNickName();
    void gotoEditAvtor();
    void gotoEditRealName();
    void gotoSettingSex();
    void gotoSettingDate();
    void gotoEditHomeAddress();
    void showInviteCodeAlert();

    void requestServer() override;
    void requestUpLoadImageServerWithSuccess(std::function<void(const Json&)> success,
                                             std::function<void(const Ref<NSError>&)> failure);
    void requestServerCheckCode();
    void handleDataToUpdateView() override;
    void handleErrorToUpdateView();
    void clearEditItem();
    void addObserver();
    void removeObserver();
    // The avatar address at the row's size, or none without an address.
    static std::optional<std::string> avatarAddress(const std::optional<std::string>& url, double scale);

    long numberOfSectionsInTableView(const Ref<UITableView>&) override { return 3; }
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>&, long) override { return 5; }
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

    void actionSheet_clickedButtonAtIndex(const Ref<UIActionSheet>& sheet, long index) override;
    void imagePickerController_didFinishPickingMediaWithInfo(const Ref<UIImagePickerController>& picker,
                                                             const UIImagePickerMediaInfo& info) override;
    void imagePickerControllerDidCancel(const Ref<UIImagePickerController>& picker) override;

    long numberOfComponentsInPickerView(const Ref<UIPickerView>&) override { return 1; }
    long pickerView_numberOfRowsInComponent(const Ref<UIPickerView>&, long) override { return 2; }
    std::optional<std::string> pickerView_titleForRow_forComponent(const Ref<UIPickerView>&, long row, long) override;
    void custonPickerViewDoneBtnpressed(const Ref<CustomPickerView>& picker) override;
    void custonDatePickerViewDoneBtnpressed(const Ref<CustomDatePickerView>& sheet) override;

private:
    void observedChange(const char* key, std::optional<std::string> MyInfoViewController::*pending, const Json& oldValue,
                        const Json& newValue);
    void offerRetry(const std::string& title, std::function<void()> retry);
    void endUploadHUD(const std::string& text);
    void push(const Ref<UIViewController>& screen);
    Ref<HUDView> uploadHUD();

    Ref<UserModel> userModel_;
    // Counts update requests, so only the reply of the newest one installs its user.
    unsigned long updateSerial_ = 0;
    std::string uploadingFile_;
};
