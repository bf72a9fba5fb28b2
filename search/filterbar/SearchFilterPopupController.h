#pragma once
// The pop-up a filter bar opens its choices in: a panel holding a content controller that slides
// across the bar's edge over a dimming mask laid into the host view. A mask tap closes it; the
// delegate may refuse a closing.

#include "platform/uikit/events/UIGestureRecognizer.h"
#include "platform/uikit/controllers/UIViewController.h"

class SearchFilterPopupController;

enum SearchFilterPopupDirection : unsigned long {
    SearchFilterPopupDirectionDown = 0,
    SearchFilterPopupDirectionUp = 1,
};

class SearchFilterPopupControllerDelegate {
public:
    virtual ~SearchFilterPopupControllerDelegate() = default;
    virtual void popupController_willPresentinView(const Ref<SearchFilterPopupController>& popup, const Ref<UIView>& view) {
        (void)popup, (void)view;
    }
    virtual bool popupControllerShouldDismissPopover(const Ref<SearchFilterPopupController>& popup) {
        (void)popup;
        return true;
    }
    virtual void popupControllerDidDismissPopover(const Ref<SearchFilterPopupController>& popup) { (void)popup; }
};

// The pop-up showing a controller, while it is open; nothing otherwise.
namespace UIViewController_popupController {
Ref<SearchFilterPopupController> popupController(const Ref<UIViewController>& controller);
}

class SearchFilterPopupController : public NSObject {
public:
    static constexpr double kAnimationTime = 0.25;

    explicit SearchFilterPopupController(const Ref<UIViewController>& content);
    void didInit() override;
    ~SearchFilterPopupController() override;

    Weak<SearchFilterPopupControllerDelegate> delegate;
    Ref<UIViewController> contentViewController;
    CGSize popupContentSize;
    unsigned long direction = SearchFilterPopupDirectionDown;
    bool isPresentingOrDismissing = false;
    Ref<UIView> maskView, popupView;
    CGPoint fromPoint{};
    bool isVisible() const { return visible_; }

    // Always animated; ignored while open.
    void presentInView(const Ref<UIView>& view, CGPoint point, bool animated);
    // Ignored while closed or when the delegate refuses.
    void dismissPopupAnimated(bool animated);
    void maskViewTapped(const Ref<UIGestureRecognizer>& recognizer);

private:
    void removeViews();
    bool visible_ = false;
    // Counts openings, so the end of a closing animation leaves the views of a later opening alone.
    unsigned long openings_ = 0;
};
