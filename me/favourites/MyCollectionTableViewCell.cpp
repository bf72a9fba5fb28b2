/*
 * Shows one favourite as a round picture, a coloured badge, a title and a detail line. setData
 * stores the model and layoutView copies its fields into the views. placeViews then computes the
 * frames, and runs again on each layout pass, because the badge's width depends on its text and
 * the title starts where the badge ends.
 */
#include "me/favourites/MyCollectionTableViewCell.h"

#include "platform/foundation/NSURL.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UILabel+utils.h"

namespace {
Ref<UIColor> favouriteRgb(CGFloat r, CGFloat g, CGFloat b) { return UIColor::colorWithRed(r / 255, g / 255, b / 255, 1); }
Ref<UIColor> favouriteText() { return favouriteRgb(51, 51, 51); }
Ref<UIColor> favouriteBlue() { return favouriteRgb(67, 124, 190); }
Ref<UIColor> favouriteGrey() { return favouriteRgb(156, 156, 156); }
Ref<UIColor> favouriteLine() { return favouriteRgb(229, 229, 229); }
}  // namespace

std::optional<std::string> MyCollectionTableViewCell::thumbAddress(const std::optional<std::string>& thumb, CGFloat scale) {
    if (!thumb) return std::nullopt;
    // At scale 2 the side is 80 pixels, giving "@1e_80w_80h_" and the fixed remainder after the
    // address. A fractional result is cut down to a whole number.
    const int side = int(40 * scale);
    return *thumb + "@1e_" + std::to_string(side) + "w_" + std::to_string(side) + "h_1c_0i_1o_90Q_1x.png";
}

CGFloat MyCollectionTableViewCell::detailWidth(CGSize screen, CGFloat scale) {
    // A screen 375 points wide and 667 high at scale 2 gets 375 / 320 * 250, about 293 points. At
    // scale 3 the width grows whatever the height, and other screens keep 250.
    const bool wide = (scale == 2 && screen.height == 667) || scale == 3;
    return wide ? screen.width / 320 * 250 : 250;
}

void MyCollectionTableViewCell::setUpView() {
    teacherPhotoImagView = make<AsynImageView>(CGRect{10, 10, 40, 40});
    // Half the 40-point side, which together with the clipping makes the picture a circle.
    teacherPhotoImagView->layer()->cornerRadius = 20;
    teacherPhotoImagView->setClipsToBounds(true);
    teacherPhotoImagView->contentMode = UIViewContentModeScaleAspectFit;
    addSubview(teacherPhotoImagView);
    userTypeLabel = make<UILabel>(CGRect{60, 12.5, 5, 15});
    userTypeLabel->textColor = UIColor::whiteColor();
    userTypeLabel->setFont(UIFont::systemFontOfSize(11));
    userTypeLabel->textAlignment = NSTextAlignmentCenter;
    userTypeLabel->setBackgroundColor(favouriteBlue());
    userTypeLabel->layer()->cornerRadius = 2;
    userTypeLabel->setClipsToBounds(true);
    addSubview(userTypeLabel);
    teacherNameLabel = make<UILabel>(CGRect{75, 10, 200, 20});
    teacherNameLabel->setFont(UIFont::systemFontOfSize(18));
    teacherNameLabel->textColor = favouriteText();
    teacherNameLabel->setBackgroundColor(UIColor::clearColor());
    addSubview(teacherNameLabel);
    detailLabel = make<UILabel>(CGRect{60, 35, 250, 15});
    detailLabel->setFont(UIFont::systemFontOfSize(13));
    detailLabel->textColor = favouriteGrey();
    addSubview(detailLabel);
    lineLabel = make<UILabel>(CGRect{0, 59.5, bounds().size.width, 0.5});
    lineLabel->setBackgroundColor(favouriteLine());
    addSubview(lineLabel);
    placeViews();
}

void MyCollectionTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    placeViews();
}

void MyCollectionTableViewCell::placeViews() {
    const CGSize size = bounds().size;
    // The 5 extra points pad the badge's text. A text 22 points wide gives a badge of 27, so the
    // title starts at 60 + 27 + 10 = 97.
    const CGFloat badgeWidth = CGFloat(UILabel_utils::labelLength(userTypeLabel)) + 5;
    userTypeLabel->setFrame({60, 12.5, badgeWidth, 15});
    teacherNameLabel->setFrame({60 + badgeWidth + 10, 10, 200, 20});
    auto screen = UIScreen::mainScreen();
    detailLabel->setFrame({60, 35, detailWidth(screen->bounds().size, screen->scale()), 15});
    lineLabel->setFrame({0, size.height - 0.5, size.width, 0.5});
}

void MyCollectionTableViewCell::setData(const Ref<MyCollectionTeachersModel>& data) {
    data_ = data;
    layoutView();
}

void MyCollectionTableViewCell::layoutView() {
    // With a null model the views keep what they showed before.
    if (!data_) return;
    auto address = thumbAddress(data_->thumb, UIScreen::mainScreen()->scale());
    // Without a thumb the URL is null, and the call is still made with the default picture.
    teacherPhotoImagView->setImageWithURL(address ? NSURL::URLWithString(*address) : nullptr,
                                          UIImage::imageNamed("ic_my_defaultavatar_n"));
    // Missing fields become empty strings, so a reused cell doesn't keep the previous favourite's
    // text.
    userTypeLabel->setText(data_->type_name.value_or(""));
    teacherNameLabel->setText(data_->title.value_or(""));
    detailLabel->setText(data_->detail_info.value_or(""));
    // Has to follow the new badge text, which sets the widths measured there.
    placeViews();
}
