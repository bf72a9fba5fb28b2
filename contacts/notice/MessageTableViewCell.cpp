/*
 * Builds the card once in setUpView and places its parts by hand in layoutSubviews.
 * fittingHeightForWidth repeats the same sums without moving anything, so a table can learn the
 * row height from a cell that is filled but not shown. Both use the constants below and must
 * change together, or text is cut off or gaps appear.
 */
#include "contacts/notice/MessageTableViewCell.h"

#include <algorithm>

#include "foundation/common/UIColor+Util.h"
#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIView+Borders.h"

namespace {
// The card's insides, as its edge constraints place them.
constexpr CGFloat kNoticeIconLeft = 10, kNoticeIconTop = 12, kNoticeIconSide = 42;
// The left edge is the icon's 10 + 42 plus a gap of 10; a new icon size means a new value here.
constexpr CGFloat kNoticeTitleTop = 12, kNoticeTitleLeft = 62;
constexpr CGFloat kNoticeTimeRight = 12, kNoticeTimeTop = 10;
constexpr CGFloat kNoticeDetailGap = 8, kNoticeDetailBottom = 10, kNoticeDetailRight = 15;
// Lies inside the row below the card; the clear cell background lets it show as space between
// cards.
constexpr CGFloat kNoticeCardGap = 10;

// The height limit is far beyond any real text, so the width alone decides where lines break.
CGSize noticeLabelSize(const Ref<UILabel>& label, CGFloat width) { return label->sizeThatFits({width, 100000}); }
}  // namespace

void MessageTableViewCell::setUpView() {
    setBackgroundColor(UIColor::clearColor());
    selectionStyle = UITableViewCellSelectionStyleNone;
    contentView()->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    backGroundView = make<UIView>();
    backGroundView->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(backGroundView);

    iconImgView = make<UIImageView>();
    // Half of 42 is 21, which makes the square icon a circle; clipping is needed for the image to
    // follow it.
    iconImgView->layer()->cornerRadius = kNoticeIconSide / 2;
    iconImgView->setClipsToBounds(true);
    backGroundView->addSubview(iconImgView);

    titleLbl = make<UILabel>();
    titleLbl->setFont(UIFont::boldSystemFontOfSize(14));
    titleLbl->textColor = UIColor_Util::colorWithHexString("#333333");
    backGroundView->addSubview(titleLbl);

    timeLbl = make<UILabel>();
    timeLbl->setFont(UIFont::systemFontOfSize(12));
    timeLbl->textColor = UIColor_Util::colorWithHexString("#9c9c9c");
    backGroundView->addSubview(timeLbl);

    detailLbl = make<UILabel>();
    detailLbl->setFont(UIFont::systemFontOfSize(14));
    detailLbl->textColor = UIColor_Util::colorWithHexString("#666666");
    // Zero means no line limit, so the text wraps as far as it needs.
    detailLbl->setNumberOfLines(0);
    backGroundView->addSubview(detailLbl);

    const auto line = UIColor_Util::colorWithHexString("#f1f1f1");
    UIView_Borders::addTopBorderWithHeight(backGroundView, 0.5, line, 0, 0, 0);
    UIView_Borders::addBottomBorderWithHeight(backGroundView, 0.5, line, 0, 0, 0.5);
}

void MessageTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGSize size = contentView()->bounds().size;
    const CGFloat W = size.width;
    backGroundView->setFrame({0, 0, W, std::max<CGFloat>(0, size.height - kNoticeCardGap)});
    iconImgView->setFrame({kNoticeIconLeft, kNoticeIconTop, kNoticeIconSide, kNoticeIconSide});
    const CGSize time = noticeLabelSize(timeLbl, W);
    // Placed from the right edge: at width 320 a date 60 wide starts at 320 - 12 - 60 = 248.
    timeLbl->setFrame({W - kNoticeTimeRight - time.width, kNoticeTimeTop, time.width, time.height});
    const CGSize title = noticeLabelSize(titleLbl, std::max<CGFloat>(0, W - kNoticeTitleLeft));
    titleLbl->setFrame({kNoticeTitleLeft, kNoticeTitleTop, title.width, title.height});
    // At width 320 this leaves 320 - 62 - 15 = 243 points for the text; the lower bound keeps a
    // very narrow cell from giving a negative width.
    const CGFloat detailWidth = std::max<CGFloat>(0, W - kNoticeTitleLeft - kNoticeDetailRight);
    detailLbl->preferredMaxLayoutWidth = detailWidth;
    const CGSize detail = noticeLabelSize(detailLbl, detailWidth);
    detailLbl->setFrame({kNoticeTitleLeft, kNoticeTitleTop + title.height + kNoticeDetailGap, detailWidth, detail.height});
}

// The labels must hold their texts before this is called. With a title 17 high and a text 34 high
// the sum is 12 + 17 + 8 + 34 + 10 = 81, and the row gets 81 + 10 + 1 = 92. With an empty text of
// height 0 the sum is 47, so the icon's 54 wins and the row gets 65.
CGFloat MessageTableViewCell::fittingHeightForWidth(CGFloat width) {
    const CGSize title = noticeLabelSize(titleLbl, std::max<CGFloat>(0, width - kNoticeTitleLeft));
    const CGFloat detailWidth = std::max<CGFloat>(0, width - kNoticeTitleLeft - kNoticeDetailRight);
    const CGSize detail = noticeLabelSize(detailLbl, detailWidth);
    const CGFloat text = kNoticeTitleTop + title.height + kNoticeDetailGap + detail.height + kNoticeDetailBottom;
    const CGFloat card = std::max(text, kNoticeIconTop + kNoticeIconSide);
    return card + kNoticeCardGap + 1;
}
