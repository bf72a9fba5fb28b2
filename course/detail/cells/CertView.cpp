/*
 * Measures its title in didInit and then resizes itself, so a caller can line badges up by the
 * frame it reads back after creation.
 */
#include "course/detail/cells/CertView.h"

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UILabel+utils.h"

CertView::CertView(CGRect frame, std::string title) : UIControl(frame), titleName(std::move(title)) {}

void CertView::didInit() {
    UIControl::didInit();
    double h = frame().size.height;
    iconView = make<UIImageView>(CGRect{0, (h - 14) / 2, 14, 14});
    iconView->setImage(UIImage::imageNamed("ic_completed_gray_n"));
    addSubview(iconView);
    titleLabel = make<UILabel>(CGRect{17, (h - 30) / 2, 0, 30});
    titleLabel->setFont(UIFont::systemFontOfSize(13));
    titleLabel->textColor = UIColor_VXCommon::vx_grey_400();
    titleLabel->setBackgroundColor(UIColor::clearColor());
    titleLabel->setText(titleName);
    double w = UILabel_utils::labelLength(titleLabel);
    auto f = titleLabel->frame();
    titleLabel->setFrame({f.origin.x, f.origin.y, w, f.size.height});
    // With touches off in both subviews, a tap anywhere on the badge lands on the control and
    // fires its targets.
    titleLabel->userInteractionEnabled = false;
    iconView->userInteractionEnabled = false;
    addSubview(titleLabel);
    auto own = frame();
    // The width passed in is replaced: 17 before the text and 7 after it make the 24, so a 40
    // point text gives 64.
    setFrame({own.origin.x, own.origin.y, w + 24, own.size.height});
}
