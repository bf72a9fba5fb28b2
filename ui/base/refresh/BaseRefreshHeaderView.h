#pragma once
// The mascot picture above a list driven by the pull-to-refresh view: the drop-down picture
// and a status text while the user pulls, the mascot GIF while the list loads. Its owner
// tells it the pull-to-refresh view's state (0 idle, 1 triggered, 2 loading).

#include <cstdint>

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/refresh/T.h"

class BaseRefreshHeaderView : public UIView {
public:
    using UIView::UIView;

    uint64_t state() const { return state_; }
    // No comparison with the current state: setting it again repeats the effects.
    void setState(uint64_t state);
    void settingLabelText();

    // Made on first access; each setter replaces the view without further effect.
    Ref<UILabel> statusLabel();
    void setStatusLabel(const Ref<UILabel>& label) { statusLabel_ = label; }
    Ref<UIImageView> arrowImage();
    void setArrowImage(const Ref<UIImageView>& arrow) { arrowImage_ = arrow; }
    Ref<T> emojiGifImageView();
    void setEmojiGifImageView(const Ref<T>& view) { emojiGifImageView_ = view; }
    bool hasEmojiGifImageView() const { return emojiGifImageView_ != nullptr; }

    void layoutSubviews() override;

private:
    uint64_t state_ = 0;
    Ref<UILabel> statusLabel_;
    Ref<UIImageView> arrowImage_;
    Ref<T> emojiGifImageView_;
};
