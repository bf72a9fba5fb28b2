/*
 * Lays out a news row of headline, a strip of covers and a one-line footer, and computes its
 * height before the cell exists. hegihtForObject and layoutSubviews share titleBlock and
 * coverSize, so a change to spacing in one must be matched in the other. The height is worked out
 * from the screen width and the layout from the cell's own width, which agree when the row spans
 * the screen. setNewsModel only stores the model and asks for layout, where the content is filled
 * in.
 */
#include "home/View/discover/ImageNewsTableViewCell.h"

#include <algorithm>

#include "foundation/kit/categories/UIView+Basic.h"
#include "home/View/discover/NewsCellLook.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace NewsCellLook;

namespace {
// A cover of the row: a third of the width less the gaps, 9:14 high.
CGSize coverSize(CGFloat width) {
    // The 10 is two gaps of 5 between three covers, the same 5 used to step from cover to cover in
    // layoutSubviews. A cover 112 wide is 72 high.
    const CGFloat w = (width - 2 * kSideInset - 10) / 3;
    return CGSize{w, w * 9 / 14};
}
CGFloat titleBlock(CGFloat t, bool forRow) {
    // For the row, the result includes the 15 above the title and the 7 below it; otherwise it is
    // the label's height alone. A one-line title of 20 gives 42 and 22. A longer title reserves at
    // least 70 in the row.
    const bool oneLine = t < oneLineLimit();
    if (forRow) return oneLine ? t + 15 + 7 : std::max<CGFloat>(70, twoLineTitleHeight() + 15 + 7);
    return oneLine ? t + 2 : twoLineTitleHeight();
}
}  // namespace

CGFloat ImageNewsTableViewCell::hegihtForObject(const Ref<NewsModel>& model) {
    const CGFloat t = screenTitleHeight(model);
    // After the covers come a gap of 7, the footer's 10 and a bottom margin of 15.
    return titleBlock(t, true) + coverSize(UIScreen::mainScreen()->bounds().size.width).height + 7 + 10 + 15;
}

void ImageNewsTableViewCell::setNewsModel(const Ref<NewsModel>& model) {
    newsModel_ = model;
    setNeedsLayout();
}

void ImageNewsTableViewCell::setIsNeedLine(bool need) {
    isNeedLine_ = need;
    // Writes to the view at once, so setUpView must have run.
    lineLabel->setHidden(!need);
}

Ref<NSAttributedString> ImageNewsTableViewCell::getHeadLineAttributedString() const {
    return headline(newsModel_, titleColor(newsModel_));
}

void ImageNewsTableViewCell::setUpView() {
    setBackgroundView(make<UIView>());
    auto selected = make<UIView>(bounds());
    selected->setBackgroundColor(UIColor_VXCommon::vx_grey_300());
    setSelectedBackgroundView(selected);
    textLabel = makeTitleLabel();
    imagesView = make<UIView>();
    authorLabel = makeSmallLabel();
    articleBottomView = make<UIView>();
    timeLabel = makeSmallLabel();
    iconImageView = make<UIImageView>(UIImage::imageNamed("ic_article_praise"));
    countLabel = makeSmallLabel();
    articleBottomView->addSubview(timeLabel);
    articleBottomView->addSubview(iconImageView);
    articleBottomView->addSubview(countLabel);
    lineLabel = make<UIView>();
    lineLabel->setBackgroundColor(UIColor_VXCommon::vx_grey_300());
    // The labels are converted so that the braced list has a single element type, which the loop
    // needs to deduce it.
    for (const auto& v : {Ref<UIView>(textLabel), imagesView, Ref<UIView>(authorLabel), articleBottomView, lineLabel})
        contentView()->addSubview(v);
}

void ImageNewsTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGFloat w = bounds().size.width;
    // Both footers are hidden first and one is shown again below, since a reused cell may change
    // its type between layouts.
    authorLabel->setHidden(true);
    articleBottomView->setHidden(true);
    // Covers are created anew on each layout, so the old ones must go or they would pile up.
    UIView_Basic::vxck_removeAllSubviews(imagesView);
    auto color = titleColor(newsModel_);
    textLabel->textColor = color;
    textLabel->setAttributedText(headline(newsModel_, color));
    textLabel->setFrame(CGRect{kSideInset, 15, w - 2 * kSideInset, titleBlock(screenTitleHeight(newsModel_), false)});

    const CGSize cover = coverSize(w);
    imagesView->setFrame(CGRect{0, CGRectGetMaxY(textLabel->frame()) + 7, w - 2 * kSideInset, cover.height});
    // Without a model there are no covers, and surplus ones are dropped.
    const size_t n = std::min(kMaxCovers, newsModel_ ? newsModel_->coverCount() : 0);
    for (size_t i = 0; i < n; ++i) {
        // The strip itself starts at x = 0, so the side inset is added here. The third cover
        // begins two cover widths and 10 points after the first.
        auto image = make<AsynImageView>(CGRect{kSideInset + CGFloat(i) * (cover.width + 5), 0, cover.width, cover.height});
        image->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
        image->setImageWithURL(NSURL::URLWithString(coverURL(coverAt(newsModel_, i), cover)));
        imagesView->addSubview(image);
    }
    // Either footer starts here and is 10 high, matching the amounts added in hegihtForObject.
    const CGFloat below = CGRectGetMaxY(imagesView->frame()) + 7;
    if (type == kArticleStyle) {
        articleBottomView->setHidden(false);
        articleBottomView->setFrame(CGRect{0, below, w, 10});
        layoutArticleBottom(newsModel_, timeLabel, iconImageView, countLabel);
    } else {
        authorLabel->setHidden(false);
        authorLabel->setFrame(CGRect{kSideInset, below, w - 2 * kSideInset, 10});
        authorLabel->setText(newsModel_ ? newsModel_->subhead.value_or("") : std::string());
    }
    lineLabel->setFrame(separatorFrame(bounds().size, isLastCell));
}
