/*
 * Wraps an item strip in a fixed style and turns its selection closure into a control event. Setup
 * configures the strip first, then lays the fades over it and watches its content offset. Each
 * offset change leads to contentOffsetChanged, which sets the opacity of the two fades from the
 * distance to either end. The owner supplies the titles through the strip after setup, because the
 * strip reads most of the style when it builds its items.
 */
#include "ui/widgets/scrolling/VXSegmentStyle3ScrollView.h"

#include "platform/uikit/drawing/CAGradientLayer.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "ui/widgets/categories/UIView+Borders.h"

namespace {
constexpr CGFloat kTitleSize = 15;
constexpr CGFloat kFadeRange = 60;

Ref<UIView> fadeView(CGRect frame, bool opaqueOnLeft) {
    auto view = make<UIView>(frame);
    // The fades lie over the strip, so touches have to pass through them to the items below.
    view->userInteractionEnabled = false;
    auto gradient = CAGradientLayer::layer();
    gradient->setFrame(view->bounds());
    // The clear end is white with zero alpha, so the blend stays white all the way and does not
    // turn grey.
    auto solid = UIColor::whiteColor(), clear = UIColor::whiteColor()->colorWithAlphaComponent(0);
    gradient->colors = opaqueOnLeft ? std::vector<CGColorRef>{solid, clear} : std::vector<CGColorRef>{clear, solid};
    // Equal heights for both points make the gradient run straight from left to right.
    gradient->startPoint = {0, 0.5};
    gradient->endPoint = {1, 0.5};
    view->layer()->addSublayer(gradient);
    return view;
}
}  // namespace

VXSegmentStyle3ScrollView::VXSegmentStyle3ScrollView(CGRect frame) : UIControl(frame) {}

VXSegmentStyle3ScrollView::~VXSegmentStyle3ScrollView() {
    // The strip is handed out by reference and may outlive the bar, so the bar takes its observer
    // off. The check avoids making a strip just for this.
    if (scrollView_) scrollView_->contentOffsetKVO.removeObservers(this);
}

void VXSegmentStyle3ScrollView::didInit() {
    UIControl::didInit();
    setUpView();
}

Ref<VXMulItemsScrollView> VXSegmentStyle3ScrollView::scrollView() {
    if (!scrollView_) scrollView_ = make<VXMulItemsScrollView>(bounds());
    return scrollView_;
}

Ref<UIView> VXSegmentStyle3ScrollView::leftGradientView() {
    if (!leftGradientView_) leftGradientView_ = fadeView(CGRect{0, 0, kFadeWidth, kFadeWidth}, true);
    return leftGradientView_;
}

Ref<UIView> VXSegmentStyle3ScrollView::rightGradientView() {
    if (!rightGradientView_)
        rightGradientView_ = fadeView(CGRect{bounds().size.width - kFadeWidth, 0, kFadeWidth, kFadeWidth}, false);
    return rightGradientView_;
}

void VXSegmentStyle3ScrollView::setUpView() {
    auto strip = scrollView();
    addSubview(strip);
    strip->showsHorizontalScrollIndicator = false;
    strip->setBackgroundColor(UIColor::whiteColor());
    strip->spaceOffset = 9;
    strip->itemInOffset = 18;
    strip->edgeInsets = UIEdgeInsets{5, 10, 5, 10};
    strip->normalTitleColor = UIColor_VXCommon::vx_grey_600();
    strip->selectedTitleColor = UIColor::whiteColor();
    strip->highLightNormalTitleColor = UIColor_VXCommon::vx_orange_600();
    strip->font = UIFont::systemFontOfSize(kTitleSize);

    const CGFloat pill = kTitleSize + 8;
    // The height is 15 + 8 = 23 and is the part that lasts: the strip sets the position and width
    // at each selection and keeps the mark's height.
    strip->markView()->setFrame(CGRect{0, 0, 0, pill});
    strip->markViewContentMode = UIViewContentModeCenter;
    strip->scrollContentMode = UIViewContentModeCenter;
    strip->timeInterval = 0.25;

    // The bar owns the strip and the strip keeps these closures, so a strong reference to the bar
    // would keep both alive for good.
    auto weak = weakSelf<VXSegmentStyle3ScrollView>();
    strip->itemSelectedActionBlock = [weak](unsigned long) {
        if (auto me = weak.lock()) me->sendActionsForControlEvents(UIControlEventValueChanged);
    };

    auto divider = make<UIView>(CGRect{0, 0, 1 / UIScreen::mainScreen()->scale(), kTitleSize});
    divider->setBackgroundColor(UIColor_VXCommon::vx_grey_300());
    strip->divideLineView = divider;

    // Caps of 11.5 points at the left and right keep their shape while the middle stretches to the
    // width of the selected item.
    strip->markView()->setImage(UIImage_utils::imageWithColor(UIColor_VXCommon::vx_orange_600(), pill / 2)
                                    ->resizableImageWithCapInsets(UIEdgeInsets{0, pill / 2, 0, pill / 2}));

    // Added after the strip so that the fades lie on top of it.
    addSubview(rightGradientView());
    addSubview(leftGradientView());
    UIView_Borders::addBottomBorderWithHeight(self<UIView>(), 1 / UIScreen::mainScreen()->scale(),
                                              UIColor_VXCommon::vx_grey_200());

    strip->contentOffsetKVO.observe(self<NSObject>(), [weak](const CGPoint&, const CGPoint& offset) {
        if (auto me = weak.lock()) me->contentOffsetChanged(offset);
    });
    // The fades start from the offset the strip rests at: at its left end nothing lies to the
    // left, and an opaque left fade would whiten the first item's pill until the first scroll.
    contentOffsetChanged(strip->contentOffset());
}

void VXSegmentStyle3ScrollView::contentOffsetChanged(CGPoint offset) {
    const CGFloat x = offset.x;
    const CGFloat C = scrollView_->contentSize().width, W = scrollView_->frame().size.width;
    // An offset of 10 gives 10 / 40 = 0.25, and full strength is reached at 40. Past 60 the alpha
    // is left as it is.
    if (x >= 0 && x <= kFadeRange) leftGradientView()->setAlpha(x / kFadeWidth);
    // C - x - W is the content still hidden on the right. With C = 600, W = 320 and x = 260 it is
    // 20, which gives an alpha of 0.5.
    if (C - x <= W + kFadeRange && x < C - W) rightGradientView()->setAlpha((C - x - W) / kFadeWidth);
}
