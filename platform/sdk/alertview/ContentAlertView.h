#pragma once
// The alert-view package's alert with a view of the caller's in place of the message, a view
// behind the alert's content, and a title colour per button index. It is a system alert in
// every other way (buttons, delegate, show and dismiss).

#include <map>
#include <optional>

#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/detail/RGBColor.h"

class ContentAlertView : public UIAlertView {
public:
    using UIAlertView::UIAlertView;

    Ref<UIView> contentView;
    Ref<UIView> backgroundView;
    // Colour as 0xRRGGBB; none for the package's default.
    void setButtonTitleColor(unsigned rgb, long buttonIndex) { buttonTitleColors_[buttonIndex] = rgb; }
    std::optional<unsigned> buttonTitleColor(long buttonIndex) const {
        auto it = buttonTitleColors_.find(buttonIndex);
        return it == buttonTitleColors_.end() ? std::nullopt : std::optional(it->second);
    }

protected:
    Ref<UIView> alertContentView() const override { return contentView; }
    Ref<UIView> alertBackgroundView() const override { return backgroundView; }
    Ref<UIColor> alertButtonTitleColor(long index) const override {
        auto rgb = buttonTitleColor(index);
        return rgb ? uikit_detail::colorOfRGB(*rgb) : nullptr;
    }

private:
    std::map<long, unsigned> buttonTitleColors_;
};
