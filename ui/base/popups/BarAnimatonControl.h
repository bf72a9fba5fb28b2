#pragma once
// A notice bar that slides down from the top edge of a view: a full-width coloured strip with
// an optional icon, white text and a small arrow on the right. It grows taller when its text
// needs more room, and never shrinks.

#include <functional>
#include <string>

#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class BarAnimatonControl : public UIControl {
public:
    using Callback = std::function<void()>;
    enum : long { kAlignCentre = 0, kAlignLeft = 1 };

    explicit BarAnimatonControl(CGRect frame, long contentAlignment = kAlignLeft);

    long contentAlignment() const { return contentAlignment_; }
    void setContentAlignment(long alignment);
    // Made on first use.
    Ref<UIImageView> contentView();
    Ref<UIImageView> arrawImageView();
    Ref<UILabel> contentLabel();
    Ref<UIImageView> iconImageView();
    const Ref<UIImage>& iconImage() const { return iconImage_; }
    void setIconImage(const Ref<UIImage>& image);

    Weak<UIView> vxSuperView;
    void setVxSuperView(const Ref<UIView>& view) { vxSuperView = view; }
    bool isShow() const { return isShow_; }

    void showContent(const std::string& text, Callback animation, Callback completion);
    void showContent(const std::string& text, Callback completion);
    void showWithAnimation(Callback animation, Callback completion, bool animated);
    void showWithAnimation(Callback animation, Callback completion);
    void dismiss(Callback completion, bool animated);
    void dismiss(Callback completion);

    void layoutHeight();
    void loadLayouts();

    void didInit() override;

private:
    void slideIn(Callback animation, Callback completion, bool animated);
    long contentAlignment_;
    Ref<UIImageView> contentView_;
    Ref<UIImageView> arrawImageView_;
    Ref<UILabel> contentLabel_;
    Ref<UIImageView> iconImageView_;
    Ref<UIImage> iconImage_;
    bool isShow_ = false;
};
