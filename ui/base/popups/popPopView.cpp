#include "ui/base/popups/popPopView.h"

#include "platform/uikit/drawing/UIGraphics.h"
#include "ui/base/detail/WidgetKit.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {
constexpr CGFloat kArrow = 8;
}

popPopView::popPopView(CGRect frame) : UIView(frame) {}

void popPopView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::whiteColor());
}

void popPopView::setOrient(long orient) {
    orient_ = orient;
    setNeedsDisplay();
}

Ref<UIBezierPath> popPopView::outlinePath() const {
    CGFloat W = bounds().size.width, H = bounds().size.height, D = distance_;
    auto path = UIBezierPath::bezierPath();
    if (orient_ == 1) {
        path->moveToPoint({D, H});
        path->addLineToPoint({D + kArrow, H - kArrow});
        path->addLineToPoint({W, H - kArrow});
        path->addLineToPoint({W, 0});
        path->addLineToPoint({0, 0});
        path->addLineToPoint({0, H - kArrow});
        path->addLineToPoint({D - kArrow, H - kArrow});
    } else {
        path->moveToPoint({D, 0});
        path->addLineToPoint({D + kArrow, kArrow});
        path->addLineToPoint({W, kArrow});
        path->addLineToPoint({W, H});
        path->addLineToPoint({0, H});
        path->addLineToPoint({0, kArrow});
        path->addLineToPoint({D - kArrow, kArrow});
    }
    path->closePath();
    path->lineWidth = 0.5;
    return path;
}

void popPopView::drawRect(CGRect) {
    UIGraphicsSetStrokeColor(UIColor_VXCommon::vx_grey_400());
    UIGraphicsStrokePath(outlinePath());
}
