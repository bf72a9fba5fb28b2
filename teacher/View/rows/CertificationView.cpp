/*
 * Builds a tick and a one-line name in didInit and then resizes the control to fit, so the
 * caller's frame sets the origin and height while its width is replaced.
 */
#include "teacher/View/rows/CertificationView.h"

#include "app/Base/NSString+utils.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

CertificationView::CertificationView(CGRect frame, const std::string& name) : UIControl(frame), name(name) {}

void CertificationView::didInit() {
    UIControl::didInit();
    double h = frame().size.height;
    // Centres the 11-point tick to within a point: a height of 20 puts its top at 5.
    imageView = make<UIImageView>(CGRect{0, h / 2 - 5, 11, 11});
    imageView->setImage(UIImage::imageNamed("ic_completed_gray_n.png"));
    addSubview(imageView);
    auto font = UIFont::systemFontOfSize(14);
    double w = NSString_utils::stringLengthWithFont(name, font);
    nameLabel = make<UILabel>(CGRect{16, 0, w, h});
    nameLabel->setFont(font);
    nameLabel->textColor = UIColor_VXCommon::vx_grey_600();
    nameLabel->setBackgroundColor(UIColor::clearColor());
    nameLabel->setText(name);
    addSubview(nameLabel);
    CGRect f = frame();
    // The 16 is the tick's 11 points plus a gap of 5.
    setFrame({f.origin.x, f.origin.y, 16 + w, f.size.height});
}

// Needs didInit to have run, since it writes to nameLabel; the tick keeps its own colour.
void CertificationView::setTextColor(const Ref<UIColor>& color) {
    textColor = color;
    nameLabel->textColor = color;
}
