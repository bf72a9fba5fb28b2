/*
 * Runs the profile table as a loop through one shared user model. Editors and pickers write into
 * that model, observers registered here turn each changed field into a pending value, and
 * requestServer sends the pending values together. The newest successful reply replaces the model
 * and its backup copy, while a refusal or an abandoned retry rebuilds the model from the backup. A
 * picked photo takes a longer path: it is written to a temporary file, uploaded, and the id from
 * the reply joins the pending values. Observers hang on one model object, so they must be removed
 * before the model is swapped and added afterwards.
 */
#include "me/profile/MyInfoViewController.h"

#include <cmath>
#include <cstdio>

#include "app/Base/UserDefaultTool.h"
#include "foundation/common/UIAlertView+Block.h"
#include "foundation/common/VXUploadFile.h"
#include "me/profile/EditHomeAddressViewController.h"
#include "me/profile/EditNickNameViewController.h"
#include "me/profile/MyProfileTableViewCell.h"
#include "me/profile/ProfileStyle.h"
#include "media/Category/UIImage+Compress.h"
#include "network/api/APIClient+Account.h"
#include "network/api/APIClient.h"
#include "network/core/Response.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/time/NSDateFormatter.h"
#include "platform/foundation/NSKeyValueObserving.h"
#include "platform/foundation/NSURL.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/uikit/drawing/CAShapeLayer.h"
#include "platform/uikit/drawing/UIBezierPath.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/editing/UITextField.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {

constexpr const char* kAvatarPlaceholder = "ic_my_defaultavatar_n";
// Used both to read the stored birthday and to write the picked one, so the two must stay the
// same: 31 January 2000 is "2000-01-31" in either direction.
constexpr const char* kBirthdayFormat = "yyyy-MM-dd";

struct ProfileRow {
    const char* title;
    const char* placeholder;  // nullptr: none
};
// Sections 0 and 1 of the table; section 2 is the invite row.
constexpr ProfileRow kProfileRows[2][5] = {
    {{"用户昵称", "输入您的昵称"}, {"用户头像", nullptr}},
    {{"手机号码", "输入您的手机号"},
     {"真实姓名", "输入你的真实姓名"},
     {"性别", "输入您的性别"},
     {"出生日期", "输入您的出生日期"},
     {"家庭地址", "输入您的家庭地址"}},
};
// Must match the filled entries of kProfileRows. Section 0 fills 2 of its 5 slots and the other
// three hold null titles, which this count keeps the table from reaching.
constexpr long kProfileRowCounts[2] = {2, 5};

// Ties a key of the user model to the member of this screen that holds its unconfirmed value.
struct ObservedKey {
    const char* key;
    std::optional<std::string> UserModel::*field;
    std::optional<std::string> MyInfoViewController::*pending;
};
// The fields whose change triggers an update. The avatar is not among them, because its id comes
// from the upload reply, and neither is the mobile number, whose row opens no editor.
constexpr ObservedKey kObservedKeys[] = {
    {"nickname", &UserModel::nickname, &MyInfoViewController::nickname},
    {"realname", &UserModel::realname, &MyInfoViewController::realname},
    {"location_addr", &UserModel::location_addr, &MyInfoViewController::location_addr},
    {"sex", &UserModel::sex, &MyInfoViewController::sex},
    {"birthday", &UserModel::birthday, &MyInfoViewController::birthday},
};

// Copies by a round trip through the dictionary form, so the result is a separate object that
// later edits to the source do not reach. A null user gives null.
Ref<UserModel> copyOfUser(const Ref<UserModel>& user) {
    return user ? UserModel::initWithDictionary(user->toDictionary()) : nullptr;
}

// Missing text counts as 0, and so does text that does not start with a number, because atol
// returns 0 for it.
long integerValue(const std::optional<std::string>& text) { return text ? std::atol(text->c_str()) : 0; }

// "1" shows as 男; "0", an empty text and a missing value show as 女.
std::string sexText(const std::optional<std::string>& sex) { return integerValue(sex) != 0 ? "男" : "女"; }

// Keeps "not changed" apart from "changed to empty": an unset field becomes a default Json, a
// field emptied by the user becomes an empty string.
Json formValue(const std::optional<std::string>& value) { return value ? Json(*value) : Json(); }

// The white card behind a row: rounded at the outer corners of its section, with a hairline at
// the bottom of every row but the section's last.
Ref<UIView> rowBackground(CGRect bounds, long row, long rows) {
    auto back = make<UIView>(bounds);
    back->setBackgroundColor(UIColor::clearColor());
    // A section with a single row is first and last at once, so its card gets all four corners
    // rounded and no hairline.
    const bool first = row == 0, last = row == rows - 1;
    // Leaves 10 points free on both sides: a row 320 wide gets a card from x 10 to x 310.
    const CGRect card{10, 0, bounds.size.width - 20, bounds.size.height};
    UIRectCorner corners = (first ? (UIRectCornerTopLeft | UIRectCornerTopRight) : 0u) |
                           (last ? (UIRectCornerBottomLeft | UIRectCornerBottomRight) : 0u);
    auto shape = CAShapeLayer::layer();
    shape->setFrame(bounds);
    shape->path =
        corners ? UIBezierPath::bezierPathWithRoundedRect(card, corners, {2, 2}) : UIBezierPath::bezierPathWithRect(card);
    shape->fillColor = UIColor::whiteColor();
    back->layer()->addSublayer(shape);
    if (!last) {
        // One device pixel in points, 0.5 at scale 2, which keeps the line as thin as the screen
        // can draw it.
        const CGFloat pixel = 1 / UIScreen::mainScreen()->scale();
        auto line = make<UIView>(CGRect{20, bounds.size.height - pixel, bounds.size.width - 40, pixel});
        line->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
        back->addSubview(line);
    }
    return back;
}

// A modal message with the one button "知道了" in orange.
void showMessageAlert(const std::string& message, std::function<void()> tapped) {
    auto label = make<UILabel>(CGRect{0, 0, 240, 60});
    label->setText(message);
    label->setNumberOfLines(0);
    label->setFont(UIFont::systemFontOfSize(14));
    label->textAlignment = NSTextAlignmentCenter;
    auto alert = make<CustomAlertView>("", label);
    // The handler may be empty, as in the invite code check, and calling an empty std::function
    // would throw, so it is tested first.
    alert->addButtonWithTitle("知道了", CustomAlertButtonKindCancel, [tapped](const Ref<CustomAlertView>&) {
        if (tapped) tapped();
    });
    alert->buttonAtIndex(0)->setTitleColor(UIColor_VXCommon::vx_orange(), UIControlStateNormal);
    alert->show();
}

}  // namespace

// The upload callbacks return early once the screen is gone, so a file still being uploaded has to
// be deleted here. The observers are removed while userModel_ is still alive, since members are
// destroyed only after this body.
MyInfoViewController::~MyInfoViewController() {
    NSKeyValueObserving::shareInstance()->removeObserver(userModel_.get(), this);
    if (!uploadingFile_.empty()) VXUploadFile::remove(uploadingFile_);
}

// Does not move the observers. Once they are registered, a caller must call removeObserver before
// this and addObserver after it. Without a model the invite code counts as used, which hides its
// row.
void MyInfoViewController::setUserModel(const Ref<UserModel>& model) {
    userModel_ = model;
    isHaveInvateCode = model ? model->have_been_used_invite_code : true;
}

// Appends a resize suffix for a square of 60 points in device pixels: scale 2 gives
// "@1e_120w_120h_1c_0i_1o_90Q_1x.png" and scale 3 gives 180 for both sides. A missing or empty
// address gives nothing, and the caller then shows the placeholder.
std::optional<std::string> MyInfoViewController::avatarAddress(const std::optional<std::string>& url, double scale) {
    if (!url || url->empty()) return std::nullopt;
    const int side = static_cast<int>(60 * scale);
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, "@1e_%dw_%dh_1c_0i_1o_90Q_1x.png", side, side);
    return *url + suffix;
}

// --- loading

void MyInfoViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("个人资料");
    view()->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    // Without a model or its auth record the real name stays locked.
    isRealNameEdit = userModel_ && userModel_->user_info_auth && userModel_->user_info_auth->is_realname_edit;
    // The backup that handleErrorToUpdateView returns to. It has to be a copy, because the editors
    // write straight into userModel_ and a shared object would change along with it.
    oldUsermodel = copyOfUser(userModel_);

    const CGSize size = view()->bounds().size;
    tableView = make<UITableView>(CGRect{0, kNavBarHeight, size.width, size.height - kNavBarHeight}, UITableViewStyleGrouped);
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setDataSource(Weak<UITableViewDataSource>(weakSelf<MyInfoViewController>()));
    tableView->setDelegate(self<MyInfoViewController>());
    view()->addSubview(tableView);
    addObserver();
}

// The editors change the model while they cover this screen, so the rows are read again on the way
// back.
void MyInfoViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (tableView) tableView->reloadData();
}

// --- observing the model

void MyInfoViewController::addObserver() {
    if (!userModel_) return;
    auto kvo = NSKeyValueObserving::shareInstance();
    // The callbacks live in the shared observing instance, so they hold the screen weakly and do
    // nothing once it is gone.
    Weak<MyInfoViewController> weak = weakSelf<MyInfoViewController>();
    for (const ObservedKey& k : kObservedKeys) {
        const char* key = k.key;
        auto pending = k.pending;
        kvo->addObserver(userModel_.get(), key, self(), [weak, key, pending](const Json& oldValue, const Json& newValue) {
            if (auto me = weak.lock()) me->observedChange(key, pending, oldValue, newValue);
        });
    }
}

// Works on the model held at this moment. Called after userModel_ was replaced, it would leave the
// observers on the former object.
void MyInfoViewController::removeObserver() { NSKeyValueObserving::shareInstance()->removeObserver(userModel_.get(), this); }

// Stores the new text as pending and sends it at once. For a nickname going from "a" to "b",
// nickname becomes "b" and the request carries it along with whatever else is still pending.
void MyInfoViewController::observedChange(const char*, std::optional<std::string> MyInfoViewController::*pending,
                                          const Json& oldValue, const Json& newValue) {
    // Equal as text is no change (an editor saved unchanged).
    if (jsonAsText(oldValue).value_or("") == jsonAsText(newValue).value_or("")) return;
    // A value without text is stored as "" rather than left unset, so that clearing a field is
    // sent as a change.
    this->*pending = jsonAsText(newValue).value_or("");
    requestServer();
}

// --- the table

long MyInfoViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    if (section < 2) return kProfileRowCounts[section];
    // The invite row disappears by having its section report no rows; the section itself stays, so
    // the section numbers used elsewhere hold.
    return isHaveInvateCode ? 0 : 1;
}

// The avatar row is taller to fit its 50 point image, which leaves 12.5 points above and below.
std::optional<CGFloat> MyInfoViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                               const NSIndexPath& indexPath) {
    return indexPath.section == 0 && indexPath.row == 1 ? 75 : 44;
}

std::optional<CGFloat> MyInfoViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) {
    return section == 0 ? 5 : 1;
}

Ref<UITableViewCell> MyInfoViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                           const NSIndexPath& indexPath) {
    const long section = indexPath.section, row = indexPath.row;
    // Rows of one section share a reuse identifier, so a recycled cell may have served another row
    // before, for instance the avatar row.
    const std::string identifier = section == 2 ? std::string("BindingThird") : "ProfileCell_" + std::to_string(section);
    auto cell = std::dynamic_pointer_cast<MyProfileTableViewCell>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = make<MyProfileTableViewCell>(UITableViewCellStyleDefault, identifier);
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
        cell->setBackgroundColor(UIColor::clearColor());
    }
    const long rows = tableView_numberOfRowsInSection(table, section);
    // The size is set before the background and the avatar are laid out, because both are computed
    // from the cell's bounds.
    cell->setFrame({0, 0, table->bounds().size.width, *tableView_heightForRowAtIndexPath(table, indexPath)});
    cell->setBackgroundView(rowBackground(cell->bounds(), row, rows));
    // Undoes what a previous row may have left in a recycled cell: the locked state, the text and
    // the avatar image. The cases below set again what their row needs.
    cell->setEdited(true);
    cell->contentField->setText("");
    if (auto old = cell->contentView()->viewWithTag(kAvatarViewTag)) old->setHidden(true);

    // Stands in when there is no model, so the cases below can read fields without testing for
    // null. The reference binds to either object without copying it.
    const UserModel empty;
    const UserModel& user = userModel_ ? *userModel_ : empty;
    if (section == 2) {
        cell->setTitle("填写邀请码(可不填)");
        cell->setPlaceHold(std::nullopt);
        return cell;
    }
    const ProfileRow& shown = kProfileRows[section][row];
    cell->setTitle(shown.title);
    cell->setPlaceHold(shown.placeholder ? std::optional<std::string>(shown.placeholder) : std::nullopt);
    // Section and row packed into one number: birthday, section 1 row 3, is 13. This works as long
    // as a section has at most ten rows, and tableView_didSelectRowAtIndexPath uses the same
    // numbers.
    switch (section * 10 + row) {
        case 0: cell->setContent(user.nickname); break;
        case 1: {
            // The image view is created once per cell and found again by its tag, so recycling
            // does not stack up several of them.
            auto avatar = std::dynamic_pointer_cast<AsynImageView>(cell->contentView()->viewWithTag(kAvatarViewTag));
            if (!avatar) {
                avatar = make<AsynImageView>(CGRect{0, 0, 50, 50});
                avatar->tag = kAvatarViewTag;
                avatar->layer()->cornerRadius = 25;
                avatar->setClipsToBounds(true);
                avatar->userInteractionEnabled = false;
                cell->contentView()->addSubview(avatar);
            }
            avatar->setHidden(false);
            const CGRect b = cell->bounds();
            // Centred vertically and 40 points from the right edge: in a cell 320 wide and 75 high
            // the origin is (230, 12.5).
            avatar->setFrame({b.size.width - 20 - 50 - 20, (b.size.height - 50) / 2, 50, 50});
            // The order matters: a photo picked but not yet uploaded wins, then the one uploaded
            // from this screen, then the address in the model, then the placeholder.
            if (avatarImage) avatar->setImage(avatarImage);
            else if (upLoadAvatorImage) avatar->setImage(upLoadAvatorImage);
            else if (auto url = avatarAddress(user.avatar_url, UIScreen::mainScreen()->scale()))
                avatar->setImageWithURL(NSURL::URLWithString(*url), UIImage::imageNamed(kAvatarPlaceholder));
            else avatar->setImage(UIImage::imageNamed(kAvatarPlaceholder));
            break;
        }
        case 10:
            cell->setContent(user.mobile);
            cell->setEdited(false);
            break;
        case 11:
            // A pending value takes precedence over the model's, so the row keeps showing what the
            // user entered until a reply settles it. Sex, birthday and address below do the same.
            cell->setContent(realname ? realname : user.realname);
            cell->setEdited(isRealNameEdit);
            break;
        case 12: cell->setContent(sexText(sex ? sex : user.sex)); break;
        case 13: cell->setContent(birthday ? birthday : user.birthday); break;
        case 14: cell->setContent(location_addr ? location_addr : user.location_addr); break;
        default: break;
    }
    return cell;
}

// Takes the same section * 10 + row numbers as the cell code. The mobile row, 10, falls to the
// default and does nothing, and the real name opens only while isRealNameEdit is set.
void MyInfoViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    switch (indexPath.section * 10 + indexPath.row) {
        case 0: gotoEditNickName(); break;
        case 1: gotoEditAvtor(); break;
        case 11:
            if (isRealNameEdit) gotoEditRealName();
            break;
        case 12: gotoSettingSex(); break;
        case 13: gotoSettingDate(); break;
        case 14: gotoEditHomeAddress(); break;
        case 20: showInviteCodeAlert(); break;
        default: break;
    }
}

// --- editors and pickers

void MyInfoViewController::push(const Ref<UIViewController>& screen) {
    // Without a navigation controller nothing is shown.
    if (auto nav = navigationController()) nav->pushViewController(screen, true);
}

void MyInfoViewController::gotoEditNickName() {
    auto editor = make<EditNickNameViewController>();
    // The editor gets the observed object itself, not a copy; its write is what reaches
    // observedChange. The other two editors depend on this as well.
    editor->setUserModel(userModel_);
    push(editor);
}

void MyInfoViewController::gotoEditRealName() {
    auto editor = make<EditRealNameViewController>();
    editor->setUserModel(userModel_);
    push(editor);
}

void MyInfoViewController::gotoEditHomeAddress() {
    auto editor = make<EditHomeAddressViewController>();
    editor->setUserModel(userModel_);
    push(editor);
}

void MyInfoViewController::gotoSettingSex() {
    auto picker = make<CustomPickerView>(self<UIViewController>());
    picker->setDelegate(self<MyInfoViewController>());
    const long current = userModel_ ? integerValue(userModel_->sex) : 0;
    picker->pickerView()->reloadAllComponents();
    // Row numbers double as the stored values, 1 for 男 and 0 for 女, so the current value selects
    // its own row. A missing value selects row 0.
    picker->pickerView()->selectRow(current == 1 ? 1 : 0, 0, false);
    picker->show();
}

std::optional<std::string> MyInfoViewController::pickerView_titleForRow_forComponent(const Ref<UIPickerView>&, long row, long) {
    // The order of these titles is part of the data: the row number is saved as the sex, so
    // swapping them would change the meaning of stored values.
    return std::string(row == 1 ? "男" : "女");
}

void MyInfoViewController::custonPickerViewDoneBtnpressed(const Ref<CustomPickerView>& picker) {
    const long row = picker->pickerView()->selectedRowInComponent(0);
    // Only the model is written here; sending is left to observedChange, so the key must be
    // spelled as in kObservedKeys. Choosing 男 stores "1".
    setValueForKey(userModel_, "sex", &UserModel::sex, std::optional<std::string>(std::to_string(row)));
    tableView->reloadData();
}

void MyInfoViewController::gotoSettingDate() {
    auto sheet = make<CustomDatePickerView>(self<UIViewController>(), 120, 120);
    sheet->delegate = weakSelf<MyInfoViewController>();
    sheet->pickerView()->datePickerMode = UIDatePickerModeDate;
    NSDateFormatter formatter;
    formatter.setDateFormat(kBirthdayFormat);
    // A missing or empty birthday, or one that yields no date in this format, opens the picker at
    // the current date.
    std::optional<NSDate> shown;
    if (userModel_ && userModel_->birthday && !userModel_->birthday->empty())
        shown = formatter.dateFromString(*userModel_->birthday);
    sheet->pickerView()->setDate(shown.value_or(NSDate::date()));
    sheet->show();
}

// Writes the date back as text in the same format gotoSettingDate reads. As with the sex, the
// observer does the sending.
void MyInfoViewController::custonDatePickerViewDoneBtnpressed(const Ref<CustomDatePickerView>& sheet) {
    NSDateFormatter formatter;
    formatter.setDateFormat(kBirthdayFormat);
    setValueForKey(userModel_, "birthday", &UserModel::birthday,
                   std::optional<std::string>(formatter.stringFromDate(sheet->pickerView()->date())));
    tableView->reloadData();
}

// --- the avatar

void MyInfoViewController::gotoEditAvtor() {
    // The button titles are compared as text in actionSheet_clickedButtonAtIndex, inner spaces
    // included, so a change here must be made there too.
    auto sheet = make<UIActionSheet>("选择头像", self<MyInfoViewController>(), std::string("取    消"), std::nullopt,
                                     std::vector<std::string>{"拍    照", "从相册选取"});
    sheet->showInView(view());
}

void MyInfoViewController::actionSheet_clickedButtonAtIndex(const Ref<UIActionSheet>& sheet, long index) {
    // Cancel and negative indexes, which stand for no button, end here before a title is looked
    // up.
    if (index == sheet->cancelButtonIndex || index < 0) return;
    const std::string title = sheet->buttonTitleAtIndex(index);
    UIImagePickerControllerSourceType source;
    if (title == "拍    照") source = UIImagePickerControllerSourceTypeCamera;
    else if (title == "从相册选取") source = UIImagePickerControllerSourceTypePhotoLibrary;
    else return;
    // A device without the chosen source, such as one with no camera, gets no picker.
    if (!UIImagePickerController::isSourceTypeAvailable(source)) return;
    auto picker = make<UIImagePickerController>();
    picker->sourceType = source;
    picker->allowsEditing = true;
    picker->delegate = std::static_pointer_cast<UIImagePickerControllerDelegate>(self<MyInfoViewController>());
    presentViewController(picker, true);
}

void MyInfoViewController::imagePickerController_didFinishPickingMediaWithInfo(const Ref<UIImagePickerController>& picker,
                                                                               const UIImagePickerMediaInfo& info) {
    // The user's crop is preferred; the original serves when the picker returns no edited image.
    Ref<UIImage> edited = info.editedImage ? info.editedImage : info.originalImage;
    if (edited) {
        // The upload reads avatarImage, so it has to be set first. If scaling yields no image,
        // nothing is uploaded, and the picker closes in either case.
        avatarImage = UIImage_Compress::imageByScalingAndCroppingForSize(edited, {kAvatarSide, kAvatarSide});
        if (avatarImage) requestUpLoadImageServerWithSuccess(nullptr, nullptr);
    }
    picker->dismissViewControllerAnimated(true);
}

void MyInfoViewController::imagePickerControllerDidCancel(const Ref<UIImagePickerController>& picker) {
    picker->dismissViewControllerAnimated(true);
}

// Finds the upload HUD by its tag. Null means no upload is being shown, which is the normal case
// for changes made in the editors.
Ref<HUDView> MyInfoViewController::uploadHUD() { return std::dynamic_pointer_cast<HUDView>(view()->viewWithTag(kUploadHUDTag)); }

// Turns the running HUD into a short closing message. Without an upload HUD it does nothing, so
// requestServer can call it after any reply.
void MyInfoViewController::endUploadHUD(const std::string& text) {
    auto hud = uploadHUD();
    if (!hud) return;
    hud->tag = 0;  // a new upload's HUD is not confused with one on its way out
    hud->mode = HUDViewModeText;
    hud->detailsLabelText = text;
    hud->updateLayout();
    hud->hide(true, 0.7);
}

// Three stages: encode the photo and write it to a file on a background queue, upload that file,
// then send the returned id with requestServer. The callbacks are optional, and neither runs if
// the file cannot be written or the screen has gone.
void MyInfoViewController::requestUpLoadImageServerWithSuccess(std::function<void(const Json&)> success,
                                                               std::function<void(const Ref<NSError>&)> failure) {
    // Needs a picked photo, and stops while uploadingFile_ still names a file whose upload has not
    // been answered.
    if (!avatarImage || !uploadingFile_.empty()) return;
    // Only one view may carry the tag, otherwise uploadHUD could find the older one.
    if (auto old = uploadHUD()) old->removeFromSuperview();
    auto hud = HUDView::showHUDAddedTo(view(), true);
    hud->labelText = "上传头像中";
    hud->tag = kUploadHUDTag;
    hud->updateLayout();
    Bytes jpeg = UIImageJPEGRepresentation(avatarImage, 1.0);
    Weak<MyInfoViewController> weak = weakSelf<MyInfoViewController>();
    // Keeps the photo that the file was made from, so the success branch shows what was sent.
    Ref<UIImage> sent = avatarImage;
    dispatch_async(dispatch_get_global_queue(0, 0), [weak, jpeg = std::move(jpeg), sent, success, failure] {
        // A private folder and a name of its own, so no other upload or user reads the photo.
        std::optional<std::string> path = VXUploadFile::write(jpeg, kAvatarFolder, "Avator", ".jpg");
        // Back to the main queue before touching the screen's members or views.
        dispatch_async(dispatch_get_main_queue(), [weak, path, sent, success, failure] {
            auto me = weak.lock();
            if (!me) {
                // The screen closed during the write, so uploadingFile_ was never set and the
                // destructor knew nothing of this file; it is deleted here.
                if (path) VXUploadFile::remove(*path);
                return;
            }
            if (!path) {
                me->endUploadHUD("头像保存失败");
                return;
            }
            // From here uploadingFile_ owns the file: the reply deletes it, or the destructor if
            // the screen closes first.
            me->uploadingFile_ = *path;
            APIClient::networkUpLoadImageWithAttachement(
                *path,
                [weak, sent, success](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
                    auto me = weak.lock();
                    if (!me) return;
                    // The name must be cleared after the file is removed and before a retry is
                    // offered, because a non-empty uploadingFile_ makes the next upload return at
                    // once.
                    VXUploadFile::remove(me->uploadingFile_);
                    me->uploadingFile_.clear();
                    if (response->code == ResponseCodeSuccess) {
                        // The photo moves to the member that clearEditItem leaves alone, so the
                        // avatar row still shows it after the pending values are dropped.
                        me->upLoadAvatorImage = sent;
                        me->avatarImage = nullptr;
                        const std::string id = jsonText(response->result, "id");
                        // A reply without an id leaves the field unset, so the update carries no
                        // avatar value instead of an empty one.
                        me->avator_id = id.empty() ? std::nullopt : std::optional<std::string>(id);
                        // The HUD stays up; requestServer changes its text and closes it when the
                        // profile update is answered.
                        me->requestServer();
                    } else {
                        me->endUploadHUD(response->message);
                        // avatarImage is still set on this path, so the retry encodes and sends
                        // the same photo again, this time without the caller's callbacks.
                        me->offerRetry(response->message, [weak] {
                            if (auto again = weak.lock()) again->requestUpLoadImageServerWithSuccess(nullptr, nullptr);
                        });
                    }
                    // Runs for a refused upload as well as an accepted one, since it follows both
                    // branches.
                    if (success) success(response->result);
                },
                [weak, failure](const Ref<NSError>& error, const Ref<VXCNRequestParams>&) {
                    auto me = weak.lock();
                    if (!me) return;
                    VXUploadFile::remove(me->uploadingFile_);
                    me->uploadingFile_.clear();
                    // Closed without a message, because the alert that follows shows the error.
                    if (auto hud = me->uploadHUD()) {
                        hud->tag = 0;
                        hud->hide(false);
                    }
                    if (failure) failure(error);
                    me->offerRetry(error ? error->localizedDescription : std::string(), [weak] {
                        if (auto again = weak.lock()) again->requestUpLoadImageServerWithSuccess(nullptr, nullptr);
                    });
                },
                nullptr);
        });
    });
}

// Index 1 is "保存" and runs the retry; cancelling goes back to the last confirmed profile, so
// unsent changes are lost. If the screen is gone, neither happens.
void MyInfoViewController::offerRetry(const std::string& title, std::function<void()> retry) {
    auto alert = make<UIAlertView>(title, "是否重新保存?", nullptr, std::string("取消"), std::vector<std::string>{"保存"});
    Weak<MyInfoViewController> weak = weakSelf<MyInfoViewController>();
    UIAlertView_Block::showAlertViewWithCompleteBlock(alert, [weak, retry](long index) {
        auto me = weak.lock();
        if (!me) return;
        if (index == 1) retry();
        else me->handleErrorToUpdateView();
    });
}

// --- saving

void MyInfoViewController::requestServer() {
    // Present only when the request follows an avatar upload, whose HUD then covers both steps.
    if (auto hud = uploadHUD()) {
        hud->detailsLabelText = "更新数据";
        hud->updateLayout();
    }
    // With requests 1 and 2 under way, a reply to 1 finds updateSerial_ at 2 and merely clears the
    // values it confirmed; the reply to 2 installs the user.
    const unsigned long serial = ++updateSerial_;
    Weak<MyInfoViewController> weak = weakSelf<MyInfoViewController>();
    // What this request carries: only its own reply may clear these fields.
    struct Sent {
        std::optional<std::string> realname, nickname, birthday, sex, location_addr, avator_id;
    };
    // A snapshot of the pending values at sending time. The members may change before the reply,
    // and the comparison in the callback shows which of them did.
    auto sent = std::make_shared<Sent>(Sent{realname, nickname, birthday, sex, location_addr, avator_id});
    // All pending fields go out each time, so a value whose earlier request is still unanswered is
    // sent again and the newest request covers everything.
    APIClient::networkStudent_center_updateInfoWithRealname(
        formValue(realname), formValue(nickname), formValue(birthday), formValue(sex), formValue(location_addr),
        formValue(avator_id),
        [weak, serial, sent](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            if (response->code == ResponseCodeSuccess) {
                // An older reply than the newest request's would put back a user without the
                // later changes: the newest reply installs the user.
                if (serial == me->updateSerial_) {
                    if (auto user = UserModel::initWithDictionary(jsonValue(response->result, "user"))) {
                        UserDefaultTool::shareInstance()->setUserInfoDic(user);
                        // The order is fixed: observers leave the old model, the new one comes in,
                        // the backup is taken from it, and observers are added again. The screen
                        // works on its own copy, so later edits do not reach the user object
                        // handed to UserDefaultTool.
                        me->removeObserver();
                        me->setUserModel(copyOfUser(user));
                        me->oldUsermodel = copyOfUser(me->userModel_);
                        me->addObserver();
                    }
                    // The newest request carried all pending values, so they are all cleared, even
                    // when the reply held no usable user and the model stays as it was.
                    me->handleDataToUpdateView();
                } else {
                    // Clear only what this reply confirmed and nothing changed since.
                    for (auto [pending, carried] : {std::pair{&MyInfoViewController::realname, &Sent::realname},
                                                    {&MyInfoViewController::nickname, &Sent::nickname},
                                                    {&MyInfoViewController::birthday, &Sent::birthday},
                                                    {&MyInfoViewController::sex, &Sent::sex},
                                                    {&MyInfoViewController::location_addr, &Sent::location_addr},
                                                    {&MyInfoViewController::avator_id, &Sent::avator_id}})
                        if ((*me).*pending == (*sent).*carried) (*me).*pending = std::nullopt;
                }
            } else {
                // The refused values stay visible until the user taps the button; only then is the
                // confirmed profile restored.
                showMessageAlert(response->message, [weak] {
                    if (auto again = weak.lock()) again->handleErrorToUpdateView();
                });
            }
            // Reached after success and refusal alike.
            me->endUploadHUD(response->message);
        },
        [weak](const Ref<NSError>& error, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            if (auto hud = me->uploadHUD()) {
                hud->tag = 0;
                hud->hide(false);
            }
            // The pending values are kept after a failed connection, and a retry reads them
            // afresh, so it also sends changes made in the meantime.
            me->offerRetry(error ? error->localizedDescription : std::string(), [weak] {
                if (auto again = weak.lock()) again->requestServer();
            });
        });
}

// Drops the unconfirmed values and the picked photo. upLoadAvatorImage is left out on purpose of
// the avatar row, which would otherwise fall back to the address in the model.
void MyInfoViewController::clearEditItem() {
    realname = nickname = birthday = sex = location_addr = avator_id = std::nullopt;
    avatarImage = nullptr;
}

void MyInfoViewController::handleDataToUpdateView() {
    clearEditItem();
    if (tableView) tableView->reloadData();
}

// Returns to the last confirmed profile. The observers are off during the swap and come back on
// the new object, and the model is a fresh copy, so the backup stays intact for another rollback.
void MyInfoViewController::handleErrorToUpdateView() {
    removeObserver();
    setUserModel(copyOfUser(oldUsermodel));
    clearEditItem();
    if (tableView) tableView->reloadData();
    addObserver();
}

// --- the invite code

void MyInfoViewController::showInviteCodeAlert() {
    // The input view is reused, and a view can have only one parent, so an alert still holding it
    // is closed first. Index -1 matches neither button.
    if (inviteAlert) inviteAlert->dismissWithClickedButtonIndex(-1, false);
    // Built once and kept, so a code typed earlier is still in the field when the alert opens
    // again.
    if (!alterViewContentView) {
        alterViewContentView = make<UIView>(CGRect{0, 0, 260, 75});
        codeTextField = make<UITextField>();
        codeTextField->setFrame({15, 25, 230, 40});
        codeTextField->placeholder = std::string("  填写邀请码");
        codeTextField->font = UIFont::systemFontOfSize(13);
        codeTextField->textColor = UIColor::grayColor();
        codeTextField->layer()->borderColor = UIColor::lightGrayColor();
        codeTextField->layer()->borderWidth = 1 / UIScreen::mainScreen()->scale();
        codeTextField->layer()->cornerRadius = 1;
        alterViewContentView->addSubview(codeTextField);
    }
    inviteAlert = make<CustomAlertView>("填写邀请码", alterViewContentView);
    inviteAlert->boxBackgroundColor = UIColor::whiteColor();
    // The screen owns the alert and the alert owns this block; a strong reference would close the
    // circle and keep both alive.
    Weak<MyInfoViewController> weak = weakSelf<MyInfoViewController>();
    inviteAlert->addButtonWithTitle("确定", CustomAlertButtonKindDestructive, [weak](const Ref<CustomAlertView>&) {
        if (auto me = weak.lock()) me->requestServerCheckCode();
    });
    inviteAlert->addButtonWithTitle("取消", CustomAlertButtonKindCancel);
    inviteAlert->show();
}

void MyInfoViewController::requestServerCheckCode() {
    auto hud = HUDView::showHUDAddedTo(view(), true);
    Weak<MyInfoViewController> weak = weakSelf<MyInfoViewController>();
    // Held apart from the screen so that the HUD is hidden even when the screen has already gone.
    Weak<HUDView> weakHud = hud;
    APIClient::networkValidationInvitationCode(
        codeTextField ? codeTextField->text() : std::string(),
        [weak, weakHud](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            if (auto shown = weakHud.lock()) shown->hide(false);
            auto me = weak.lock();
            if (!me) return;
            // Code 7001 gets the same modal message as success but leaves the invite row in place;
            // other codes show a passing HUD message.
            if (response->code == ResponseCodeSuccess || response->code == 7001) {
                if (response->code == ResponseCodeSuccess) {
                    // Makes section 2 report no rows, so the reload removes the invite row.
                    me->isHaveInvateCode = true;
                    me->tableView->reloadData();
                }
                showMessageAlert(response->message, nullptr);
            } else {
                HUDView::showMessage(response->message, me->view());
            }
        },
        [weakHud](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            // A failed connection just closes the HUD; the row stays and the user can try again.
            if (auto shown = weakHud.lock()) shown->hide(false);
        });
}
