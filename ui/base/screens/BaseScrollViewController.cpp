/*
 * Puts a scroll view in the screen and keeps its top insets in step with the own bar. Appearance,
 * layout and a change of the bar's hidden state all lead to adjustScrollViewInset, where
 * hasAutoAdjustsInsets ensures the bar's height is added or removed once per change.
 */
#include "ui/base/screens/BaseScrollViewController.h"

#include "platform/uikit/views/UIView+HiddenObserving.h"

BaseScrollViewController::~BaseScrollViewController() {
    if (observedBar_) UIView_HiddenObserving::removeHiddenObservers(observedBar_.get(), this);
}

void BaseScrollViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    scrollView_ = make<UIScrollView>(view()->bounds());
    // A subclass's own scroll view that does not exist yet gets nothing here.
    if (auto scroll = scrollView()) {
        scroll->setBackgroundColor(UIColor::clearColor());
        scroll->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
        view()->addSubview(scroll);
        scroll->setDelegate(Weak<UIScrollViewDelegate>(self<BaseScrollViewController>()));
    }
    // Kept apart from customNavBar so that the destructor takes the observer off the very bar it
    // was put on.
    if ((observedBar_ = customNavBar)) {
        Weak<BaseScrollViewController> weak = self<BaseScrollViewController>();
        UIView_HiddenObserving::observeHidden(observedBar_, self(), [weak](bool) {
            if (auto me = weak.lock()) me->adjustScrollViewInset();
        });
    }
}

void BaseScrollViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    adjustScrollViewInset();
}

void BaseScrollViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    adjustScrollViewInset();
}

void BaseScrollViewController::adjustScrollViewInset() {
    auto scroll = scrollView();
    // A table or grid screen has no scroll view until its own viewDidLoad makes it. The flag stays
    // as it is, so a later call still does the work.
    if (!scroll) return;
    // Without an own bar (no navigation controller) there is no height to add.
    const bool barHidden = customNavBar && customNavBar->isHidden();
    const CGFloat barHeight = customNavBar ? customNavBar->frame().size.height : 0;
    auto inset = scroll->contentInset();
    auto indicators = scroll->scrollIndicatorInsets();
    auto offset = scroll->contentOffset();
    if (barHidden && hasAutoAdjustsInsets) {
        inset.top -= barHeight;
        indicators.top -= barHeight;
        offset.y += inset.top;
        hasAutoAdjustsInsets = false;
    } else if (!barHidden && !hasAutoAdjustsInsets) {
        inset.top += barHeight;
        indicators.top += barHeight;
        // With a bar 44 high, no inset and offset 0, the top inset becomes 44 and the offset -44,
        // so the content starts just below the bar.
        offset.y -= inset.top;
        hasAutoAdjustsInsets = true;
    } else {
        // The insets already match the bar. Going on would move the user's scroll position at each
        // layout pass.
        return;
    }
    scroll->setContentInset(inset);
    scroll->setScrollIndicatorInsets(indicators);
    scroll->setContentOffset(offset);
}
