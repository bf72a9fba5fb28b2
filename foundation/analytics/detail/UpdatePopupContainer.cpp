#include "foundation/analytics/detail/UpdatePopupContainer.h"

#include "platform/uikit/UIApplication.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/events/UITouch.h"
#include "platform/uikit/UIWindow.h"

UpdatePopupContainer::UpdatePopupContainer(std::string title, Ref<UIView> contentView)
    : title_(std::move(title)),
      content_(std::move(contentView)) {
    setBackgroundColor(UIColor::colorWithWhite(0, 0.5));  // a dimmed cover unless told otherwise
}

void UpdatePopupContainer::show() {
    auto app = UIApplication::sharedApplication();
    Ref<UIWindow> window = app->keyWindow();
    if (!window) {
        if (auto delegate = app->currentDelegate()) window = delegate->window();
    }
    if (!window) return;
    setFrame(window->bounds());
    if (content_) {
        CGRect f = content_->frame();
        f.origin.x = (bounds().size.width - f.size.width) / 2;
        f.origin.y = (bounds().size.height - f.size.height) / 2;
        content_->setFrame(f);
        addSubview(content_);
    }
    window->addSubview(self<UpdatePopupContainer>());
    shown_ = true;
}

void UpdatePopupContainer::dismissWithButtonIndex(long index, bool animated) {
    if (!shown_) return;
    shown_ = false;
    dismissedIndex_ = index;
    if (!animated) {
        removeFromSuperview();
        return;
    }
    Ref<UpdatePopupContainer> me = self<UpdatePopupContainer>();
    UIView::animateWithDuration(
        0.25, [me] { me->setAlpha(0); }, [me](bool) { me->removeFromSuperview(); });
}

void UpdatePopupContainer::touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) {
    if (closeOnTouchUpOutside && content_ && !touches.empty()) {
        CGPoint p = touches.front()->locationInView(self<UIView>());
        if (!CGRectContainsPoint(content_->frame(), p)) {
            dismissWithButtonIndex(-1, true);
            return;
        }
    }
    UIView::touchesBegan(touches, event);
}
