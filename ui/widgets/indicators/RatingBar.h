#pragma once
// A tappable bar of five stars: grey stars below, orange ones above, shown as far as the lit
// count. A tap lights the stars up to the tapped one and tells the delegate.

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/events/UIPanGestureRecognizer.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/views/UIView.h"

class RatingBar;

class RatingBarDelegate {
public:
    virtual ~RatingBarDelegate() = default;
    virtual void gotoCommentViewWith(const Ref<RatingBar>& bar) = 0;
};

class RatingBar : public UIView {
public:
    explicit RatingBar(CGRect frame = CGRectZero);
    void didInit() override;

    long starNumber() const { return starNumber_; }
    // Lights n stars without telling the delegate.
    void setStarNumber(long n);
    const Ref<UIColor>& viewColor() const { return viewColor_; }
    void setViewColor(const Ref<UIColor>& color);
    bool enable = false;
    Weak<RatingBarDelegate> delegate;
    Ref<UIView> bottomView;
    Ref<UIView> topView;
    double starWidth = 0;
    // Kept for callers; the bar does not use them.
    long starLengh = 0;
    long distance = 0;

    void tap(const Ref<UITapGestureRecognizer>& recognizer);
    // The same mapping for a drag; the bar attaches no recogniser to it itself.
    void pan(const Ref<UIPanGestureRecognizer>& recognizer);

    // The mappings at an x in the bar (what tap: and pan: do at the touch).
    void tapAtX(CGFloat x);
    void panAtX(CGFloat x);

private:
    // The top view as wide as n stars, the bar's height.
    void showLit(long n);
    long starNumber_ = 0;
    Ref<UIColor> viewColor_;
};
