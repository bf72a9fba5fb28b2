#pragma once
// The forum's table: pushed up past its end while load-more is on, it shows a spinner 5 points
// below the last row, makes room for it in the bottom inset and asks for the next page, once
// per push. The pull-down header shows the forum's mascot.

#include <functional>

#include "platform/uikit/controls/UIActivityIndicatorView.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableView.h"

class BBSTableView : public UITableView {
public:
    BBSTableView(CGRect frame, UITableViewStyle style) : UITableView(frame, style) {}
    void didInit() override;

    bool scrollUpToLoadMoreEnabled = false;
    std::function<void()> scrollUpToLoadMoreCallback;
    bool loadedMoreForCurrentBouncing = false;
    Ref<UIActivityIndicatorView> loadingMoreView;

    bool isLoadingMore() const { return loadingMore_; }
    // YES shows the spinner and, on the next turn of the main queue, runs the callback; the same
    // value again, or YES while load-more is off, changes nothing.
    void setLoadingMore(bool loadingMore);
    // How far the list is pulled past its top (negative) or pushed past its end (positive).
    CGFloat bounceAmount() const;

private:
    bool loadingMore_ = false;
};

// The animated-image view of the refresh header.
class BBS_T : public UIImageView {
public:
    using UIImageView::UIImageView;
};

// The pull-down area: the mascot while pulling (0, 1), its animation while loading (2).
class BBS_BaseRefreshHeaderView : public UIView {
public:
    using UIView::UIView;
    Ref<UILabel> statusLabel();
    Ref<UIImageView> arrowImage();
    Ref<BBS_T> emojiGifImageView();
    unsigned long state() const { return state_; }
    void setState(unsigned long state);
    void settingLabelText();
    void layoutSubviews() override;

private:
    Ref<UILabel> statusLabel_;
    Ref<UIImageView> arrowImage_;
    Ref<BBS_T> emojiGifImageView_;
    unsigned long state_ = 0;
};
