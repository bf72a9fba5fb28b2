#pragma once
// The panel under an input bar's row: photo, camera and history buttons, each forwarded to
// the delegate when it takes the action.

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/views/UIView.h"

class DXChatBarMoreView;

class DXChatBarMoreViewDelegate {
public:
    virtual ~DXChatBarMoreViewDelegate() = default;
    // Each answers whether the delegate takes the action (false: not implemented).
    virtual bool moreViewTakePicAction(const Ref<DXChatBarMoreView>&) { return false; }
    virtual bool moreViewPhotoAction(const Ref<DXChatBarMoreView>&) { return false; }
    virtual bool moreViewLocationAction(const Ref<DXChatBarMoreView>&) { return false; }
    virtual bool moreViewVideoAction(const Ref<DXChatBarMoreView>&) { return false; }
    virtual bool moreViewHistoryAction(const Ref<DXChatBarMoreView>&) { return false; }
};

class DXChatBarMoreView : public UIView {
public:
    explicit DXChatBarMoreView(CGRect frame);
    void didInit() override;

    Weak<DXChatBarMoreViewDelegate> delegate;
    Ref<UIButton> photoButton, takePicButton, historyButton;

    void photoAction();
    void takePicAction();
    void histroyAction();
};
