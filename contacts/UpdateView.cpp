/*
 * Builds a cover view with picture, text and button, and puts it over a host view or takes it off
 * again. The static show and dismiss functions keep no record of their own: they find a cover by
 * searching the host's direct subviews for this type. Tapping the button opens the store page
 * address that Brisca supplies.
 */
#include "contacts/UpdateView.h"

#include "contacts/Brisca.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;

void UpdateView::didInit() {
    UIView::didInit();
    setBackgroundColor(vx_grey_100());
    imageView = make<UIImageView>(UIImage::imageNamed("ic_im_upgrade_white_n"));
    imageView->setBackgroundColor(UIColor::clearColor());
    imageView->contentMode = UIViewContentModeScaleAspectFit;
    addSubview(imageView);

    messageLabel = make<UILabel>();
    messageLabel->setFont(UIFont::systemFontOfSize(14));
    messageLabel->textColor = vx_grey_500();
    messageLabel->textAlignment = NSTextAlignmentCenter;
    // Zero lifts the line limit, which the two-line default text needs.
    messageLabel->setNumberOfLines(0);
    messageLabel->setBackgroundColor(UIColor::clearColor());
    messageLabel->setText(kDefaultText);
    addSubview(messageLabel);

    updateButton = UIButton::buttonWithType(UIButtonTypeCustom);
    updateButton->setTitle("马上升级", UIControlStateNormal);
    updateButton->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    updateButton->titleLabel()->setFont(UIFont::systemFontOfSize(16));
    // The cap insets keep 4 points at each edge unstretched, so the small image can fill the whole
    // button.
    updateButton->setBackgroundImage(UIImage_utils::imageWithColor(vx_orange(), 3)->resizableImageWithCapInsets({4, 4, 4, 4}),
                                     UIControlStateNormal);
    updateButton->addTarget(self<UpdateView>(), &UpdateView::updateBtnAction, UIControlEventTouchUpInside);
    addSubview(updateButton);
}

// A host that already has a cover is left untouched, so a second call neither stacks another nor
// changes the text. Missing or empty content keeps the default text.
void UpdateView::showWithContent_inView_parentVC(const std::optional<std::string>& content, const Ref<UIView>& view,
                                                 const Ref<UIViewController>& parent) {
    if (!view) return;
    for (const auto& v : view->subviews())
        if (std::dynamic_pointer_cast<UpdateView>(v)) return;
    auto cover = make<UpdateView>(view->bounds());
    if (content && !content->empty()) cover->messageLabel->setText(*content);
    cover->parent = parent;
    // The cover starts at the host's bounds and follows its later size changes.
    cover->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    view->addSubview(cover);
}

void UpdateView::dismissIn(const Ref<UIView>& view) {
    if (!view) return;
    // Loops over a local list, since removing a cover changes the host's own subviews.
    auto subviews = view->subviews();
    for (const auto& v : subviews)
        if (std::dynamic_pointer_cast<UpdateView>(v)) v->removeFromSuperview();
}

void UpdateView::updateBtnAction() { UIApplication::sharedApplication()->openURL(Brisca::storePageURL()); }

// Places everything around the centre. In a 320 by 480 cover the picture spans y 140 to 240, the
// label 250 to 284, and the button starts at 334 with x 70.
void UpdateView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGSize size = bounds().size;
    const CGFloat cx = size.width / 2, cy = size.height / 2;
    imageView->setFrame({cx - 50, cy - 50 - 50, 100, 100});
    messageLabel->setFrame({cx - 75, cy + 10, 150, 34});
    updateButton->setFrame({cx - 90, cy + 10 + 34 + 50, 180, 40});
}
