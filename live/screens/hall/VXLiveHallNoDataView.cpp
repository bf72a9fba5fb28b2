/*
 * Covers a given view with a notice made of a picture, a text and a button, and takes it away
 * again. The static show function creates the notice, hands it the callback and title and sizes it
 * to the host; a tap on the button runs that callback. The layout hangs on the text, which sits in
 * the centre with the picture above and the button below.
 */
#include "live/screens/hall/VXLiveHallNoDataView.h"

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

void VXLiveHallNoDataView::showNoDataInView(const Ref<UIView>& view, const std::string& title, std::function<void()> callback) {
    if (!view) return;
    // The notice is found by its type among the direct subviews, so one nested deeper doesn't
    // count.
    for (auto& sub : view->subviews())
        if (std::dynamic_pointer_cast<VXLiveHallNoDataView>(sub)) return;
    auto empty = make<VXLiveHallNoDataView>();
    empty->callback = std::move(callback);
    view->addSubview(empty);
    empty->setTitle(title);
    // Over the whole of the view, whatever its place in its own superview.
    empty->setFrame(view->bounds());
}

void VXLiveHallNoDataView::hideNoDataInView(const Ref<UIView>& view) {
    if (!view) return;
    // The loop walks a copy because each removal changes the host's own list of subviews.
    for (auto& sub : std::vector<Ref<UIView>>(view->subviews()))
        if (std::dynamic_pointer_cast<VXLiveHallNoDataView>(sub)) sub->removeFromSuperview();
}

void VXLiveHallNoDataView::didInit() {
    UIView::didInit();
    setBackgroundColor(vx_grey_100());
    label = make<UILabel>();
    label->setFont(UIFont::systemFontOfSize(14));
    label->textAlignment = NSTextAlignmentCenter;
    label->textColor = vx_grey_400();
    // Stands until setTitle replaces it, which showNoDataInView does right after adding the view.
    label->setText("左滑看看明天课程，或去视频专区逛逛吧");
    addSubview(label);
    imageView = make<UIImageView>();
    imageView->setImage(UIImage::imageNamed("ic_emotion_faint_n"));
    imageView->contentMode = UIViewContentModeCenter;
    addSubview(imageView);
    button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setTitle("视频专区", UIControlStateNormal);
    button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    button->setBackgroundColor(UIColor::orangeColor());
    button->addTarget(self<VXLiveHallNoDataView>(), &VXLiveHallNoDataView::buttonAciton, UIControlEventTouchUpInside);
    addSubview(button);
}

void VXLiveHallNoDataView::setTitle(const std::string& title) {
    title_ = title;
    label->setText(title);
    // The label's width and height come from its text, so a new title needs a new layout pass.
    setNeedsLayout();
}

void VXLiveHallNoDataView::buttonAciton() {
    // Calling an empty std::function throws, so a notice shown without a callback ignores the tap.
    if (callback) callback();
}

void VXLiveHallNoDataView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGRect b = bounds();
    const CGSize text = label->sizeThatFits(b.size);
    label->setFrame(CGRectMake((b.size.width - text.width) / 2, (b.size.height - text.height) / 2, text.width, text.height));
    // Without a picture the size is zero, and the text and button keep their places.
    const CGSize image = imageView->image() ? imageView->image()->size() : CGSizeZero;
    imageView->setFrame(
        CGRectMake((b.size.width - image.width) / 2, label->frame().origin.y - 20 - image.height, image.width, image.height));
    // For bounds 400 high, a text 20 high and a picture 60 high, the label spans 190 to 210, the
    // picture 110 to 170 and the button 225 to 261.
    button->setFrame(CGRectMake((b.size.width - 130) / 2, CGRectGetMaxY(label->frame()) + 15, 130, 36));
}
