/*
 * Lays out three buttons in a row over a stretched background and forwards each tap to the weak
 * delegate. Positions are worked out once, in didInit(), from the width the view has then. With no
 * delegate alive a tap does nothing, and the delegate's answer is not used.
 */
#include "qa/InputBar/DXChatBarMoreView.h"

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImageView.h"
#include "qa/QaColors.h"

DXChatBarMoreView::DXChatBarMoreView(CGRect frame) : UIView(frame) {}

void DXChatBarMoreView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::clearColor());
    auto background = make<UIImageView>(bounds());
    if (auto image = UIImage::imageNamed("bg_toolbar_gray"))
        background->setImage(image->resizableImageWithCapInsets({4, 4, 4, 4}));
    background->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    addSubview(background);
    // Divides the row into four 60-point places with five equal gaps, of which the buttons fill
    // the first three. At a width of 320, c is 16 and the buttons start at 16, 92 and 168; the
    // place at 244 stays empty.
    CGFloat c = (bounds().size.width - 240) / 5;
    auto me = self<DXChatBarMoreView>();
    struct Item {
        // Address of the member that receives the finished button, so one loop can fill all three
        // fields.
        Ref<UIButton>* slot;
        CGFloat x;
        const char* image;
        const char* title;
        void (DXChatBarMoreView::*action)();
    };
    const Item items[] = {Item{&photoButton, c, "ic_photo_small", "照片", &DXChatBarMoreView::photoAction},
                          Item{&takePicButton, 2 * c + 60, "ic_camera_small", "拍照", &DXChatBarMoreView::takePicAction},
                          Item{&historyButton, 3 * c + 120, "ic_chatsic_small", "历史消息", &DXChatBarMoreView::histroyAction}};
    for (const Item& item : items) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setFrame({{item.x, 5}, {60, 80}});
        button->setImage(UIImage::imageNamed(item.image), UIControlStateNormal);
        button->setTitle(std::string(item.title), UIControlStateNormal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        button->setTitleColor(qaColor(0x9C9C9C), UIControlStateNormal);
        button->setTitleColor(qaColor(0x666666), UIControlStateHighlighted);
        // The negative left inset pulls the title back under the image, which a button otherwise
        // places beside it; the top inset pushes it down, while the image moves up.
        button->titleEdgeInsets = {70, -60, 0, 0};
        button->imageEdgeInsets = {-10, 0, 0, 0};
        button->addTarget(me, item.action, UIControlEventTouchUpInside);
        addSubview(button);
        *item.slot = button;
    }
}

void DXChatBarMoreView::photoAction() {
    if (auto d = delegate.lock()) d->moreViewPhotoAction(self<DXChatBarMoreView>());
}

void DXChatBarMoreView::takePicAction() {
    if (auto d = delegate.lock()) d->moreViewTakePicAction(self<DXChatBarMoreView>());
}

void DXChatBarMoreView::histroyAction() {
    if (auto d = delegate.lock()) d->moreViewHistoryAction(self<DXChatBarMoreView>());
}
