/*
 * Lays out a picture, two labels and a button by frames, all worked out from the panel's bounds
 * when didInit runs; nothing here lays them out again after a resize. Both public show calls go
 * through show, which differs only by type and refuses a second panel on the same view. The caller
 * sets reloadBlock on the returned panel, and the hide call finds panels again by class, so no
 * page has to keep a reference.
 */
#include "ui/base/hud/LoadFailedView.h"

#include <cmath>

#include "platform/uikit/text/UIFont.h"
#include "ui/base/detail/WidgetKit.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/VXScreenFactor.h"

namespace {
CGFloat bottom(const Ref<UIView>& v) { return v->frame().origin.y + v->frame().size.height; }
}  // namespace

LoadFailedView::LoadFailedView(CGRect frame, long type) : UIView(frame), type_(type) {}

void LoadFailedView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::whiteColor());
    CGFloat w = bounds().size.width, h = bounds().size.height;
    double k = VXScreenFactor::widthFactor();
    // Each item below hangs from the bottom of the one before it, so this value moves the whole
    // stack. With h = 600 and k = 1 the picture spans 185 to 259, the labels start at 284 and 314,
    // and the button spans 370 to 410.
    CGFloat y0 = std::trunc(h / 2 - 115 * k);

    imageView_ = make<UIImageView>(CGRect{w / 2 - 55 * k, y0, 110 * k, 74 * k});
    imageView_->setImage(UIImage::imageNamed("ic_find_wifi_n.png"));
    addSubview(imageView_);

    firstLabel_ = make<UILabel>(CGRect{0, bottom(imageView_) + 25 * k, w, 20});
    firstLabel_->setText("您的手机网络不流畅哦");
    firstLabel_->textAlignment = NSTextAlignmentCenter;
    firstLabel_->textColor = UIColor_VXCommon::vx_grey_600();
    firstLabel_->setFont(UIFont::systemFontOfSize(16));
    addSubview(firstLabel_);

    secondLabel_ = make<UILabel>(CGRect{0, bottom(firstLabel_) + 10 * k, w, 16});
    secondLabel_->setText("请检查手机是否联网");
    secondLabel_->textAlignment = NSTextAlignmentCenter;
    secondLabel_->textColor = UIColor_VXCommon::vx_grey_400();
    secondLabel_->setFont(UIFont::systemFontOfSize(14));
    addSubview(secondLabel_);

    reloadButton_ = UIButton::buttonWithType(UIButtonTypeCustom);
    reloadButton_->setFrame({w / 2 - 52.5 * k, bottom(secondLabel_) + 40 * k, 105 * k, 40 * k});
    reloadButton_->setTitle("重新加载", UIControlStateNormal);
    reloadButton_->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    reloadButton_->setTitleColor(UIColor_VXCommon::vx_grey_500(), UIControlStateNormal);
    reloadButton_->contentHorizontalAlignment = UIControlContentHorizontalAlignmentCenter;
    reloadButton_->setClipsToBounds(true);
    reloadButton_->layer()->borderColor = UIColor_VXCommon::vx_grey_300();
    reloadButton_->layer()->borderWidth = 0.5;
    reloadButton_->layer()->cornerRadius = 3;
    addSubview(reloadButton_);
    reloadButton_->addTarget(self<LoadFailedView>(), &LoadFailedView::reloadBtnPressed, UIControlEventTouchUpInside);

    // This style reuses the general layout: the second label moves up to the picture's old top and
    // the button is placed again below it, as frames do not follow each other. With h = 600 and k
    // = 1 the label spans 185 to 201 and the button starts at 231.
    if (type_ == kTypeTeacherDetail) {
        imageView_->setHidden(true);
        firstLabel_->setHidden(true);
        secondLabel_->setFrame({0, y0, w, 16});
        secondLabel_->setText("网络出错了，请点击按钮重新加载");
        CGRect f = reloadButton_->frame();
        f.origin.y = bottom(secondLabel_) + 30 * k;
        reloadButton_->setFrame(f);
    }
}

void LoadFailedView::reloadBtnPressed(const Ref<NSObject>&) {
    // Calling an empty std::function throws, and the block stays empty until the caller sets it
    // after show returns. The press itself leaves the panel up.
    if (reloadBlock) reloadBlock();
}

Ref<LoadFailedView> LoadFailedView::show(const Ref<UIView>& view, CGRect frame, long type) {
    // Callers must be ready for nullptr; an existing panel keeps its frame, type and reloadBlock.
    if (!view || !allHUDsForView(view).empty()) return nullptr;
    auto failed = make<LoadFailedView>(frame, type);
    view->addSubview(failed);
    return failed;
}

Ref<LoadFailedView> LoadFailedView::showFailedViewAddedTo(const Ref<UIView>& view, CGRect frame) {
    return show(view, frame, kTypeGeneral);
}

Ref<LoadFailedView> LoadFailedView::showFailedViewOnTeacherDetailAddedTo(const Ref<UIView>& view, CGRect frame) {
    return show(view, frame, kTypeTeacherDetail);
}

void LoadFailedView::hideFailedViewForView(const Ref<UIView>& view) {
    // The loop runs over a returned vector, not the view's live subview list, so removing panels
    // does not disturb it.
    for (auto& failed : allHUDsForView(view)) failed->removeFromSuperview();
}

std::vector<Ref<LoadFailedView>> LoadFailedView::allHUDsForView(const Ref<UIView>& view) {
    return WidgetKit::directSubviewsOfClass<LoadFailedView>(view);
}
