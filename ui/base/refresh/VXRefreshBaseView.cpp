#include "ui/base/refresh/VXRefreshBaseView.h"

#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIWindow.h"
#include "ui/base/detail/GIFImageView.h"

namespace {
constexpr const char* kArrowImageName = "ic_mascot_dropdown.png";
constexpr const char* kGifImageName = "ic_mascot_refresh.gif";
constexpr double kEndRefreshingDelay = 0.3;
}  // namespace

VXRefreshBaseView::VXRefreshBaseView(CGRect frame) : UIView(CGRect{frame.origin, {frame.size.width, kViewHeight}}) {}

VXRefreshBaseView::~VXRefreshBaseView() {
    if (auto sv = scrollView_.lock()) {
        sv->contentOffsetKVO.removeObservers(this);
        sv->contentSizeKVO.removeObservers(this);
    }
}

void VXRefreshBaseView::didInit() {
    UIView::didInit();
    autoresizingMask = UIViewAutoresizingFlexibleWidth;
    setBackgroundColor(UIColor::clearColor());
    setState(VXRefreshStateIdle);
}

Ref<UILabel> VXRefreshBaseView::statusLabel() {
    if (auto label = statusLabel_.lock()) return label;
    auto label = make<UILabel>();
    label->setFont(UIFont::boldSystemFontOfSize(13));
    label->textColor = UIColor::colorWithRed(150 / 255.0, 150 / 255.0, 150 / 255.0, 1);
    label->setBackgroundColor(UIColor::clearColor());
    label->textAlignment = NSTextAlignmentCenter;
    label->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    addSubview(label);
    statusLabel_ = label;
    return label;
}

Ref<UIImageView> VXRefreshBaseView::arrowImage() {
    if (auto arrow = arrowImage_.lock()) return arrow;
    auto arrow = make<UIImageView>(UIImage::imageNamed(kArrowImageName));
    arrow->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin;
    addSubview(arrow);
    arrowImage_ = arrow;
    return arrow;
}

Ref<GIFImageView> VXRefreshBaseView::emojiGifImageView() {
    if (emojiGifImageView_) return emojiGifImageView_;
    emojiGifImageView_ = make<GIFImageView>(GIFImageView::gifImageNamed(kGifImageName));
    emojiGifImageView_->setBounds(arrowImage()->bounds());
    emojiGifImageView_->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin;
    return emojiGifImageView_;
}

void VXRefreshBaseView::setPullToRefreshText(const std::string& text) {
    pullToRefreshText_ = text;
    settingLabelText();
}
void VXRefreshBaseView::setReleaseToRefreshText(const std::string& text) {
    releaseToRefreshText_ = text;
    settingLabelText();
}
void VXRefreshBaseView::setRefreshingText(const std::string& text) {
    refreshingText_ = text;
    settingLabelText();
}

void VXRefreshBaseView::settingLabelText() {
    switch (state_) {
        case VXRefreshStateReleaseToRefresh: statusLabel()->setText(releaseToRefreshText_); break;
        case VXRefreshStateIdle: statusLabel()->setText(pullToRefreshText_); break;
        case VXRefreshStateRefreshing: statusLabel()->setText(refreshingText_); break;
        default: break;
    }
}

void VXRefreshBaseView::setState(int32_t state) {
    if (state == state_) return;
    if (state == VXRefreshStateRefreshing) {
        addSubview(emojiGifImageView());
        arrowImage()->setHidden(true);
        auto me = self<VXRefreshBaseView>();
        if (auto target = beginRefreshingTaget.lock(); target && beginRefreshingAction) beginRefreshingAction(*target, me);
        if (beginRefreshingCallback) beginRefreshingCallback();
    } else if (state == VXRefreshStateIdle) {
        arrowImage()->setHidden(false);
        if (emojiGifImageView_) emojiGifImageView_->removeFromSuperview();
    }
    state_ = state;
    settingLabelText();
}

void VXRefreshBaseView::beginRefreshing() {
    if (window()) {
        setState(VXRefreshStateRefreshing);
    } else {
        state_ = VXRefreshStatePending;
        setNeedsDisplay();
    }
}

void VXRefreshBaseView::endRefreshing() {
    auto me = self<VXRefreshBaseView>();
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(kEndRefreshingDelay * NSEC_PER_SEC)), dispatch_get_main_queue(),
                   [me] { me->setState(VXRefreshStateIdle); });
}

void VXRefreshBaseView::layoutSubviews() {
    UIView::layoutSubviews();
    CGSize size = bounds().size;
    CGPoint center{size.width / 2 - 40, size.height / 2};
    arrowImage()->setCenter(center);
    emojiGifImageView()->setCenter(center);
}

void VXRefreshBaseView::willMoveToSuperview(const Ref<UIView>& newSuperview) {
    UIView::willMoveToSuperview(newSuperview);
    if (auto old = scrollView_.lock()) old->contentOffsetKVO.removeObservers(this);
    auto sv = std::dynamic_pointer_cast<UIScrollView>(newSuperview);
    if (!sv) {
        scrollView_.reset();
        return;
    }
    Weak<VXRefreshBaseView> weak = self<VXRefreshBaseView>();
    sv->contentOffsetKVO.observe(self(), [weak](const CGPoint&, const CGPoint&) {
        if (auto me = weak.lock(); me && me->reactsToScrollView()) me->scrollViewContentOffsetDidChange();
    });
    CGRect f = frame();
    f.size.width = sv->bounds().size.width;
    f.origin.x = 0;
    setFrame(f);
    scrollView_ = sv;
    scrollViewOriginalInset = sv->contentInset();
}

bool VXRefreshBaseView::reactsToScrollView() const { return userInteractionEnabled && alpha() > 0.01 && !isHidden(); }

// A refresh asked for off screen starts at the first draw; the platform draws a view that
// needs display once it is in a window.
void VXRefreshBaseView::didMoveToWindow() {
    UIView::didMoveToWindow();
    if (!window() || !needsDisplay()) return;
    Weak<VXRefreshBaseView> weak = self<VXRefreshBaseView>();
    NSRunLoop::mainRunLoop()->perform([weak] {
        if (auto me = weak.lock(); me && me->window()) me->displayIfNeeded();
    });
}

void VXRefreshBaseView::drawRect(CGRect rect) {
    UIView::drawRect(rect);
    if (state_ == VXRefreshStatePending) setState(VXRefreshStateRefreshing);
}
