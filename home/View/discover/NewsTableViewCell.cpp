/*
 * Shows a headline with or without a cover, choosing between two blocks that setUpView builds
 * once. setNewsModel only stores the model and asks for layout; layoutSubviews then hides both
 * blocks, shows the one that fits, and lets layoutBottomLine fill the line below. The row height
 * uses the same cover and one-line tests as the layout, so the two must be changed together.
 */
#include "home/View/discover/NewsTableViewCell.h"

#include <cmath>

#include "home/View/discover/NewsCellLook.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace NewsCellLook;

namespace {
// Each row is a block plus the bottom band: 45 + 25 = 70 for a one-line title and 69 + 25 = 94
// otherwise.
constexpr CGFloat kOneLineRow = 70, kTwoLineRow = 94;
constexpr CGFloat kBlockHeight = 69, kShortBlockHeight = 45, kBottomBand = 25;
}  // namespace

// A cover always takes the tall row, whatever the title's length. Without one the title is
// measured at the screen width less 30, which matches the layout's own measure when the cell spans
// the screen.
CGFloat NewsTableViewCell::hegihtForObject(const Ref<NewsModel>& model) {
    if (hasCover(model)) return kTwoLineRow;
    return screenTitleHeight(model) < oneLineLimit() ? kOneLineRow : kTwoLineRow;
}

void NewsTableViewCell::setNewsModel(const Ref<NewsModel>& model) {
    newsModel_ = model;
    setNeedsLayout();
}

void NewsTableViewCell::setIsNeedLine(bool need) {
    // Works on lineLabel directly, so setUpView must have run first.
    isNeedLine_ = need;
    lineLabel->setHidden(!need);
}

// Looks up the read state anew at each call, so the colour can differ from the one used in the
// last layout.
Ref<NSAttributedString> NewsTableViewCell::getHeadLineAttributedString() const {
    return headline(newsModel_, titleColor(newsModel_));
}

void NewsTableViewCell::setUpView() {
    setBackgroundView(make<UIView>());
    auto selected = make<UIView>(bounds());
    selected->setBackgroundColor(UIColor_VXCommon::vx_grey_300());
    setSelectedBackgroundView(selected);

    textImageView = make<UIView>();
    imageTextLabel = makeTitleLabel();
    iconImageView = make<AsynImageView>();
    textImageView->addSubview(imageTextLabel);
    textImageView->addSubview(iconImageView);
    textView = make<UIView>();
    textLabel = makeTitleLabel();
    textView->addSubview(textLabel);

    bottomLearnView = make<UIView>();
    authorLabel = makeSmallLabel();
    articleBottomView = make<UIView>();
    timeLabel = makeSmallLabel();
    goodImageView = make<UIImageView>(UIImage::imageNamed("ic_article_praise"));
    countLabel = makeSmallLabel();
    articleBottomView->addSubview(timeLabel);
    articleBottomView->addSubview(goodImageView);
    articleBottomView->addSubview(countLabel);
    bottomLearnView->addSubview(authorLabel);
    bottomLearnView->addSubview(articleBottomView);

    lineLabel = make<UIView>();
    lineLabel->setBackgroundColor(UIColor_VXCommon::vx_grey_300());
    for (const auto& v : {textImageView, textView, bottomLearnView, lineLabel}) contentView()->addSubview(v);
}

// Shows one of two contents in the same band, chosen by type, and hides the other so that a cell
// used again does not show both. The author's width comes from the caller: 200 beside a cover, or
// the full inset width under a title alone.
void NewsTableViewCell::layoutBottomLine(CGFloat authorWidth) {
    if (type == kArticleStyle) {
        authorLabel->setHidden(true);
        articleBottomView->setHidden(false);
        layoutArticleBottom(newsModel_, timeLabel, goodImageView, countLabel);
    } else {
        articleBottomView->setHidden(true);
        authorLabel->setHidden(false);
        authorLabel->setFrame(CGRect{kSideInset, 0, authorWidth, 10});
        authorLabel->setText(newsModel_ ? newsModel_->subhead.value_or("") : std::string());
    }
}

void NewsTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGFloat w = bounds().size.width, h = bounds().size.height;
    // Starts from everything hidden and default frames, since the branches below shorten the text
    // block and move the band. A cell used again thus keeps nothing of its former shape.
    for (const auto& v : {textImageView, textView, bottomLearnView}) v->setHidden(true);
    authorLabel->setHidden(true);
    articleBottomView->setHidden(true);
    auto color = titleColor(newsModel_);
    imageTextLabel->textColor = color;
    textLabel->textColor = color;

    textImageView->setFrame(CGRect{0, 0, w, kBlockHeight});
    textView->setFrame(CGRect{0, 0, w, kBlockHeight});
    bottomLearnView->setFrame(CGRect{0, h - kBottomBand, w, kBottomBand});
    bottomLearnView->setHidden(false);
    // The row of title and cover ends 15 from the right edge: 15 + (w - 134) + 10 + 94 = w - 15.
    imageTextLabel->setFrame(CGRect{kSideInset, 15, w - 134, 50});
    iconImageView->setFrame(CGRect{CGRectGetMaxX(imageTextLabel->frame()) + 10, 15, kCoverWidth, kCoverHeight});
    textLabel->setFrame(CGRect{kSideInset, 15, w - 2 * kSideInset, 20});
    authorLabel->setFrame(CGRect{kSideInset, 0, w - 2 * kSideInset, 13});
    articleBottomView->setFrame(CGRect{0, 0, w, 10});

    if (hasCover(newsModel_)) {
        textImageView->setHidden(false);
        imageTextLabel->setAttributedText(headline(newsModel_, color));
        CGRect f = imageTextLabel->frame();
        const CGFloat t = titleHeight(newsModel_, f.size.width);
        // One line keeps its measured height, while a longer title gets room for exactly two
        // lines, with at least 48.
        f.size.height = t < oneLineLimit() ? t : twoLineTitleHeight();
        imageTextLabel->setFrame(f);
        iconImageView->setImageWithURL(NSURL::URLWithString(coverURL(coverAt(newsModel_, 0), CGSize{kCoverWidth, kCoverHeight})));
        layoutBottomLine(200);
    } else {
        textView->setHidden(false);
        textLabel->setAttributedText(headline(newsModel_, color));
        CGRect f = textLabel->frame();
        const CGFloat t = titleHeight(newsModel_, f.size.width);
        CGRect block = textView->frame();
        // A short title shrinks the block from 69 to 45 and gets 2 more than its measure; a longer
        // one keeps the block and gets at least 46.
        if (t < oneLineLimit()) {
            block.size.height = kShortBlockHeight;
            f.size.height = t + 2;
        } else {
            f.size.height = twoLineTitleHeight(kShortTwoLineTitleHeight);
        }
        textView->setFrame(block);
        textLabel->setFrame(f);
        layoutBottomLine(w - 2 * kSideInset);
        CGRect band = bottomLearnView->frame();
        // Without a cover the band hangs from the text block, not from the cell's bottom edge. It
        // starts at 45 or 69 and so ends at 70 or 94, the two row heights.
        band.origin.y = CGRectGetMaxY(textView->frame());
        bottomLearnView->setFrame(band);
    }
    lineLabel->setFrame(separatorFrame(bounds().size, isLastCell));
}
