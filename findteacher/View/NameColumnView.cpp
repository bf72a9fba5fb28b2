#include "findteacher/View/NameColumnView.h"

#include <cmath>

#include "foundation/kit/categories/UIView+Basic.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

long columnWidth(CGFloat width, const std::vector<double>& proportion, long count, long index) {
    auto weight = [&](long i) { return i >= 0 && size_t(i) < proportion.size() ? proportion[size_t(i)] : 1.0; };
    double sum = 0;
    for (long i = 0; i < count; ++i) sum += weight(i);
    if (sum <= 0) return 0;
    return long(std::floor(width * weight(index) / sum));
}

NameColumnView::NameColumnView(CGRect frame, std::vector<double> proportion_, std::vector<std::string> title_)
    : UIView(frame),
      title(std::move(title_)),
      proportion(std::move(proportion_)) {}

void NameColumnView::didInit() {
    UIView::didInit();
    loadViewData();
}

long NameColumnView::getColumnMargin(long index) const {
    return columnWidth(bounds().size.width, proportion, long(title.size()), index);
}

void NameColumnView::loadViewData() {
    UIView_Basic::vxck_removeAllSubviews(self<UIView>());
    CGFloat x = 0;
    for (size_t i = 0; i < title.size(); ++i) {
        CGFloat w = CGFloat(getColumnMargin(long(i)));
        auto label = make<UILabel>(CGRect{{x, 0}, {w, bounds().size.height}});
        label->setBackgroundColor(UIColor::clearColor());
        label->textAlignment = NSTextAlignmentCenter;
        label->textColor = UIColor_VXCommon::vx_grey_400();
        label->setNumberOfLines(0);
        label->setFont(UIFont::systemFontOfSize(13));
        label->setText(title[i]);
        addSubview(label);
        x += w;
    }
}
