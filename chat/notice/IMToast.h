#pragma once
// The group notice strip at the top of a chat: a loudspeaker and at most two lines of text on
// white, removed after a delay. One strip serves every chat screen; a new showing replaces the
// text in place, moves to its view and restarts the delay.

#include <string>
#include <vector>

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class IMToast : public UIView {
public:
    static constexpr double kFontSize = 16;
    using UIView::UIView;
    void didInit() override;
    static Ref<IMToast> shareInstance();

    Ref<UIImageView> imageView;
    std::vector<Ref<UILabel>> contentLArray;

    static Ref<IMToast> showThenHidden(const std::string& text, const Ref<UIView>& view, double delay);
    void showThenHidden(CGRect frame, const std::vector<std::string>& lines, double delay);
    void hidden();

private:
    uint64_t showing_ = 0;  // a removal of an earlier showing finds a later one and does nothing
};
