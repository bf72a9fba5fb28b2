#pragma once
// The thread page's bottom bar: share, comment and praise, with the thread's counts and the
// reader's praised state, and a short "+1" / "-1" on praising. It sends no request.

#include <vector>

#include "forum/thread/BBSThreadModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/views/UIView.h"

class BBSStatusToolbar;

class BBSStatusToolbarDelegate {
public:
    virtual ~BBSStatusToolbarDelegate() = default;
    // 0 share, 1 comment, 2 praise.
    virtual void articleDetailstatusToolbar_didClickButton_button_thread(const Ref<BBSStatusToolbar>&, int32_t,
                                                                         const Ref<UIButton>&, const Ref<BBSThreadModel>&) {}
};

class BBSStatusToolbar : public UIView {
public:
    using UIView::UIView;
    void didInit() override;

    Weak<BBSStatusToolbarDelegate> delegate;
    std::vector<Ref<UIButton>> btns;
    std::vector<Ref<UIView>> dividers;
    Ref<BBSThreadModel> threaddata;
    Ref<UIView> view;
    Ref<UIButton> repostBtn, commentBtn, attitudeBtn;
    Ref<UILabel> zanAnimateLabel;

    void setdata(const Ref<BBSThreadModel>& thread);
    void setZansNumbet(int64_t count, bool isZans);
    void btnClick(const Ref<UIButton>& button);
    void layoutSubviews() override;
};
