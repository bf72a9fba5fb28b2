#include "ui/base/refresh/QFPullToRefreshView.h"

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/text/UIFont.h"
#include "ui/base/detail/GIFImageView.h"
#include "ui/base/detail/WidgetKit.h"
#include "ui/base/refresh/UIScrollView+QFPullRefresh.h"

using namespace UIScrollView_QFTableViewPrivate;

namespace {
constexpr double kInsetSeconds = 0.3;
constexpr double kProgrammaticDelay = 0.5;
constexpr double kRelayoutInterval = 0.001;

struct Texts {
    const char *pulling, *release, *loading, *idle;
};
constexpr Texts kRefreshTexts{"下拉即可刷新...", "释放即可刷新...", "正在加载数据...", " "};
constexpr Texts kMoreTexts{"上拉加载更多...", "松手可查看更多...", "正在加载数据...", " "};
constexpr Texts kLastPageTexts{"已到末页", "已到末页", "已到末页", " "};
}  // namespace

QFPullToRefreshView::QFPullToRefreshView(const Ref<UIScrollView>& scrollView)
    : UIView(CGRect{0, -30, scrollView ? scrollView->bounds().size.width : 0, kBandHeight}),
      scrollView_(scrollView),
      savedInset_(scrollView ? scrollView->contentInset() : UIEdgeInsets{}) {
    autoresizingMask = UIViewAutoresizingFlexibleWidth;
    bandColor_ = UIColor::clearColor();
}

QFPullToRefreshView::~QFPullToRefreshView() {
    if (relayoutTimer_) relayoutTimer_->invalidate();
    if (auto sv = scrollView_.lock()) {
        sv->contentOffsetKVO.removeObservers(this);
        sv->frameKVO.removeObservers(this);
        sv->contentInsetKVO.removeObservers(this);
    }
}

void QFPullToRefreshView::setBackgroundColor(const Ref<UIColor>& color) {
    bandColor_ = color;
    if (backgroundView_) backgroundView_->setBackgroundColor(color);
}

static void applyTexts(QFPullToRefreshView& v, const Texts& t) {
    v.pullingText = t.pulling;
    v.releaseText = t.release;
    v.loadingText = t.loading;
    v.loadedText = t.idle;
}

void QFPullToRefreshView::setPullToRefreshHandler(std::function<void()> handler) {
    auto sv = scrollView_.lock();
    if (!sv) return;
    pullToRefreshHandler = std::move(handler);
    scrollOrientationType = 0;
    applyTexts(*this, kRefreshTexts);
    sv->addSubview(self<UIView>());
    sv->sendSubviewToBack(self<UIView>());
    backgroundView_ = make<UIView>(CGRect{0, 0, sv->bounds().size.width, bounds().size.height});
    backgroundView_->layer()->setAnchorPoint({0.5, 1});
    backgroundView_->setBackgroundColor(bandColor_);
    UIView::addSubview(backgroundView_);
    CGFloat w = bounds().size.width, h = bounds().size.height;
    label = make<UILabel>(CGRect{w / 2, 0, w / 2, h});
    label->setFont(UIFont::systemFontOfSize(14));
    label->textAlignment = NSTextAlignmentLeft;
    label->textColor = UIColor::darkGrayColor();
    label->setBackgroundColor(UIColor::clearColor());
    backgroundView_->addSubview(label);
    auto image = UIImage::imageNamed("ic_mascot_dropdown.png");
    CGSize s = image->size();
    picture_ = make<UIImageView>(image);
    picture_->setFrame({w / 2 - s.width - 19, (h - s.height) / 2, s.width, s.height});
    picture_->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin;
    picture_->setHidden(true);
    backgroundView_->addSubview(picture_);
    gif_ = make<GIFImageView>(picture_->frame());
    gif_->setImage(GIFImageView::gifImageNamed("ic_mascot_refresh.gif"));
    gif_->autoresizingMask = picture_->autoresizingMask;
    setState(QFPullStateIdle);
}

void QFPullToRefreshView::setPullToLoadMoreHandler(std::function<void()> handler) {
    auto sv = scrollView_.lock();
    if (!sv) return;
    pullToLoadMoreHandler = std::move(handler);
    scrollOrientationType = 0;
    setPullToLoadMoreViewState(QFLoadMoreViewStateMore);
    sv->addSubview(self<UIView>());
    backgroundView_ = make<UIView>(CGRect{0, 0, sv->bounds().size.width, bounds().size.height});
    backgroundView_->layer()->setAnchorPoint({0.5, 1});
    backgroundView_->setBackgroundColor(bandColor_);
    UIView::addSubview(backgroundView_);
    label = make<UILabel>(CGRect{0, 0, sv->frame().size.width, bounds().size.height});
    label->setFont(UIFont::boldSystemFontOfSize(14));
    label->textAlignment = NSTextAlignmentCenter;
    label->textColor = UIColor::darkGrayColor();
    label->setBackgroundColor(UIColor::clearColor());
    label->setText(loadedText);
    backgroundView_->addSubview(label);
    indicator_ = make<UIActivityIndicatorView>(UIActivityIndicatorViewStyleGray);
    backgroundView_->addSubview(indicator_);
    setState(QFPullStateIdle);
}

void QFPullToRefreshView::setPullToLoadMoreViewState(long state) {
    if (state == QFLoadMoreViewStateMore) {
        applyTexts(*this, kMoreTexts);
        pullToLoadMoreEnalbe = true;
    } else if (state == QFLoadMoreViewStateLastPage) {
        applyTexts(*this, kLastPageTexts);
        pullToLoadMoreEnalbe = false;
    } else {
        return;
    }
    loadMoreViewState_ = state;
}

void QFPullToRefreshView::willMoveToSuperview(const Ref<UIView>& newSuperview) {
    UIView::willMoveToSuperview(newSuperview);
    if (newSuperview && newSuperview == scrollView_.lock()) startObservingScrollView();
    else if (!newSuperview) stopObservingScrollView();
}

void QFPullToRefreshView::startObservingScrollView() {
    auto sv = scrollView_.lock();
    if (observing_ || !sv) return;
    observing_ = true;
    Weak<QFPullToRefreshView> weak = self<QFPullToRefreshView>();
    sv->contentOffsetKVO.observe(self(), [weak](const CGPoint&, const CGPoint& offset) {
        if (auto me = weak.lock()) me->scrollViewDidScroll(offset);
    });
    sv->frameKVO.observe(self(), [weak](const CGRect&, const CGRect&) {
        if (auto me = weak.lock()) me->layoutIfNeeded();
    });
    sv->contentInsetKVO.observe(self(), [weak](const UIEdgeInsets&, const UIEdgeInsets& inset) {
        auto me = weak.lock();
        auto s = me ? me->scrollView_.lock() : nullptr;
        // While a band is open the view's own inset changes leave the saved inset alone.
        if (s && !isPullToRefreshEnabled(s) && !isPullToLoadMoreEnabled(s)) me->savedInset_ = inset;
    });
}

void QFPullToRefreshView::stopObservingScrollView() {
    auto sv = scrollView_.lock();
    if (!observing_) return;
    observing_ = false;
    if (!sv) return;
    sv->contentOffsetKVO.removeObservers(this);
    sv->frameKVO.removeObservers(this);
    sv->contentInsetKVO.removeObservers(this);
}

UIEdgeInsets QFPullToRefreshView::scrollViewContentInset() const {
    UIEdgeInsets inset = savedInset_;
    auto sv = scrollView_.lock();
    if (!sv) return inset;
    if (isPullToRefreshEnabled(sv)) inset.top += kBandHeight;
    if (isPullToLoadMoreEnabled(sv)) inset.bottom += kBandHeight;
    return inset;
}

void QFPullToRefreshView::setScrollViewContentInset(UIEdgeInsets inset) {
    auto sv = scrollView_.lock();
    if (!sv) return;
    UIView::animateWithDuration(
        kInsetSeconds, 0, UIViewAnimationOptionAllowUserInteraction | UIViewAnimationOptionBeginFromCurrentState,
        [sv, inset] { sv->setContentInset(inset); }, nullptr);
}

void QFPullToRefreshView::layoutBand() {
    auto sv = scrollView_.lock();
    if (!backgroundView_ || !sv) return;
    CGFloat fw = sv->frame().size.width, h = bounds().size.height;
    if (isRefreshRole()) {
        backgroundView_->setFrame({0, -30, fw, h});
    } else {
        backgroundView_->setFrame({0, -60, fw, h});
        label->setFrame({0, 0, fw, h});
        if (indicator_) {
            CGFloat half = WidgetKit::stringSize(loadingText, label->font(), {1e6, 1e6}).width / 2;
            indicator_->setCenter({label->center().x - half - indicator_->bounds().size.width, label->center().y});
        }
    }
    backgroundView_->setBackgroundColor(bandColor_);
}

void QFPullToRefreshView::layoutSubviews() {
    UIView::layoutSubviews();
    layoutBand();
}

void QFPullToRefreshView::layoutSubviewsToMaxFraction() { layoutBand(); }

void QFPullToRefreshView::scrollViewDidScroll(CGPoint contentOffset) {
    auto sv = scrollView_.lock();
    if (!sv) return;
    CGFloat y = contentOffset.y, h = bounds().size.height;
    if (!isRefreshRole()) {
        CGFloat c = sv->contentSize().height;
        setFrame({0, c + h, sv->frame().size.width, h});
    }
    if (state_ == QFPullStatePulling) layoutBand();
    if (state_ == QFPullStateLoading) return;
    if (state_ == QFPullStateLoadingProgrammatic) {
        layoutBand();
        return;
    }
    bool dragging = sv->isDragging();
    if (isRefreshRole()) {
        CGFloat top = savedInset_.top, m = frame().origin.y;
        CGFloat threshold = 2 * m - top;
        if (!dragging && state_ == QFPullStateTriggered) {
            setState(QFPullStateLoading);
        } else if (dragging && threshold < y && y < -top) {
            picture_->setHidden(false);
            CGFloat scale = ((-top - y) * 0.4) / h + 0.6;
            picture_->setTransform(CGAffineTransformMakeScale(scale, scale));
            gif_->removeFromSuperview();
            setState(QFPullStatePulling);
        } else if (dragging && y < threshold && state_ == QFPullStatePulling) {
            picture_->setHidden(false);
            picture_->setTransform(CGAffineTransformIdentity);
            gif_->removeFromSuperview();
            setState(QFPullStateTriggered);
        } else if (state_ != QFPullStateIdle && y >= -top) {
            picture_->setHidden(true);
            gif_->removeFromSuperview();
            setState(QFPullStateIdle);
        }
    } else {
        CGFloat edge = sv->contentSize().height - sv->frame().size.height;
        if (!dragging && state_ == QFPullStateTriggered) setState(QFPullStateLoading);
        else if (dragging && edge < y && y < edge + h) setState(QFPullStatePulling);
        else if (dragging && y >= edge + h && state_ == QFPullStatePulling) setState(QFPullStateTriggered);
        else if (!(y > edge || state_ == QFPullStateIdle)) setState(QFPullStateIdle);
    }
}

void QFPullToRefreshView::setState(long state) {
    if (state == state_) return;
    state_ = state;
    auto sv = scrollView_.lock();
    if (!sv) return;
    bool refresh = isRefreshRole();
    switch (state) {
        case QFPullStateIdle:
            if (refresh) {
                if (gif_) gif_->removeFromSuperview();
                setIsPullToRefreshEnabled(sv, false);
            } else {
                setIsPullToLoadMoreEnabled(sv, false);
            }
            label->setText(loadedText);
            if (indicator_) indicator_->stopAnimating();
            setScrollViewContentInset(scrollViewContentInset());
            break;
        case QFPullStatePulling: label->setText(pullingText); break;
        case QFPullStateTriggered: label->setText(releaseText); break;
        case QFPullStateLoading:
        case QFPullStateLoadingProgrammatic:
            if (refresh) {
                label->setText(loadingText);
                if (pullToRefreshEnalbe) {
                    picture_->setHidden(true);
                    backgroundView_->addSubview(gif_);
                }
                setIsPullToRefreshEnabled(sv, true);
                setScrollViewContentInset(scrollViewContentInset());
                if (pullToRefreshEnalbe && pullToRefreshHandler) pullToRefreshHandler();
            } else {
                layoutBand();
                label->setText(loadingText);
                if (pullToLoadMoreEnalbe) indicator_->startAnimating();
                setIsPullToLoadMoreEnabled(sv, true);
                setScrollViewContentInset(scrollViewContentInset());
                if (pullToLoadMoreEnalbe && pullToLoadMoreHandler) pullToLoadMoreHandler();
            }
            break;
        default: break;
    }
}

void QFPullToRefreshView::pullToRefresh() {
    auto sv = scrollView_.lock();
    if (!sv || state_ != QFPullStateIdle || !isRefreshRole()) return;
    stopObservingScrollView();
    CGSize f = sv->frame().size;
    if (!isPullToLoadMoreEnabled(sv)) sv->scrollRectToVisible({0, 0, f.width, f.height}, true);
    setState(QFPullStateScrolling);
    sv->scrollEnabled = false;
    auto me = self<QFPullToRefreshView>();
    performSelector("pullAfterProgrammaticScroll", kProgrammaticDelay, [me] { me->pullAfterProgrammaticScroll(); });
}

void QFPullToRefreshView::pullToLoadMore() {
    auto sv = scrollView_.lock();
    if (!sv || state_ != QFPullStateIdle || isRefreshRole()) return;
    stopObservingScrollView();
    CGSize f = sv->frame().size;
    if (!isPullToRefreshEnabled(sv)) sv->scrollRectToVisible({0, sv->contentSize().height - f.height, f.width, f.height}, true);
    setState(QFPullStateScrolling);
    sv->scrollEnabled = false;
    auto me = self<QFPullToRefreshView>();
    performSelector("pullAfterProgrammaticScroll", kProgrammaticDelay, [me] { me->pullAfterProgrammaticScroll(); });
}

void QFPullToRefreshView::pullAfterProgrammaticScroll() {
    auto sv = scrollView_.lock();
    if (!sv) return;
    startObservingScrollView();
    sv->scrollEnabled = true;
    setState(QFPullStateLoadingProgrammatic);
    bool otherOpen = isRefreshRole() ? isPullToLoadMoreEnabled(sv) : isPullToRefreshEnabled(sv);
    if (otherOpen) return;
    if (relayoutTimer_) relayoutTimer_->invalidate();
    Weak<QFPullToRefreshView> weak = self<QFPullToRefreshView>();
    relayoutTimer_ = NSTimer::scheduledTimerWithTimeInterval(kRelayoutInterval, true, [weak](const Ref<NSTimer>&) {
        if (auto me = weak.lock()) me->layoutSubviewsToMaxFraction();
    });
    auto timer = relayoutTimer_;
    NSRunLoop::mainRunLoop()->addTimer(
        NSTimer::timerWithTimeInterval(kProgrammaticDelay, false, [timer](const Ref<NSTimer>&) { timer->invalidate(); }),
        NSDefaultRunLoopMode);
}

void QFPullToRefreshView::refreshFinished() {
    setState(QFPullStateIdle);
    auto sv = scrollView_.lock();
    if (!sv) return;
    // The fade is of the load-more view, whichever band ends.
    if (auto more = UIScrollView_QFPullRefresh::qf_pullToLoadMoreView(sv)) {
        UIView::animateWithDuration(
            kInsetSeconds, [more] { more->setAlpha(0); }, [more](bool) { more->setAlpha(1); });
    }
    Weak<UIScrollView> weak = sv;
    sv->performSelector("flashScrollIndicators", 0.35, [weak] {
        if (auto s = weak.lock()) s->flashScrollIndicators();
    });
}
