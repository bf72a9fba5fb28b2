#pragma once
// The 200-point emoji panel under the input bar's toolbar: a tapped emoji goes out at once as
// an emoji message of the panel's chat; the panel stays open.

#include "chat/input/VXChatInputBaseViewController.h"
#include "chat/input/emoji/VXFaceView.h"

class VXChatInputEmojiViewController : public VXChatInputBaseViewController, public VXFaceDelegate {
public:
    static constexpr CGFloat kHeight = 200;
    using VXChatInputBaseViewController::VXChatInputBaseViewController;
    void didInit() override;

    Ref<VXFaceView> faceView();
    void selectThenSendImage_emoji(const Ref<UIImage>& image, const std::string& emoji) override;
    void sendFaceMessage(const std::string& emoji);

private:
    Ref<VXFaceView> faceView_;
};
