/*
 * Shows a score as a row of five small image views, each given a whole, half or empty picture.
 * didInit creates the views without frames or pictures; layoutSubviews finds them by tag and sets
 * both, so a new score only has to request a layout pass.
 */
#include "ui/widgets/indicators/StarImageView.h"

#include <algorithm>
#include <cmath>

#include "platform/uikit/images/UIImage.h"

StarImageView::StarImageView(CGRect frame, bool separate) : UIImageView(frame), isSeparateStar(separate), named_(true) {}

StarImageView::StarImageView(CGRect frame) : UIImageView(frame) {}

void StarImageView::didInit() {
    UIImageView::didInit();
    if (named_) {
        disance = 3;
        paddingImageWholeName = "ic_detail_star_orange_n";
        starImagehalfName = "ic_detail_star_half_n";
        backgroundImageWholeName = "ic_detail_star_gray_n";
    } else {
        contentMode = UIViewContentModeScaleAspectFit;
    }
    for (long i = 0; i < 5; ++i) {
        auto star = make<UIImageView>(CGRectZero);
        star->tag = kFirstStarTag + i;
        addSubview(star);
    }
}

void StarImageView::setScore(float score) {
    score_ = score;
    setNeedsLayout();
}

void StarImageView::layoutSubviews() {
    UIImageView::layoutSubviews();
    setImage(nullptr);
    const CGFloat width = bounds().size.width, height = bounds().size.height;
    // Stars are at most 11 wide and shrink when space is short: width 60 with a distance of 3
    // gives (60 - 12) / 5 = 9.6.
    const CGFloat w = std::min<CGFloat>(11, (width - 4 * disance) / 5);
    const CGFloat h = std::min<CGFloat>(11, height);
    const long whole = static_cast<long>(std::trunc(score_));
    // A score of 3.5 splits into 3 and 0.5: stars 0 to 2 are whole, star 3 is half and star 4 is
    // empty. With 3.4, star 3 stays empty too.
    const float fraction = score_ - static_cast<float>(whole);
    for (long i = 0; i < 5; ++i) {
        auto star = std::dynamic_pointer_cast<UIImageView>(viewWithTag(kFirstStarTag + i));
        if (!star) continue;
        star->setFrame(CGRectMake(i * w + 3 * i, height / 2 - h / 2, w, h));
        star->contentMode = UIViewContentModeScaleToFill;
        const std::string* name = &backgroundImageWholeName;
        if (i < whole) name = &paddingImageWholeName;
        else if (i == whole && fraction >= 0.5f && fraction < 1) name = &starImagehalfName;
        // The one-argument constructor sets no names, so its stars stay blank until the caller
        // supplies them.
        star->setImage(name->empty() ? nullptr : UIImage::imageNamed(*name));
    }
}
