#pragma once
// A 60-pt band of the second pull-to-refresh mechanism: above the content it refreshes (the
// mascot picture grows while the user pulls, the mascot GIF plays while loading), below it it
// loads more (a centred text and a spinner). Its role follows from the handler installed.

#include <functional>
#include <string>

#include "platform/uikit/controls/UIActivityIndicatorView.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UIScrollView.h"

class GIFImageView;
class NSTimer;

typedef enum {
    QFPullStateIdle = 1,
    QFPullStatePulling = 2,
    QFPullStateTriggered = 3,
    QFPullStateScrolling = 4,
    QFPullStateLoading = 5,
    QFPullStateLoadingProgrammatic = 6,
} QFPullState;

typedef enum {
    QFLoadMoreViewStateMore = 0,
    QFLoadMoreViewStateLastPage = 1,
} QFLoadMoreViewState;

class QFPullToRefreshView : public UIView {
public:
    static constexpr CGFloat kBandHeight = 60;

    explicit QFPullToRefreshView(const Ref<UIScrollView>& scrollView);
    ~QFPullToRefreshView() override;

    long state() const { return state_; }
    bool isRefreshRole() const { return pullToRefreshHandler != nullptr; }
    UIEdgeInsets savedInset() const { return savedInset_; }

    std::function<void()> pullToRefreshHandler;
    std::function<void()> pullToLoadMoreHandler;
    Ref<UILabel> label;
    std::string pullingText, releaseText, loadingText, loadedText;
    bool pullToRefreshEnalbe = true;
    bool pullToLoadMoreEnalbe = true;
    long scrollOrientationType = 0;
    long pullToLoadMoreViewState() const { return loadMoreViewState_; }
    bool isObservingScrollView() const { return observing_; }
    const Ref<UIView>& backgroundView() const { return backgroundView_; }
    const Ref<UIImageView>& pictureView() const { return picture_; }
    const Ref<GIFImageView>& gifView() const { return gif_; }
    const Ref<UIActivityIndicatorView>& indicator() const { return indicator_; }

    void setPullToRefreshHandler(std::function<void()> handler);
    void setPullToLoadMoreHandler(std::function<void()> handler);
    // Loads by code, only from the idle state.
    void pullToRefresh();
    void pullToLoadMore();
    void refreshFinished();
    void setPullToLoadMoreViewState(long state);
    void setBackgroundColor(const Ref<UIColor>& color) override;
    void startObservingScrollView();
    void stopObservingScrollView();
    void scrollViewDidScroll(CGPoint contentOffset);
    // The saved inset plus each open band's 60 pt.
    UIEdgeInsets scrollViewContentInset() const;
    void setScrollViewContentInset(UIEdgeInsets inset);
    void setState(long state);
    void layoutSubviews() override;
    void layoutSubviewsToMaxFraction();
    void willMoveToSuperview(const Ref<UIView>& newSuperview) override;

private:
    void layoutBand();
    void pullAfterProgrammaticScroll();
    Weak<UIScrollView> scrollView_;
    long state_ = 0;
    long loadMoreViewState_ = QFLoadMoreViewStateMore;
    UIEdgeInsets savedInset_;
    bool observing_ = false;
    Ref<UIColor> bandColor_;
    Ref<UIView> backgroundView_;
    Ref<UIImageView> picture_;
    Ref<GIFImageView> gif_;
    Ref<UIActivityIndicatorView> indicator_;
    Ref<NSTimer> relayoutTimer_;
};
