#pragma once
// The common part of the pull-down header and the load-more footer: a 64-pt band that
// watches its scroll view's content offset, shows a status text, the mascot picture or the
// mascot GIF, and tells a target and a callback when refreshing starts.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "ui/base/refresh/VXRefreshConst.h"

class GIFImageView;

class VXRefreshBaseView : public UIView {
public:
    static constexpr CGFloat kViewHeight = 64;

    explicit VXRefreshBaseView(CGRect frame = CGRectZero);
    ~VXRefreshBaseView() override;

    // Made on first access and added as subviews (the GIF view is added only while refreshing).
    Ref<UILabel> statusLabel();
    Ref<UIImageView> arrowImage();
    Ref<GIFImageView> emojiGifImageView();

    Ref<UIScrollView> scrollView() const { return scrollView_.lock(); }
    UIEdgeInsets scrollViewOriginalInset;

    // The target and action told when refreshing starts; a target of another class than the
    // action's is not told.
    template <class T> void setBeginRefreshingTarget(const Ref<T>& target, void (T::*action)()) {
        beginRefreshingTaget = target;
        beginRefreshingAction = [action](NSObject& object, const Ref<VXRefreshBaseView>&) {
            if (auto t = dynamic_cast<T*>(&object)) (t->*action)();
        };
    }
    template <class T> void setBeginRefreshingTarget(const Ref<T>& target, void (T::*action)(const Ref<VXRefreshBaseView>&)) {
        beginRefreshingTaget = target;
        beginRefreshingAction = [action](NSObject& object, const Ref<VXRefreshBaseView>& view) {
            if (auto t = dynamic_cast<T*>(&object)) (t->*action)(view);
        };
    }
    Weak<NSObject> beginRefreshingTaget;
    std::function<void(NSObject& target, const Ref<VXRefreshBaseView>& view)> beginRefreshingAction;
    std::function<void()> beginRefreshingCallback;

    const std::string& pullToRefreshText() const { return pullToRefreshText_; }
    void setPullToRefreshText(const std::string& text);
    const std::string& releaseToRefreshText() const { return releaseToRefreshText_; }
    void setReleaseToRefreshText(const std::string& text);
    const std::string& refreshingText() const { return refreshingText_; }
    void setRefreshingText(const std::string& text);

    int32_t state() const { return state_; }
    virtual void setState(int32_t state);
    bool isRefreshing() const { return state_ == VXRefreshStateRefreshing; }

    // In a window: refreshing now; off screen: pending until the view is next drawn.
    void beginRefreshing();
    // Back to idle 0.3 s later; the view is kept until then.
    void endRefreshing();
    void settingLabelText();

    void layoutSubviews() override;
    void willMoveToSuperview(const Ref<UIView>& newSuperview) override;
    void didMoveToWindow() override;
    void drawRect(CGRect rect) override;
    void didInit() override;

protected:
    // Whether a change reported by the scroll view is looked at (shown and taking input).
    bool reactsToScrollView() const;
    virtual void scrollViewContentOffsetDidChange() {}

    Weak<UIScrollView> scrollView_;
    int32_t state_ = 0;

private:
    void applyLabelText();
    Weak<UILabel> statusLabel_;
    Weak<UIImageView> arrowImage_;
    Ref<GIFImageView> emojiGifImageView_;
    std::string pullToRefreshText_;
    std::string releaseToRefreshText_;
    std::string refreshingText_;
};
