#include "forum/ui/BBSDraggableButton.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/events/UITouch.h"
#include "platform/uikit/UIWindow.h"

Ref<BBSDraggableButton> BBSDraggableButton::initBBSDraggableButtonInView(const Ref<UIView>& view, CGRect frame) {
    auto button = make<BBSDraggableButton>(frame);
    if (view) view->addSubview(button);
    button->bbsDraggableButtonDefaultSetting();
    return button;
}

Ref<BBSDraggableButton> BBSDraggableButton::initBBSDraggableButtonInKeyWindowWithFrame(CGRect frame) {
    auto button = make<BBSDraggableButton>(frame);
    Weak<BBSDraggableButton> weak = button;
    dispatch_async(dispatch_get_main_queue(), [weak] {
        if (auto b = weak.lock()) b->addButtonToKeyWindow();
    });
    button->bbsDraggableButtonDefaultSetting();
    return button;
}

void BBSDraggableButton::bbsDraggableButtonDefaultSetting() {
    layer()->cornerRadius = frame().size.height / 2;
    layer()->masksToBounds = true;
    bbsDraggable = true;
    bbsAutoDocking = true;
    singleTapBeenCanceled_ = false;
    longPressGestureRecognizer_ =
        make<UILongPressGestureRecognizer>(self<BBSDraggableButton>(), &BBSDraggableButton::gestureRecognizerHandle);
    longPressGestureRecognizer_->allowableMovement = 0;
    addGestureRecognizer(longPressGestureRecognizer_);
}

void BBSDraggableButton::addButtonToKeyWindow() {
    if (auto window = UIApplication::sharedApplication()->keyWindow()) window->addSubview(self<BBSDraggableButton>());
}

void BBSDraggableButton::setBbsDraggableButtonTapBlock(Block block) {
    tapBlock_ = std::move(block);
    if (tapBlock_ && !tapHooked_) {
        tapHooked_ = true;
        addTarget(self<BBSDraggableButton>(), &BBSDraggableButton::buttonTouched, UIControlEventTouchUpInside);
    }
}

void BBSDraggableButton::buttonTouched() {
    Weak<BBSDraggableButton> weak = self<BBSDraggableButton>();
    auto check = [weak] {
        if (auto b = weak.lock()) b->tapCheck();
    };
    // With a double tap possible the single one waits to see whether a second touch comes.
    if (bbsDraggableButtonTapDoubleTapBlock)
        dispatch_after(dispatch_time(0, static_cast<int64_t>(kDoubleTapWait * 1e9)), dispatch_get_main_queue(), check);
    else dispatch_async(dispatch_get_main_queue(), check);
}

void BBSDraggableButton::tapCheck() {
    if (singleTapBeenCanceled_ || isDragging_) return;
    if (tapBlock_) tapBlock_(self<BBSDraggableButton>());
}

void BBSDraggableButton::gestureRecognizerHandle(const Ref<UIGestureRecognizer>& recognizer) {
    if (recognizer && recognizer->state() == UIGestureRecognizerStateBegan && bbsDraggableButtonLongPressBlock)
        bbsDraggableButtonLongPressBlock(self<BBSDraggableButton>());
}

void BBSDraggableButton::touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) {
    UIButton::touchesBegan(touches, event);
    isDragging_ = false;
    if (touches.empty()) return;
    const auto& touch = touches.front();
    if (touch->tapCount == 2 && bbsDraggableButtonTapDoubleTapBlock) {
        singleTapBeenCanceled_ = true;
        bbsDraggableButtonTapDoubleTapBlock(self<BBSDraggableButton>());
    } else if (touch->tapCount != 2) {
        singleTapBeenCanceled_ = false;
    }
    beginLocation_ = touch->locationInView(self<BBSDraggableButton>());
}

void BBSDraggableButton::touchesMoved(const UITouchSet& touches, const Ref<UIEvent>& event) {
    UIButton::touchesMoved(touches, event);
    if (!bbsDraggable || touches.empty()) return;
    const CGPoint at = touches.front()->locationInView(self<BBSDraggableButton>());
    const CGFloat dx = at.x - beginLocation_.x, dy = at.y - beginLocation_.y;
    if (!isDragging_ && std::fabs(dx) < kDragThreshold && std::fabs(dy) < kDragThreshold) return;
    isDragging_ = true;
    CGPoint centre{center().x + dx, center().y + dy};
    if (auto container = superview()) {
        const CGSize outer = container->frame().size, own = frame().size;
        centre.x = std::clamp(centre.x, own.width / 2, std::max(own.width / 2, outer.width - own.width / 2));
        centre.y =
            std::clamp(centre.y, own.height / 2 + kTopBand, std::max(own.height / 2 + kTopBand, outer.height - own.height / 2));
    }
    setCenter(centre);
    if (bbsDraggableButtonDraggingBlock) bbsDraggableButtonDraggingBlock(self<BBSDraggableButton>());
}

void BBSDraggableButton::touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) {
    UIButton::touchesEnded(touches, event);
    auto me = self<BBSDraggableButton>();
    if (isDragging_) {
        if (bbsDraggableButtonDragDoneBlock) bbsDraggableButtonDragDoneBlock(me);
        singleTapBeenCanceled_ = true;
        if (bbsAutoDocking) {
            if (auto container = superview()) {
                const CGFloat width = container->frame().size.width, own = frame().size.width;
                const CGFloat x = center().x >= width / 2 ? width - own / 2 : own / 2;
                Weak<BBSDraggableButton> weak = me;
                UIView::animateWithDuration(
                    0.2,
                    [weak, x] {
                        auto b = weak.lock();
                        if (!b) return;
                        b->setCenter({x, b->center().y});
                        if (b->bbsDraggableButtonAutoDockingBlock) b->bbsDraggableButtonAutoDockingBlock(b);
                    },
                    [weak](bool) {
                        auto b = weak.lock();
                        if (b && b->bbsDraggableButtonAutoDockingDoneBlock) b->bbsDraggableButtonAutoDockingDoneBlock(b);
                    });
            }
        }
    }
    isDragging_ = false;
}

void BBSDraggableButton::touchesCancelled(const UITouchSet& touches, const Ref<UIEvent>& event) {
    isDragging_ = false;
    UIButton::touchesCancelled(touches, event);
}

void BBSDraggableButton::bbsDraggableButtonRemoveAllFromView(const Ref<UIView>& view) {
    if (!view) return;
    for (const auto& sub : std::vector<Ref<UIView>>(view->subviews()))
        if (std::dynamic_pointer_cast<BBSDraggableButton>(sub)) sub->removeFromSuperview();
}

void BBSDraggableButton::bbsDraggableButtonRemoveAllFromKeyWindow() {
    bbsDraggableButtonRemoveAllFromView(UIApplication::sharedApplication()->keyWindow());
}
