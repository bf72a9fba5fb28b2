/*
 * Runs the screen that writes a new thread: title, body and a bottom panel with the toolbar and,
 * after the first picture, a photo grid. Picked pictures are saved as files and shown as
 * thumbnails. sendTopic checks the texts, has files without an id uploaded, and sendThread then
 * posts the texts with the ids. chosenImages and imageDict share their indexes, so removing a
 * photo must change both. generation_ and threadStepRan_ keep late or repeated replies from
 * finishing a send twice. Keyboard, swipe and touch handlers move the panel through placePanel.
 */
#include "forum/post/BBSPostTopicViewController.h"

#include "forum/ui/screen/UIViewController+BBS.h"
#include <random>

#include "forum/core/BBSDiskOperateUtil.h"
#include "forum/core/BBSFramework.h"
#include "forum/core/BBSProfileAlert.h"
#include "forum/core/BBSThreadAPI.h"
#include "forum/ui/BBSTextLimit.h"
#include "forum/ui/BBSViewKit.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/foundation/text/NSCharacterSet.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/drawing/UIGraphics.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/events/UISwipeGestureRecognizer.h"
#include "ui/base/hud/HUDView.h"

namespace {
// Side of the square thumbnails. They are drawn at scale 1, so it is their size in pixels too, and
// the grid is built with the same value.
constexpr CGFloat kThumbnailSide = 80;

// Used only to test for blank text; the thread is posted with the texts as typed, outer spaces
// included.
std::string trimmed(const std::string& text) {
    return NSString_stringByTrimmingCharactersInSet(text, NSCharacterSet::whitespaceAndNewlineCharacterSet());
}

using BBSTextLimit::composing;
using BBSTextLimit::cutTo;
}  // namespace

void BBSPostTopicViewController::didInit() {
    UIViewController::didInit();
    hidesBottomBarWhenPushed = true;
}

BBSPostTopicViewController::~BBSPostTopicViewController() {
    NSNotificationCenter::defaultCenter()->removeObserver(this);
    // The photo files go with the screen that made them.
    if (randomNumber != 0) BBSDiskOperateUtil::deleteTargetFile(BBSDiskOperateUtil::directoryPath(folderName()));
}

// Photo uploads and the thread post both go through here, so a sender that has been set replaces
// the network for the whole send.
Ref<VXCNNetRequestOperation> BBSPostTopicViewController::send(const Ref<VXCNRequestParams>& request, BBSNetwork::Success success,
                                                              BBSNetwork::Failure failure) {
    if (sender) return sender(request, std::move(success), std::move(failure));
    return BBSNetwork::sharedInstance()->sendRequest(request, std::move(success), std::move(failure));
}

void BBSPostTopicViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    static std::mt19937_64 random{std::random_device{}()};
    // The shift drops one bit so that the value fits a signed 64-bit integer without turning
    // negative. Zero is drawn again because the destructor reads it as "the view never loaded" and
    // would then leave the photo folder in place.
    do randomNumber = static_cast<int64_t>(random() >> 1);
    while (randomNumber == 0);
    setUpView();
}

void BBSPostTopicViewController::setUpView() {
    auto me = self<BBSPostTopicViewController>();
    navigationItem()->setLeftBarButtonItem(
        UIViewController_BBS::bbsCustomBackBarButtonItem(me, &BBSPostTopicViewController::backButton));
    view()->setBackgroundColor(UIColor::whiteColor());
    setTitle("发布帖子");
    sendItem = make<UIBarButtonItem>("发布", UIBarButtonItemStyleDone, me, &BBSPostTopicViewController::sendTopic);
    sendItem->tintColor = UIColor_VXCommon::bbs_orange();
    sendItem->enabled = false;
    navigationItem()->setRightBarButtonItem(sendItem);
    // Stops UIKit from adding its own insets to the text view, whose frame is worked out by hand
    // below.
    automaticallyAdjustsScrollViewInsets = false;
    edgesForExtendedLayout = UIRectEdgeNone;

    const CGFloat width = view()->bounds().size.width, height = view()->bounds().size.height;
    const CGFloat top = 0;  // the view starts under the bar (no extended edges)
    nameField = make<UITextField>(CGRect{15, top, width - 15 - 11, 40});
    TextAttributes hint;
    hint.foregroundColor = UIColor_VXCommon::bbs_grey_300();
    nameField->attributedPlaceholder = make<NSAttributedString>("标题 (4-24个字)", hint);
    nameField->textColor = UIColor_VXCommon::bbs_grey_600();
    nameField->font = UIFont::systemFontOfSize(15);
    nameField->adjustsFontSizeToFitWidth = true;
    nameField->returnKeyType = UIReturnKeyNext;
    nameField->delegate = std::static_pointer_cast<UITextFieldDelegate>(me);
    view()->addSubview(nameField);
    auto center = NSNotificationCenter::defaultCenter();
    center->addObserver(me, &BBSPostTopicViewController::textFiledEditChanged, UITextFieldTextDidChangeNotification, nameField);

    // The title row ends at 40, this line covers 41 to 41.5, and the body starts 7 points lower,
    // at 48.5.
    middleView = make<UIView>(CGRect{0, top + 40 + 1, width, 0.5});
    middleView->setBackgroundColor(UIColor_VXCommon::bbs_grey_300());
    view()->addSubview(middleView);

    postTopicTextView = make<BBSPostTopicTextView>(CGRect{11, top + 41.5 + 7, width - 22, height - kBodyChrome});
    postTopicTextView->setFont(UIFont::systemFontOfSize(15));
    postTopicTextView->textColor = UIColor_VXCommon::bbs_grey_600();
    postTopicTextView->placeholder = "请输入帖子内容（1-10000字）";
    postTopicTextView->placeholderColor = UIColor_VXCommon::bbs_grey_300();
    postTopicTextView->setDelegate(me);
    postTopicTextView->accessibilityIdentifier = "forum.compose.body";
    view()->addSubview(postTopicTextView);
    center->addObserver(me, &BBSPostTopicViewController::textViewEditChanged, UITextViewTextDidChangeNotification,
                        postTopicTextView);

    auto swipe = make<UISwipeGestureRecognizer>(me, &BBSPostTopicViewController::handleSwipeFrom);
    swipe->direction = UISwipeGestureRecognizerDirectionDown;
    postTopicTextView->addGestureRecognizer(swipe);
    // Registered without an object, unlike the two text observers, which listen only to their own
    // field.
    center->addObserver(me, &BBSPostTopicViewController::keyboardWillChangeFrame, UIKeyboardWillChangeFrameNotification);

    // The panel has its full height from the start but is placed so that only the toolbar shows;
    // the rest hangs below the view until placePanel moves it up.
    bottomView = make<UIView>(CGRect{0, height - kToolbarHeight, width, kPanelHeight});
    view()->addSubview(bottomView);
    composeToolbar = make<BBSComposeToolbar>(CGRect{0, 0, width, kToolbarHeight});
    composeToolbar->delegate = std::static_pointer_cast<BBSComposeToolbarDelegate>(me);
    bottomView->addSubview(composeToolbar);
}

void BBSPostTopicViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
}

void BBSPostTopicViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    const CGFloat height = view()->bounds().size.height;
    // Without a grid the keyboard comes up: in the body if something has been typed, otherwise in
    // the title. With a grid the panel is raised instead, so that the photos can be seen.
    if (!selectPhotoView) {
        if (!nameField->text().empty() || !postTopicTextView->text().empty()) postTopicTextView->becomeFirstResponder();
        else nameField->becomeFirstResponder();
    } else {
        raisePanel();
    }
    // With both texts empty the layout is set again without animation. A raised panel gets its
    // body height again; otherwise the last known keyboard frame decides, if its top lies inside
    // the view. In other cases the frames stay as they are.
    if (nameField->text().empty() && postTopicTextView->text().empty()) {
        if (bottomView->frame().origin.y == height - kPanelHeight)
            placePanel(height - kPanelHeight, height - kPanelHeight - kBodyChrome, 0);
        else if (keyboardF.origin.y > 0 && keyboardF.origin.y < height)
            placePanel(height - keyboardF.size.height - kToolbarHeight, height - keyboardF.size.height - kBodyChrome, 0);
    }
}

// Moves the panel and resizes the body in one step, so the two stay matched; callers must work out
// both values from the same visible height. Only the panel's y and the body's height change. The
// block holds both views strongly, so it does not depend on the screen while it animates. A
// duration of 0 applies the frames at once.
void BBSPostTopicViewController::placePanel(CGFloat panelTop, CGFloat bodyHeight, double duration) {
    auto panel = bottomView;
    auto body = postTopicTextView;
    auto apply = [panel, body, panelTop, bodyHeight] {
        auto frame = panel->frame();
        frame.origin.y = panelTop;
        panel->setFrame(frame);
        auto bodyFrame = body->frame();
        bodyFrame.size.height = bodyHeight;
        body->setFrame(bodyFrame);
    };
    if (duration > 0) UIView::animateWithDuration(duration, apply);
    else apply();
}

void BBSPostTopicViewController::raisePanel() {
    const CGFloat height = view()->bounds().size.height;
    placePanel(height - kPanelHeight, height - kPanelHeight - kBodyChrome, 0.2);
}

// --- leaving

void BBSPostTopicViewController::backButton() {
    auto navigation = navigationController();
    // With both texts empty the screen closes without a question; otherwise the user has to
    // confirm. The alert holds the navigation controller weakly, so confirming after it has gone
    // does nothing.
    if (nameField->text().empty() && postTopicTextView->text().empty()) {
        if (navigation) navigation->popViewControllerAnimated(true);
        return;
    }
    auto alert = UIAlertController::alertControllerWithTitle("您要放弃当前发布内容吗", std::nullopt, UIAlertControllerStyleAlert);
    alert->addAction(UIAlertAction::actionWithTitle("取消", UIAlertActionStyleCancel, nullptr));
    Weak<UINavigationController> weakNavigation = navigation;
    alert->addAction(UIAlertAction::actionWithTitle("确定", UIAlertActionStyleDefault, [weakNavigation](auto&&...) {
        if (auto nav = weakNavigation.lock()) nav->popViewControllerAnimated(true);
    }));
    presentViewController(alert, true);
}

// --- photos

void BBSPostTopicViewController::composeToolbar_didClickButton(const Ref<BBSComposeToolbar>&, int buttonType) {
    // Cleared before the fields give up focus, because keyboardWillChangeFrame reads it when the
    // keyboard leaves: false keeps the panel raised, true drops it to the toolbar.
    isshow = false;
    nameField->resignFirstResponder();
    postTopicTextView->resignFirstResponder();
    if (buttonType != BBSComposeToolbar::kPhotoButton) return;
    // Once the grid exists the photo button only shows it again; further pictures are added with
    // the grid's own add button, which calls selectPicture directly.
    if (selectPhotoView) {
        raisePanel();
        return;
    }
    selectPicture();
}

void BBSPostTopicViewController::selectPicture() {
    // At the limit the add button does nothing, and no message is shown.
    if (selectPhotoView && selectPhotoView->imageCount >= kMostPhotos) return;
    auto me = self<BBSPostTopicViewController>();
    Weak<BBSPostTopicViewController> weak = me;
    auto sheet = UIAlertController::alertControllerWithTitle(std::nullopt, std::nullopt, UIAlertControllerStyleActionSheet);
    sheet->addAction(UIAlertAction::actionWithTitle("选取照片", UIAlertActionStyleDefault, [weak](auto&&...) {
        if (auto screen = weak.lock()) screen->openImagePicker();
    }));
    sheet->addAction(UIAlertAction::actionWithTitle("拍照", UIAlertActionStyleDefault, [weak](auto&&...) {
        if (auto screen = weak.lock()) screen->openCamera();
    }));
    sheet->addAction(UIAlertAction::actionWithTitle("取消", UIAlertActionStyleCancel, [weak](auto&&...) {
        if (auto screen = weak.lock()) screen->OpenCancel();
    }));
    presentViewController(sheet, true);
}

void BBSPostTopicViewController::openImagePicker() {
    // The platform's picker hands over one picture a pick; each pick adds to the grid.
    auto picker = make<UIImagePickerController>();
    picker->sourceType = UIImagePickerControllerSourceTypePhotoLibrary;
    picker->delegate = std::static_pointer_cast<UIImagePickerControllerDelegate>(self<BBSPostTopicViewController>());
    presentViewController(picker, true);
    // Raised behind the picker, so the grid is in view when the picker closes.
    if (selectPhotoView) raisePanel();
}

void BBSPostTopicViewController::openCamera() {
    if (UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceTypeCamera)) {
        auto picker = make<UIImagePickerController>();
        picker->sourceType = UIImagePickerControllerSourceTypeCamera;
        picker->delegate = std::static_pointer_cast<UIImagePickerControllerDelegate>(self<BBSPostTopicViewController>());
        presentViewController(picker, true);
        return;
    }
    Weak<BBSPostTopicViewController> weak = self<BBSPostTopicViewController>();
    auto alert = UIAlertController::alertControllerWithTitle("提示", "设备不可用", UIAlertControllerStyleAlert);
    alert->addAction(UIAlertAction::actionWithTitle("确定", UIAlertActionStyleCancel, [weak](auto&&...) {
        // The toolbar tap took the focus away, so it goes back to the body here unless there is a
        // grid to look at; OpenCancel does the same for the sheet.
        if (auto screen = weak.lock(); screen && !screen->selectPhotoView) screen->postTopicTextView->becomeFirstResponder();
    }));
    presentViewController(alert, true);
}

void BBSPostTopicViewController::OpenCancel() {
    if (!selectPhotoView) postTopicTextView->becomeFirstResponder();
}

void BBSPostTopicViewController::imagePickerController_didFinishPickingMediaWithInfo(const Ref<UIImagePickerController>& picker,
                                                                                     const UIImagePickerMediaInfo& info) {
    auto image = info.originalImage;
    (void)picker;
    dismissViewControllerAnimated(true);
    if (image) addPickedImages({image});
}

void BBSPostTopicViewController::imagePickerControllerDidCancel(const Ref<UIImagePickerController>&) {
    dismissViewControllerAnimated(true);
}

// Draws the image over the whole target rectangle without keeping its proportions, so a picture of
// 400 by 200 fills 80 by 80. The context begun here must be ended before returning, or later
// drawing would go to the wrong context.
Ref<UIImage> BBSPostTopicViewController::thumbnailWithImage(const Ref<UIImage>& image, CGSize size) {
    if (!image) return nullptr;
    UIGraphicsBeginImageContextWithOptions(size, false, 1);
    UIGraphicsDrawImage(image, {0, 0, size.width, size.height});
    auto thumbnail = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return thumbnail;
}

void BBSPostTopicViewController::addPickedImages(const std::vector<Ref<UIImage>>& images) {
    std::vector<Ref<UIImage>> thumbnails;
    for (const auto& image : images) {
        if (!image) continue;
        // Counts the pictures in the grid plus those prepared in this call, since the grid is only
        // updated after the loop: 2 shown and 1 prepared count as 3.
        if (selectPhotoView && selectPhotoView->imageCount + static_cast<long>(thumbnails.size()) >= kMostPhotos) break;
        // A photo whose file could not be written is left out, so grid and files stay paired.
        if (!BBSDiskOperateUtil::saveImageToTempDirectory(UIImageJPEGRepresentation(image, 1.0), folderName(), chosenImages))
            continue;
        thumbnails.push_back(thumbnailWithImage(image, {kThumbnailSide, kThumbnailSide}));
    }
    if (thumbnails.empty()) return;
    // The grid is made with the first picture that was saved, and nothing here resets it. A
    // non-null selectPhotoView therefore serves elsewhere as the sign to show the panel instead of
    // the keyboard. It sits inside bottomView, directly under the toolbar.
    if (!selectPhotoView) {
        const CGFloat width = view()->bounds().size.width;
        selectPhotoView =
            make<BBSSelectPhotosView>(kThumbnailSide, 40, 50, 15, width, 20, CGRect{0, kToolbarHeight, width, 180}, true);
        selectPhotoView->addImageButton->accessibilityIdentifier = "forum.photos.add";
        bottomView->addSubview(selectPhotoView);
        selectPhotoView->delegate = std::static_pointer_cast<BBSSelectPhotoDelegate>(self<BBSPostTopicViewController>());
        selectPhotoView->addImageButton->addTarget(self<BBSPostTopicViewController>(), &BBSPostTopicViewController::selectPicture,
                                                   UIControlEventTouchUpInside);
    }
    // Only the new thumbnails are passed, not the whole set.
    selectPhotoView->setupPhoto(thumbnails);
    raisePanel();
}

void BBSPostTopicViewController::setupSmallimageiconNumber(long count) {
    // At 0 the badge is hidden and its old title left alone; any other count is written on it.
    composeToolbar->numBtn->setHidden(count == 0);
    if (count != 0) composeToolbar->numBtn->setTitle(std::to_string(count), UIControlStateNormal);
}

void BBSPostTopicViewController::deleteImage(long index) {
    // An index outside the list is ignored, so the erase at the end is always given a valid
    // position.
    if (index < 0 || index >= static_cast<long>(chosenImages.size())) return;
    // Ids are stored by position, so those after the removed photo move down by one to stay with
    // their files. Removing index 1 from {0: a, 1: b, 2: c} leaves {0: a, 1: c}. Positions without
    // an id yet simply have no entry.
    std::map<long, std::string> shifted;
    for (auto& [key, value] : imageDict) {
        if (key < index) shifted[key] = value;
        else if (key > index) shifted[key - 1] = value;
    }
    imageDict = std::move(shifted);
    chosenImages.erase(chosenImages.begin() + index);
}

// --- input

void BBSPostTopicViewController::refreshSendItem() {
    // Tests the raw text, so a title of spaces enables the button; sendTopic trims the text and
    // refuses it with a message.
    sendItem->enabled = !nameField->text().empty() && !postTopicTextView->text().empty();
}

void BBSPostTopicViewController::textFiledEditChanged(const NSNotification&) {
    // The cut waits while an input method is still composing, because replacing the text then
    // would disturb the unfinished characters. Too long a text can therefore stay for a while,
    // which is why sendTopic cuts again.
    if (!composing(*nameField) && TextUTF16::length(nameField->text()) > kTitleLimit) {
        nameField->setText(cutTo(nameField->text(), kTitleLimit));
        messageShow("标题超过24个字的限制");
    }
    refreshSendItem();
}

void BBSPostTopicViewController::textViewEditChanged(const NSNotification&) {
    if (!composing(*postTopicTextView) && TextUTF16::length(postTopicTextView->text()) > kBodyLimit) {
        postTopicTextView->setText(cutTo(postTopicTextView->text(), kBodyLimit));
        messageShow("内容超过10000个字的限制");
    }
    refreshSendItem();
}

bool BBSPostTopicViewController::textFieldShouldReturn(const Ref<UITextField>&) {
    // The return key moves on to the body; false keeps the field from handling the key itself.
    postTopicTextView->becomeFirstResponder();
    return false;
}

void BBSPostTopicViewController::keyboardWillChangeFrame(const NSNotification& notification) {
    keyboardF = UIKeyboardFrameFromUserInfo(notification.userInfo, UIKeyboardFrameEndUserInfoKey);
    double duration = jsonAsDouble(jsonValue(notification.userInfo, UIKeyboardAnimationDurationUserInfoKey)).value_or(0.25);
    const CGFloat height = view()->bounds().size.height;
    auto window = view()->window();
    // The keyboard frame is in screen coordinates, so the view's bottom edge is converted to
    // window coordinates before the two are compared. A view 504 high that starts at 64 ends at
    // 568: a keyboard top of 352 covers it, one of 568 does not.
    CGFloat viewBottom = window ? view()->convertPoint(CGPoint{0, height}, nullptr).y : height;
    // There are three outcomes: the toolbar sits on top of the keyboard, drops to the bottom edge
    // after a swipe, or the whole panel stays raised after a toolbar tap. With a view height of
    // 504 and a keyboard height of 216, the panel's top is at 288 minus kToolbarHeight.
    if (keyboardF.origin.y < viewBottom)
        placePanel(height - keyboardF.size.height - kToolbarHeight, height - keyboardF.size.height - kBodyChrome, duration);
    else if (isshow) placePanel(height - kToolbarHeight, height - kBodyChrome, duration);
    else placePanel(height - kPanelHeight, height - kPanelHeight - kBodyChrome, duration);
}

void BBSPostTopicViewController::handleSwipeFrom() {
    // Set before the focus is given up, so the frame change that follows lowers the panel to the
    // toolbar instead of leaving it raised.
    isshow = true;
    nameField->resignFirstResponder();
    postTopicTextView->resignFirstResponder();
    const CGFloat height = view()->bounds().size.height;
    // With no keyboard on screen there is no frame change to react to, so the panel is lowered
    // from here.
    if (!UIKeyboard::shared()->isVisible()) placePanel(height - kToolbarHeight, height - kBodyChrome, 0.2);
}

void BBSPostTopicViewController::touchesBegan(const UITouchSet&, const Ref<UIEvent>&) {
    const CGFloat height = view()->bounds().size.height;
    // The exact comparison works because placePanel was given the same expression for the raised
    // position. A touch closes a raised panel; in any other position it puts the cursor in the
    // body.
    if (bottomView->frame().origin.y == height - kPanelHeight) {
        nameField->resignFirstResponder();
        postTopicTextView->resignFirstResponder();
        placePanel(height - kToolbarHeight, height - kBodyChrome, 0.2);
    } else {
        postTopicTextView->becomeFirstResponder();
    }
}

void BBSPostTopicViewController::messageShow(const std::string& text) { HUDView::showMessage(text, view()); }

// Shows the message on the navigation controller's view when there is one, so it stays visible
// after this screen is popped.
void BBSPostTopicViewController::showPromptViewWithContent(const std::string& text) {
    auto navigation = navigationController();
    HUDView::showMessage(text, navigation ? navigation->view() : view());
}

// --- sending

void BBSPostTopicViewController::endSending(bool enableSend, const std::string& toast) {
    // Takes down the progress shown by sendTopic. With enableSend false the button stays as it is,
    // disabled after a send, until an edit runs refreshSendItem; an empty toast shows no message.
    BBSViewKit::hideProgress(view());
    if (enableSend) sendItem->enabled = true;
    if (!toast.empty()) messageShow(toast);
}

void BBSPostTopicViewController::sendTopic() {
    nameField->resignFirstResponder();
    postTopicTextView->resignFirstResponder();
    // Disabled first, against a second tap. Each check that fails has to enable it again before
    // returning, or the user could not retry.
    sendItem->enabled = false;
    if (trimmed(nameField->text()).empty()) {
        nameField->becomeFirstResponder();
        sendItem->enabled = true;
        messageShow("标题不能为空");
        return;
    }
    if (trimmed(postTopicTextView->text()).empty()) {
        messageShow("内容不能为空");
        postTopicTextView->becomeFirstResponder();
        sendItem->enabled = true;
        return;
    }
    // Length is counted in UTF-16 units, so a character outside the basic plane, such as most
    // emoji, counts as two. Three units are refused, four pass.
    if (TextUTF16::length(nameField->text()) <= 3) {
        messageShow("标题字数少于4个字");
        sendItem->enabled = true;
        return;
    }
    if (TextUTF16::length(nameField->text()) > kTitleLimit) nameField->setText(cutTo(nameField->text(), kTitleLimit));
    if (TextUTF16::length(postTopicTextView->text()) > kBodyLimit)
        postTopicTextView->setText(cutTo(postTopicTextView->text(), kBodyLimit));
    BBSViewKit::showProgress(view());
    // Failed and empty slots are removed, so the size of the map is the number of photos that
    // really have an id. Ids from an earlier attempt stay and are not uploaded again.
    std::erase_if(imageDict, [](const auto& slot) { return slot.second == kFailedMark || slot.second.empty(); });
    // A new number makes replies to earlier sends stale, and the flag lets sendThread run once for
    // this one.
    generation_ += 1;
    threadStepRan_ = false;
    // With three photos and two ids, 2 < 3 starts the upload of the missing one. Without photos, 0
    // < 0 is false and the thread is posted directly.
    if (imageDict.size() < chosenImages.size()) uploadImagesAndSendThread();
    else sendThread();
}

void BBSPostTopicViewController::uploadImagesAndSendThread() {
    Weak<BBSPostTopicViewController> weak = self<BBSPostTopicViewController>();
    const uint64_t generation = generation_;
    auto network = BBSNetwork::sharedInstance();
    for (long i = 0; i < static_cast<long>(chosenImages.size()); ++i) {
        if (auto slot = imageDict.find(i); slot != imageDict.end() && !slot->second.empty()) continue;
        // The path is captured along with the index, so a reply can tell whether its position
        // still belongs to the same file.
        const std::string path = chosenImages[static_cast<size_t>(i)];
        send(
            network->requestParamsWithImageFilePath(path),
            [weak, generation, i, path](const Json& reply, const Json&, const Ref<VXCNRequestParams>&,
                                        const BBSNetwork::Failure&) {
                auto me = weak.lock();
                if (!me) return;
                // The photo may have moved (or gone) since: the slot follows its file.
                if (i >= static_cast<long>(me->chosenImages.size()) || me->chosenImages[static_cast<size_t>(i)] != path) return;
                long code = jsonAsLong(jsonValue(reply, "code")).value_or(0);
                std::string id = jsonAsText(jsonValue(jsonValue(reply, "result"), "id")).value_or("");
                // A reply to an ended send still stores a good id, which spares the next attempt
                // that upload, but it neither posts the thread nor shows a message.
                if (generation != me->generation_) {
                    if (code == BBSReplyCode::success && !id.empty()) me->imageDict[i] = id;
                    return;
                }
                // A refused upload is marked rather than left out, so the count can still reach
                // the number of photos and the send comes to an end.
                me->imageDict[i] = code == BBSReplyCode::success && !id.empty() ? id : std::string(kFailedMark);
                // Replies may come in any order; the one that fills the last slot goes on. If
                // photos 2, 0 and 1 answer in turn, the sizes are 1, 2 and 3, and the third calls
                // sendThread.
                if (me->imageDict.size() >= me->chosenImages.size()) me->sendThread();
            },
            [weak, generation](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
                auto me = weak.lock();
                if (!me || generation != me->generation_ || me->threadStepRan_) return;
                // One failure ends this send; the rest of its replies only fill their slots.
                me->generation_ += 1;
                me->endSending(true, "发送失败");
            });
    }
}

void BBSPostTopicViewController::sendThread() {
    // Runs once per send; sendTopic clears the flag.
    if (threadStepRan_) return;
    threadStepRan_ = true;
    std::string photos;
    // Reads the slots by number, not by arrival, so the ids keep the order of the grid: {0: "11",
    // 1: "12"} gives "11,12". A gap or a failed mark ends the send before anything is posted.
    for (long i = 0; i < static_cast<long>(imageDict.size()); ++i) {
        auto slot = imageDict.find(i);
        if (slot == imageDict.end() || slot->second == kFailedMark) {
            endSending(true, "发送失败");
            return;
        }
        if (!photos.empty()) photos += ",";
        photos += slot->second;
    }
    auto user = BBSFramework::sharedInstance()->bbsGetLoginUser();
    // A groupID that does not begin with a number gives 0.
    long group = std::strtol(groupID.c_str(), nullptr, 10);
    auto request = BBSThreadAPI::addThreadParams(group, nameField->text(), postTopicTextView->text(),
                                                 imageDict.empty() ? std::nullopt : std::optional<std::string>(photos),
                                                 user ? user->cityID : std::string());
    Weak<BBSPostTopicViewController> weak = self<BBSPostTopicViewController>();
    const uint64_t generation = generation_;
    send(
        request,
        [weak, generation](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure& failure) {
            auto me = weak.lock();
            if (!me || generation != me->generation_) return;
            me->handleThreadReply(reply, failure);
        },
        [weak, generation](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me || generation != me->generation_) return;
            me->endSending(true, "发送失败");
        });
    // By now each slot holds an id, so the files are no longer needed: if the post fails, the next
    // sendTopic finds the ids and goes straight to sendThread.
    if (!imageDict.empty()) BBSDiskOperateUtil::deleteTargetFile(BBSDiskOperateUtil::directoryPath(folderName()));
}

void BBSPostTopicViewController::handleThreadReply(const Json& reply, const BBSNetwork::Failure& failure) {
    long code = jsonAsLong(jsonValue(reply, "code")).value_or(0);
    auto me = self<BBSPostTopicViewController>();
    switch (code) {
        case BBSReplyCode::success: {
            // The delegate is told before the pop, while this screen is still on the navigation
            // stack.
            if (auto listener = delegate.lock()) listener->postTopicViewController_isSucesess(me, true);
            endSending(true, "");
            showPromptViewWithContent("发布成功");
            if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
            return;
        }
        case BBSReplyCode::avatarMissing:
        case BBSReplyCode::nicknameTaken:
        case BBSReplyCode::nicknameTakenElsewhere:
            // The send is closed first, so the progress is gone and the button works while the
            // profile question is open.
            endSending(true, "");
            askProfile(code);
            return;
        case BBSReplyCode::muted:
            // The button is not enabled again here, unlike in the other cases that end the send
            // directly.
            endSending(false, "您已被禁言");
            if (auto listener = delegate.lock()) listener->postTopicViewController_isSucesess(me, false);
            return;
        default:
            // Any other code goes to the failure callback that came with the reply; an empty
            // callback is skipped.
            if (failure) failure(nullptr, nullptr);
    }
}

void BBSPostTopicViewController::askProfile(long code) {
    Weak<BBSPostTopicViewController> weak = self<BBSPostTopicViewController>();
    // The callback goes back through sendTopic, so the texts are checked again and a new
    // generation starts, while photos that already have ids are not sent twice. If the screen has
    // gone, it does nothing.
    BBSProfileAlert::ask(self<BBSPostTopicViewController>(), code, nullptr, [weak] {
        if (auto screen = weak.lock()) screen->sendTopic();
    });
}
