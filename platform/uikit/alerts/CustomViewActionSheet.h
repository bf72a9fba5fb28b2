#pragma once
// An action sheet whose content is a view of the caller's: shown from a view, it dims that
// view and slides the content up to its bottom edge. A tap on the dimmed area outside the
// content dismisses it with button index -1; touches on the content stay the content's. The
// dismissal handler hears the index once, when the sheet is dismissed.

#include <functional>

#include "platform/uikit/events/UIGestureRecognizer.h"
#include "platform/uikit/views/UIView.h"

class CustomViewActionSheet : public UIView, public UIGestureRecognizerDelegate {
public:
    static constexpr double kAnimationDuration = 0.25;
    explicit CustomViewActionSheet(Ref<UIView> customView) : customView_(std::move(customView)) {}
    void didInit() override;

    const Ref<UIView>& customView() const { return customView_; }
    std::function<void(long buttonIndex)> didDismissHandler;
    bool isVisible() const { return visible_; }

    // Covers the view's bounds; the content keeps its height and takes the view's width.
    void showInView(const Ref<UIView>& view, bool animated);
    // Nothing when not shown. Animated, the sheet fades before it leaves its view.
    void dismissWithClickedButtonIndex(long buttonIndex, bool animated);

    bool gestureRecognizer_shouldReceiveTouch(const Ref<UIGestureRecognizer>& recognizer, const Ref<UITouch>& touch) override;

private:
    void dimmedAreaTapped();
    Ref<UIView> customView_;
    bool visible_ = false;
};
