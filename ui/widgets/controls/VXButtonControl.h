#pragma once
// A round picture loaded from a URL with a title under it, placed by constraints.
#include <string>
#include <vector>

#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class NSLayoutConstraint;

class VXButtonControl : public UIControl {
public:
    explicit VXButtonControl(CGRect frame = CGRectZero);
    void didInit() override;

    // Made on first use.
    Ref<UIImageView> imageView();
    Ref<UILabel> titleLabel();
    // Loads the picture through the image downloader (no placeholder) and shows the title.
    void setImageUrl(const std::string& url, const std::string& title);
    CGSize imageViewSize() const { return imageViewSize_; }
    // New size constraints and a corner radius of half the new width.
    void setImageViewSize(CGSize size);

private:
    void setUpView();
    void loadLayout();

    Ref<UIImageView> imageView_;
    Ref<UILabel> titleLabel_;
    CGSize imageViewSize_{60, 60};
    std::vector<Ref<NSLayoutConstraint>> sizeConstraints_;
};
