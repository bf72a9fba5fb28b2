/*
 * Builds the banner row once in didInit and fills it from a JSON object in setModel. The white
 * band holds the picture, both labels and the arrow at fixed offsets, and only the band's width
 * and the arrow's position follow the cell's width. setModel keeps the object and needs the views
 * from didInit.
 */
#include "home/View/home/HomeCourseConsultTableViewCell.h"

#include <cstdio>

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

void HomeCourseConsultTableViewCell::didInit() {
    UITableViewCell::didInit();
    setBackgroundColor(UIColor::clearColor());
    contentView()->setBackgroundColor(UIColor::clearColor());
    selectionStyle = UITableViewCellSelectionStyleNone;
    CGFloat w = contentView()->bounds().size.width;
    // The band covers 10 to 87 of the 92 pt given by hegihtForCell, leaving a clear gap above and
    // below.
    contentContain = make<UIView>(CGRect{0, 10, w, 77});
    contentContain->setBackgroundColor(UIColor::whiteColor());
    contentContain->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    contentView()->addSubview(contentContain);
    iconImageView = make<AsynImageView>(CGRect{30, 9, 94, 60});
    iconImageView->userInteractionEnabled = false;
    contentContain->addSubview(iconImageView);
    const bool narrow = UIScreen::mainScreen()->bounds().size.width <= 320;
    // The picture ends at 124, so the labels run from 129 to 309 on a narrow screen and from 139
    // to 319 on others.
    CGFloat g = narrow ? 5 : 15, m = narrow ? 20 : 30;
    titleLabel = make<UILabel>(CGRect{124 + g, 15, 180, 20});
    titleLabel->setFont(UIFont::boldSystemFontOfSize(18));
    titleLabel->textColor = vx_grey_600();
    titleLabel->setBackgroundColor(UIColor::clearColor());
    contentContain->addSubview(titleLabel);
    subTitleLabel = make<UILabel>(CGRect{124 + g, 45, 180, 16});
    subTitleLabel->setFont(UIFont::systemFontOfSize(14));
    subTitleLabel->textColor = vx_grey_400();
    subTitleLabel->setBackgroundColor(UIColor::clearColor());
    contentContain->addSubview(subTitleLabel);
    auto arrow = UIImage::imageNamed("ic_dviser_banner_arrow_n");
    CGSize a = arrow ? arrow->size() : CGSize{0, 0};
    // Measured from the right edge and centred near the band's middle: an 8 by 14 arrow in a cell
    // 375 wide lands at 337, 31. If the image is not found the frame is empty.
    arrowImageView = make<UIImageView>(CGRect{bounds().size.width - a.width - m, 38 - a.height / 2, a.width, a.height});
    arrowImageView->setImage(arrow);
    arrowImageView->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin;
    contentContain->addSubview(arrowImageView);
}

void HomeCourseConsultTableViewCell::setModel(const Json& model) {
    model_ = model;
    // The key is read only if the model is an object that has it; otherwise an empty Json is
    // converted, so a null model is accepted.
    auto text = [&](const char* key) { return jsonAsText(model.is_object() && model.contains(key) ? model[key] : Json()); };
    if (auto image = text("image"); image && !image->empty()) {
        CGFloat scale = UIScreen::mainScreen()->scale();
        CGSize s = iconImageView->bounds().size;
        char suffix[96];
        // Puts the picture's size in pixels into the address: 94 by 60 pt at scale 2 gives 188w
        // and 120h. The casts drop fractions.
        std::snprintf(suffix, sizeof suffix, "@0e_%dw_%dh_1c_0i_1o_90Q_1x.png", static_cast<int>(s.width * scale),
                      static_cast<int>(s.height * scale));
        iconImageView->setImageWithURL(NSURL::URLWithString(*image + suffix));
    }
    titleLabel->setText(text("title").value_or(""));
    subTitleLabel->setText(text("content").value_or(""));
}
