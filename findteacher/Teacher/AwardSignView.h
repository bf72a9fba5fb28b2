#pragma once
// A small medal sign: the medal icon standing out above and below, and a framed title that
// sizes the sign.

#include <string>

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class AwardSignView : public UIView {
public:
    explicit AwardSignView(CGRect frame) : UIView(frame) {}
    void didInit() override;

    const std::string& title() const { return title_; }
    void setTitle(const std::string& title);
    unsigned long awardtype() const { return awardtype_; }
    // 11–13 gold, silver, bronze; 21–23 their popular forms; any other keeps the icon.
    void setAwardtype(unsigned long type);
    // The width a 16-point sign needs for a text "medal:<kind>:<title>".
    static CGFloat getsizeWithTitle(const std::string& text);

    Ref<UIImageView> iconView;
    Ref<UILabel> titleLabel;

    void setUpView();

private:
    std::string title_;
    unsigned long awardtype_ = 0;
};
