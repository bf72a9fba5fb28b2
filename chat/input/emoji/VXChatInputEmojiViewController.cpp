/*
 * Fills the panel with the face view and turns a tap into a sent message: the face view calls
 * selectThenSendImage_emoji, which hands the name to sendFaceMessage.
 */
#include "chat/input/emoji/VXChatInputEmojiViewController.h"

#include "chat/send/VXSendMessageHelper.h"
#include "platform/uikit/UIScreen.h"

void VXChatInputEmojiViewController::didInit() {
    VXChatInputBaseViewController::didInit();
    auto panel = view();
    panel->autoresizingMask = UIViewAutoresizingNone;
    panel->setFrame({0, 0, UIScreen::mainScreen()->bounds().size.width, kHeight});
    auto face = faceView();
    face->setFrame(panel->bounds());
    panel->addSubview(face);
    // Added after the face view, which covers the whole panel, so the line is drawn on top.
    auto hairline = make<UIView>(CGRect{0, 0, panel->bounds().size.width, 0.5});
    hairline->setBackgroundColor(UIColor::colorWithWhite(0.8, 1));
    panel->addSubview(hairline);
}

Ref<VXFaceView> VXChatInputEmojiViewController::faceView() {
    if (faceView_) return faceView_;
    faceView_ = make<VXFaceView>(CGRect{0, 0, UIScreen::mainScreen()->bounds().size.width, kHeight});
    faceView_->setBackgroundColor(UIColor::clearColor());
    faceView_->delegate = std::static_pointer_cast<VXFaceDelegate>(self<VXChatInputEmojiViewController>());
    return faceView_;
}

void VXChatInputEmojiViewController::selectThenSendImage_emoji(const Ref<UIImage>& image, const std::string& emoji) {
    // Without a picture nothing is sent.
    if (image) sendFaceMessage(emoji);
}

void VXChatInputEmojiViewController::sendFaceMessage(const std::string& emoji) {
    // A name with no known picture is still sent, with an empty URL.
    VXSendMessageHelper::sendEmojiMessage(emoji, VXFacialView::imageUrlWithEmoji(emoji).value_or(""), chatInfo);
}
