#pragma once
// The forum home's two-step guide over the whole window: first an arrow at the my-forum button,
// then one at the messages button; the second touch ends it for good ("BBSGuide_wasShown").

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"

class BBSGuideView : public UIView {
public:
    static constexpr const char* kWasShownKey = "BBSGuide_wasShown";
    static constexpr CGFloat kGuideMargin = 5;

    // Nil when the guide was completed once.
    static Ref<BBSGuideView> showGuideViewForPersonalButton(const Ref<UIButton>& personal, const Ref<UIButton>& messages,
                                                            const Ref<UIView>& superview);
    BBSGuideView(const Ref<UIButton>& personal, const Ref<UIButton>& messages, const Ref<UIView>& superview)
        : UIView(superview ? superview->bounds() : CGRect{}),
          personal_(personal),
          messages_(messages),
          superview_(superview) {}
    void didInit() override;

    Ref<UIImageView> personalImageView;
    Ref<UIImageView> messagesImageView;

    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void layoutSubviews() override;

private:
    Weak<UIButton> personal_, messages_;
    Weak<UIView> superview_;
    bool personalOnLeft_ = true;
};
