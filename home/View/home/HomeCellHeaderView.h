#pragma once
// The 43-pt title bar on top of a home block: the title on the left, a grey caption and an
// arrow (or refresh) icon on the right; the whole bar is the block's more/refresh action.

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"

class HomeCellHeaderView : public UIButton {
public:
    static CGFloat homeCellHeaderViewHeight() { return 43; }
    explicit HomeCellHeaderView(CGRect frame) : UIButton(CGRect{frame.origin.x, frame.origin.y, frame.size.width, 43}) {}
    void didInit() override;

    Ref<UILabel> textLabel;
    void setTitle(const std::string& title);
    void setSubTitle(const std::string& subTitle);
    void setTitle(const std::optional<std::string>& title, UIControlState state);
    unsigned long accessoryType() const { return accessoryType_; }
    void setAccessoryType(unsigned long type);
    bool accessoryHidden() const { return accessoryHidden_; }
    void setAccessoryHidden(bool hidden);
    void startAnimating();
    void stopAnimating();
    std::string accessibilityLabelText();

private:
    unsigned long accessoryType_ = 99;
    bool accessoryHidden_ = false;
};
