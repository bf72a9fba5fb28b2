/*
 * Builds the reply box, lays it out and leads the user through picking photos. addPhotos hides the
 * box and offers album or camera; the picker's answer comes back through backToWriting, which
 * shows the box again, and then addPickedImages stores the photo and passes its thumbnail to the
 * strip. chosenImages and the strip run in parallel, one path for each thumbnail, so additions and
 * deletions must keep the same order. The page is held weakly, and the steps that present
 * something give up when it is gone.
 */
#include "forum/thread/comments/BBSInputTextView.h"

#include <random>

#include "forum/core/BBSDiskOperateUtil.h"
#include "forum/post/BBSPostTopicViewController.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/text/UIFont.h"

// The random number is drawn before any photo can be saved, as it names the folder the files go
// to. The generator is static and seeded once, so further boxes take the next numbers of the same
// sequence. A draw has 32 bits and fits the signed 64-bit field without turning negative.
void BBSInputTextView::didInit() {
    UIView::didInit();
    static std::mt19937 random{std::random_device{}()};
    randomNumber = static_cast<int64_t>(random());
    setBackgroundColor(UIColor_VXCommon::bbs_grey_100());
    setupView();
}

void BBSInputTextView::setupView() {
    auto me = self<BBSInputTextView>();
    // The three controls start with an empty frame; layoutSubviews gives them their places.
    addPictureButton = make<UIButton>(CGRectZero);
    addPictureButton->setImage(UIImage_BBSFramework::imageNamedInBBSFrameworkBundle("ic_bbs_Posted_Image.png"),
                               UIControlStateNormal);
    addPictureButton->accessibilityIdentifier = "forum.reply.photo";
    addPictureButton->addTarget(me, &BBSInputTextView::addPhotos, UIControlEventTouchUpInside);
    addSubview(addPictureButton);

    inputTextView = make<BBSPostTopicTextView>(CGRectZero);
    inputTextView->setFont(UIFont::systemFontOfSize(14));
    inputTextView->textColor = UIColor_VXCommon::bbs_grey_600();
    inputTextView->setBackgroundColor(UIColor::whiteColor());
    inputTextView->placeholder = "说点什么吧...";
    inputTextView->placeholderColor = UIColor_VXCommon::bbs_grey_300();
    // Called once font, text and colours are set, so the placeholder is drawn with all of them.
    inputTextView->refreshPlaceholder();
    inputTextView->layer()->cornerRadius = 2;
    // The field is as high as its text once the text grows: a small inset keeps a line whole.
    inputTextView->textContainerInset = {4, 0, 4, 0};
    inputTextView->accessibilityIdentifier = "forum.reply.text";
    addSubview(inputTextView);

    sendButton = make<UIButton>(CGRectZero);
    sendButton->setTitle("发送", UIControlStateNormal);
    sendButton->setTitleColor(UIColor_VXCommon::bbs_grey_500(), UIControlStateNormal);
    sendButton->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    sendButton->layer()->cornerRadius = 2;
    sendButton->layer()->borderWidth = 1;
    sendButton->layer()->borderColor = UIColor_VXCommon::bbs_grey_300();
    addSubview(sendButton);
    // Called directly, so the controls have their frames before the text field asks for the
    // keyboard on the next line.
    layoutSubviews();
    inputTextView->becomeFirstResponder();
}

// Both buttons stay 7 above the bottom edge while the box grows upwards. In a box 320 wide and 44
// high they sit at y = 44 - 7 - 30 = 7, the send button at x = 273, and the text runs from 37 with
// a width of 232. At a height of 100 the buttons move to y = 63.
void BBSInputTextView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGRect b = bounds();
    addPictureButton->setFrame({4, b.size.height - 7 - 30, 30, 30});
    sendButton->setFrame({b.size.width - 4 - 43, b.size.height - 7 - 30, 43, 30});
    // The page sets the text's height as the text grows; one line is 30 high.
    const double textHeight = std::max(30.0, inputTextView->frame().size.height);
    const double left = 4 + 30 + 3;
    // The text's height is read back from its own frame, so a height set from outside survives a
    // new layout, within the box's height less 14 for the margins. The max keeps the width from
    // going negative in a box narrower than 88.
    inputTextView->setFrame({left, 7, std::max(0.0, b.size.width - 4 - 43 - 4 - left), std::min(textHeight, b.size.height - 14)});
}

void BBSInputTextView::addPhotos() {
    // Both checks come before anything is hidden; with six photos, or without a page to present
    // from, the box stays as it is.
    if (photoCount() >= kMostPhotos) return;
    auto page = articleViewController.lock();
    if (!page) return;
    // Box, keyboard and strip make way for the sheet, so each way out of it has to bring the box
    // back.
    setHidden(true);
    inputTextView->resignFirstResponder();
    if (selectPhotoView) selectPhotoView->setHidden(true);
    // The actions outlive this call, so they hold the box weakly and do nothing if it has gone by
    // the time of the tap.
    Weak<BBSInputTextView> weak = self<BBSInputTextView>();
    auto sheet = UIAlertController::alertControllerWithTitle(std::nullopt, std::nullopt, UIAlertControllerStyleActionSheet);
    sheet->addAction(UIAlertAction::actionWithTitle("选取照片", UIAlertActionStyleDefault, [weak](auto&&...) {
        if (auto box = weak.lock()) box->openImagePicker();
    }));
    sheet->addAction(UIAlertAction::actionWithTitle("拍照", UIAlertActionStyleDefault, [weak](auto&&...) {
        if (auto box = weak.lock()) box->openCamera();
    }));
    sheet->addAction(UIAlertAction::actionWithTitle("取消", UIAlertActionStyleCancel, [weak](auto&&...) {
        if (auto box = weak.lock()) box->cancelOpen();
    }));
    page->presentViewController(sheet, true);
}

void BBSInputTextView::openImagePicker() {
    auto page = articleViewController.lock();
    if (!page) return;
    // The platform's album hands over one photo a pick, within the six.
    auto picker = make<UIImagePickerController>();
    picker->sourceType = UIImagePickerControllerSourceTypePhotoLibrary;
    // The box is the picker's delegate, so a pick or a cancel comes back here and not to the page.
    picker->delegate = std::static_pointer_cast<UIImagePickerControllerDelegate>(self<BBSInputTextView>());
    page->presentViewController(picker, true);
}

void BBSInputTextView::openCamera() {
    auto page = articleViewController.lock();
    if (!page) return;
    // UIKit raises an exception when a source type is set that the device lacks, so the camera is
    // tested first. Without one, an alert appears whose single button leads back to the text.
    if (UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceTypeCamera)) {
        auto picker = make<UIImagePickerController>();
        picker->sourceType = UIImagePickerControllerSourceTypeCamera;
        picker->delegate = std::static_pointer_cast<UIImagePickerControllerDelegate>(self<BBSInputTextView>());
        page->presentViewController(picker, true);
        return;
    }
    Weak<BBSInputTextView> weak = self<BBSInputTextView>();
    auto alert = UIAlertController::alertControllerWithTitle("提示", "设备不可用", UIAlertControllerStyleAlert);
    alert->addAction(UIAlertAction::actionWithTitle("确定", UIAlertActionStyleCancel, [weak](auto&&...) {
        if (auto box = weak.lock()) box->cancelOpen();
    }));
    page->presentViewController(alert, true);
}

// Way back when no picker was opened, from the sheet's cancel or the camera alert. UIKit closes an
// alert or sheet itself once an action is tapped, so there is nothing to dismiss, unlike in
// backToWriting.
void BBSInputTextView::cancelOpen() {
    inputTextView->becomeFirstResponder();
    setHidden(false);
}

// Shared end of a pick and a cancel. The picker does not close itself when it has a delegate, so
// the page that presented it dismisses it before the text takes the focus again.
void BBSInputTextView::backToWriting() {
    if (auto page = articleViewController.lock()) page->dismissViewControllerAnimated(true);
    inputTextView->becomeFirstResponder();
    setHidden(false);
    if (selectPhotoView) selectPhotoView->setHidden(false);
}

void BBSInputTextView::imagePickerController_didFinishPickingMediaWithInfo(const Ref<UIImagePickerController>&,
                                                                           const UIImagePickerMediaInfo& info) {
    // The box comes back first, so a result without an original image still ends in a usable box.
    backToWriting();
    if (info.originalImage) addPickedImages({info.originalImage});
}

void BBSInputTextView::imagePickerControllerDidCancel(const Ref<UIImagePickerController>&) { backToWriting(); }

void BBSInputTextView::addPickedImages(const std::vector<Ref<UIImage>>& images) {
    std::vector<Ref<UIImage>> thumbnails;
    for (const auto& image : images) {
        // The limit counts the photos in the strip plus those accepted in this call. With 4 in the
        // strip and 3 offered, the counts are 4, 5 and 6: two are taken and the third is skipped.
        // Null images are passed over.
        if (!image || photoCount() + static_cast<long>(thumbnails.size()) >= kMostPhotos) continue;
        // A photo whose file could not be written is not added, so strip and files stay paired.
        if (!BBSDiskOperateUtil::saveImageToTempDirectory(UIImageJPEGRepresentation(image, 1.0), folderName(), chosenImages))
            continue;
        // The strip gets a small copy, while the saved file is made from the full image.
        thumbnails.push_back(BBSPostTopicViewController::thumbnailWithImage(image, {kThumbnailSide, kThumbnailSide}));
    }
    // With nothing stored there is no reason to create or change the strip.
    if (thumbnails.empty()) return;
    auto page = articleViewController.lock();
    // The strip is made with the first stored photo and reused afterwards. It belongs to the
    // page's view because it lies above the box, and a subview outside its parent's bounds gets no
    // touches in UIKit.
    if (!selectPhotoView && page) {
        const CGRect view = page->view()->bounds();
        // The strip ends where a box at the bottom edge begins: in a view 568 high with a box of
        // 44 it starts at 568 - 44 - 70 = 454 and ends at 524.
        selectPhotoView = make<BBSSelectPhotosView>(
            50, 10, 10, 10, bounds().size.width, 20,
            CGRect{0, view.size.height - bounds().size.height - kStripHeight, view.size.width, kStripHeight}, false);
        selectPhotoView->delegate = std::static_pointer_cast<BBSSelectPhotoDelegate>(self<BBSInputTextView>());
        selectPhotoView->addImageButton->accessibilityIdentifier = "forum.reply.add";
        // The strip's add button goes through selectPicture to addPhotos, so the limit of six
        // holds there too.
        selectPhotoView->addImageButton->addTarget(self<BBSInputTextView>(), &BBSInputTextView::selectPicture,
                                                   UIControlEventTouchUpInside);
        page->view()->addSubview(selectPhotoView);
    }
    // Receives just the thumbnails of this call, not the full set, so the strip has to add them to
    // those it already shows.
    if (selectPhotoView) selectPhotoView->setupPhoto(thumbnails);
}

// The index is a position in the strip, which matches chosenImages: deleting 1 from a, b, c leaves
// a, c. An index outside the list is ignored.
void BBSInputTextView::deleteImage(long index) {
    if (index >= 0 && static_cast<size_t>(index) < chosenImages.size()) chosenImages.erase(chosenImages.begin() + index);
}
