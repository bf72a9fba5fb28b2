/*
 * Builds a system blur at set-up and keeps it filling the view. The major version, parsed from the
 * device's version text, decides in didInit which parts exist, and the tint and layout methods act
 * on the toolbar if one was made.
 */
#include "ui/widgets/VXBlurView.h"

#include <cstdlib>

#include "platform/uikit/UIDevice.h"

VXBlurView::VXBlurView(CGRect frame) : UIView(frame) {}

// Parsing stops at the first dot, so "10.3.1" gives 10.
long VXBlurView::systemMajorVersion() { return std::strtol(UIDevice::currentDevice()->systemVersion().c_str(), nullptr, 10); }

void VXBlurView::didInit() {
    UIView::didInit();
    setClipsToBounds(true);
    // Goes straight to the base class: the view's own setter drops colours from version 7 on.
    UIView::setBackgroundColor(UIColor::clearColor());
    const long version = systemMajorVersion();
    if (version == 7 && !toolbar) {
        toolbar = make<UIToolbar>(frame());
        toolbar->translucent = true;
        toolbar->barTintColor = nullptr;
    }
    if (version >= 7) {
        effectView_ = make<UIVisualEffectView>(UIBlurEffect::effectWithStyle(UIBlurEffectStyleExtraLight), bounds());
        effectView_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
        addSubview(effectView_);
    }
}

void VXBlurView::setBlurTintColor(const Ref<UIColor>& color) {
    blurTintColor_ = color;
    if (toolbar) toolbar->barTintColor = color;
}

void VXBlurView::setBackgroundColor(const Ref<UIColor>& color) {
    if (systemMajorVersion() >= 7) return;
    UIView::setBackgroundColor(color);
}

void VXBlurView::layoutSubviews() {
    UIView::layoutSubviews();
    if (toolbar) toolbar->setFrame(bounds());
}
