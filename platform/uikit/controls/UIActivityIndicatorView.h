/*
 * Ties a spinner's visibility to an animating flag: starting sets the flag and shows the view,
 * stopping clears it and hides the view only while hidesWhenStopped is true. The style chosen at
 * construction fixes the initial square frame, 37 points a side for the large style and 20 for the
 * others.
 */
#pragma once
// A spinner: animating or not; hidden when stopped unless told otherwise.

#include "platform/uikit/views/UIView.h"

typedef enum {
    UIActivityIndicatorViewStyleWhiteLarge = 0,
    UIActivityIndicatorViewStyleWhite = 1,
    UIActivityIndicatorViewStyleGray = 2,
} UIActivityIndicatorViewStyle;

class UIActivityIndicatorView : public UIView {
public:
    explicit UIActivityIndicatorView(UIActivityIndicatorViewStyle style = UIActivityIndicatorViewStyleWhite)
        : UIView(CGRectMake(0, 0, style == UIActivityIndicatorViewStyleWhiteLarge ? 37 : 20,
                            style == UIActivityIndicatorViewStyleWhiteLarge ? 37 : 20)),
          activityIndicatorViewStyle(style) {
        // A new spinner is not animating and hidesWhenStopped starts out true, so it begins hidden
        // until startAnimating.
        UIView::setHidden(true);
    }
    UIActivityIndicatorViewStyle activityIndicatorViewStyle;
    Ref<UIColor> color;
    bool hidesWhenStopped = true;
    void startAnimating() {
        animating_ = true;
        setHidden(false);
    }
    void stopAnimating() {
        animating_ = false;
        if (hidesWhenStopped) setHidden(true);
    }
    bool isAnimating() const { return animating_; }

private:
    bool animating_ = false;
};
