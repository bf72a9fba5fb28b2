/*
 * Draws a class course as a white card: a block with price, name, time and way of teaching, then a
 * line with the state text and the apply button. setData rebuilds the views for each course, and
 * the promotion state (0 to 3) decides the block height, the price lines and whether a market
 * strip appears. Frames are computed in sequence from earlier ones, so the price must be final
 * before the name is laid out. getCellHeight gives lists the same height without building a cell.
 * Presses on the apply button go to the weakly held delegate.
 */
#include "course/classes/ClassCourseTableViewCell.h"

#include <algorithm>
#include <cmath>

#include "app/Base/NSString+utils.h"
#include "foundation/common/UIColor+Util.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/UIScreen.h"
#include "teacher/View/TeacherDetailViewKit.h"
#include "ui/widgets/labels/LineLabel.h"
#include "ui/widgets/UIBiasView.h"

namespace {

Ref<UIColor> hex(const char* text) { return UIColor_Util::colorWithHexString(text); }

// A key without text gives an empty string, so the sentences below can be joined without checks.
std::string marketText(const Json& market, const char* key) { return TeacherDetailViewKit::text(market, key).value_or(""); }

Ref<UILabel> label(double size, const Ref<UIColor>& color, NSTextAlignment alignment = NSTextAlignmentLeft) {
    auto l = TeacherDetailViewKit::label(size, color);
    l->textAlignment = alignment;
    return l;
}

double cellTextWidth(const std::string& text, double size) {
    // Rounding up keeps a fractional width from making the label slightly too narrow for its text.
    return std::ceil(NSString_utils::stringSizeWithFont(text, UIFont::systemFontOfSize(size), {CGFLOAT_MAX, CGFLOAT_MAX}).width);
}

TextAttributes attributes(double size, const Ref<UIColor>& color) {
    TextAttributes a;
    a.font = UIFont::systemFontOfSize(size);
    a.foregroundColor = color;
    return a;
}

// A caption of four characters in grey before its value in `valueColor`.
Ref<NSAttributedString> captioned(const std::string& text, const Ref<UIColor>& valueColor) {
    auto out = make<NSMutableAttributedString>(text, attributes(12, valueColor));
    TextAttributes grey;
    grey.foregroundColor = hex("9c9c9c");
    // The colon after the caption keeps the value's colour, as it is the fifth character. The
    // minimum keeps the range inside a shorter text, and adding attributes leaves the font set
    // above in place.
    out->addAttributes(grey, {0, std::min<unsigned long>(4, out->length())});
    return out;
}

}  // namespace

ClassCourseTableViewCell::ClassCourseTableViewCell(UITableViewCellStyle style, std::optional<std::string> reuseIdentifier)
    : UITableViewCell(style, std::move(reuseIdentifier)) {
    auto f = frame();
    // setData lays out from the cell's own width, so it is set to the screen's width before any
    // course arrives.
    setFrame({f.origin.x, f.origin.y, UIScreen::mainScreen()->bounds().size.width, f.size.height});
}

// Must agree with the block heights in setData, or the card is cut off or leaves a gap. The last
// 10 points are the space below the card. A null course is measured as state 0.
double ClassCourseTableViewCell::getCellHeight(const Ref<ClassCourseModel>& data) {
    long state = data ? data->promotionState() : 0;
    double block = state == 1 ? 136 : (state == 2 || state == 3) ? 151 : kBlockHeight;
    return block + kStateLineHeight + 10;
}

// Builds the strip's sentence together with the ranges to paint red. Ranges count NSString
// characters, not the bytes of std::string, where one Chinese character takes several. States
// other than 1, 2 and 3 give an empty strip.
ClassCourseTableViewCell::Strip ClassCourseTableViewCell::stripText(const Ref<ClassCourseModel>& data, long state) {
    Strip strip;
    if (!data) return strip;
    const Json& m = data->market;
    std::string tag = marketText(m, "tag_name");
    if (state == 1) {
        std::string start = marketText(m, "start_time");
        std::string head = "本课程将在" + start + "参与" + tag + "，";
        std::string price = "活动价￥" + marketText(m, "price");
        strip.text = head + price + "，敬请关注";
        // The fixed opening has 5 characters, so the start time begins at 5. With start "5月1日",
        // tag "特惠" and price "99", the head is 14 characters long and the ranges are {5, 4} and
        // {14, 6}.
        strip.red = {{5, NSString_length(start)}, {NSString_length(head), NSString_length(price)}};
    } else if (state == 2 || state == 3) {
        std::string head = std::string("距") + tag + (state == 2 ? "开始还有" : "结束还有");
        std::string countdown = marketText(m, "countdown_time_str");
        strip.text = head + countdown;
        // With tag "特惠" the head has 1 + 2 + 4 = 7 characters, so a countdown of "2天" gives the
        // range {7, 2}.
        strip.red = {{NSString_length(head), NSString_length(countdown)}};
    }
    return strip;
}

// Cells are reused, so nothing of the previous course may remain: the old views go first and new
// ones are built for this course. A null course ends with an empty, transparent cell.
void ClassCourseTableViewCell::setData(const Ref<ClassCourseModel>& data) {
    data_ = data;
    double height = getCellHeight(data);
    auto f = frame();
    setFrame({f.origin.x, f.origin.y, f.size.width, height});
    promotionState = 0;
    setBackgroundColor(UIColor::clearColor());
    contentView()->setBackgroundColor(UIColor::clearColor());
    // Removing a view alters the subview list, so the loop walks a copy.
    for (const auto& v : std::vector<Ref<UIView>>(contentView()->subviews())) v->removeFromSuperview();
    // These views exist only in some promotion states; clearing them keeps a reused cell from
    // pointing at the previous course's views.
    marketPriceLabel = nullptr;
    marketView = marketLabel = nullptr;
    if (!data) return;
    double rowWidth = bounds().size.width;

    // On a 375 point row the card is 355 wide, with 10 points free on both sides and below it.
    cardView = make<UIView>(CGRect{10, 0, rowWidth - 20, height - 10});
    cardView->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(cardView);
    double cardWidth = cardView->frame().size.width;
    promotionState = data->promotionState();
    // For states 0 to 3 these are the heights getCellHeight uses.
    double blockHeight = promotionState == 1 ? 136 : promotionState ? 151 : kBlockHeight;
    blockView = make<UIView>(CGRect{0, 0, cardWidth, blockHeight});
    blockView->setBackgroundColor(UIColor::whiteColor());
    cardView->addSubview(blockView);
    double W = cardWidth;

    // The price, right-aligned 10 points inside the block, centred on y 20.
    auto placePrice = [&](const std::string& text) {
        priceLabel->setText(text);
        double w = cellTextWidth(text, 14), h = std::ceil(UIFont::systemFontOfSize(14)->lineHeight());
        // The left edge follows from the measured width: on a 355 point card a 50 point text
        // starts at 295 and ends at 345.
        priceLabel->setFrame({W - 10 - w, 20 - h / 2, w, h});
    };
    bool joinLate = data->showsJoinLatePrice();
    priceLabel = label(14, joinLate ? hex("9c9c9c") : hex("ff7f00"), NSTextAlignmentRight);
    placePrice("￥" + data->price.value_or(""));
    blockView->addSubview(priceLabel);
    if (joinLate) {
        auto p = priceLabel->frame();
        // The line stops 5 points short of the price on both sides; a price narrower than 10
        // points gives width 0.
        auto bias = make<UIBiasView>(CGRect{p.origin.x + 5, p.origin.y, std::max(0.0, p.size.width - 10), p.size.height});
        bias->setLineColor(hex("9c9c9c"));
        bias->setLineWidth(0.5);
        blockView->addSubview(bias);
    }
    auto under = [&](const Ref<UILabel>& l, const std::string& text) {
        l->setText(text);
        double w = cellTextWidth(text, 12);
        // Placed 5 points below the price, so priceLabel needs its frame before this is called.
        l->setFrame({W - 10 - w, priceLabel->frame().origin.y + priceLabel->frame().size.height + 5, w, 15});
        blockView->addSubview(l);
        marketPriceLabel = l;
    };
    if (promotionState == 2)
        under(label(12, hex("9c9c9c"), NSTextAlignmentRight), "活动价￥" + marketText(data->market, "price"));
    // The earlier price moves to the second line and the activity price takes its place on top.
    // The second placePrice changes the width and left edge but not the height, so the line below
    // stays correctly placed.
    if (promotionState == 3) {
        auto old = make<LineLabel>();
        old->setFont(UIFont::systemFontOfSize(12));
        old->textColor = hex("9c9c9c");
        old->textAlignment = NSTextAlignmentRight;
        under(old, "￥" + marketText(data->market, "pre_price"));
        priceLabel->textColor = UIColor::redColor();
        placePrice("活动价:￥" + marketText(data->market, "price"));
    }

    nameLabel = label(16, hex("333333"));
    nameLabel->setText(data->name.value_or(""));
    // Uses the final price width, so it has to follow the state 3 change. On a 355 point card with
    // a 60 point price the name ends at 270 and the price starts at 285.
    nameLabel->setFrame({10, 0, std::max(0.0, W - 10 - priceLabel->frame().size.width - 25), 40});
    blockView->addSubview(nameLabel);

    auto arrow = make<UIImageView>(UIImage::imageNamed("ic_arrow_gary_small.png"));
    double arrowWidth = arrow->frame().size.width;
    // States 2 and 3 have a second price line, so the rows below move down 15 points, the same
    // amount by which their block is taller than that of state 1. With a 17 point line height that
    // price line ends at 48.5, clear of 55 but not of 40.
    bool moved = promotionState == 2 || promotionState == 3;
    timeLabel = make<UILabel>();
    timeLabel->setAttributedText(captioned("课程时间:" + data->str_time.value_or(""), hex("6a6a6a")));
    timeLabel->setFrame({10, moved ? 55.0 : 40.0, W - arrowWidth - (moved ? 55 : 30), 16});
    blockView->addSubview(timeLabel);
    wayLabel = make<UILabel>();
    wayLabel->setAttributedText(captioned("上课方式:" + data->lesson_way.value_or(""), hex("333333")));
    // The row ends at 82 in state 1 and at 97 in states 2 and 3, which leaves 10 points above the
    // market strip in both cases.
    wayLabel->setFrame({10, timeLabel->frame().origin.y + 16 + 10, W - arrowWidth - 35, 16});
    blockView->addSubview(wayLabel);

    auto a = arrow->frame();
    arrow->setFrame({W - 10 - a.size.width, timeLabel->frame().origin.y + 2, a.size.width, a.size.height});
    blockView->addSubview(arrow);
    detailLabel = label(12, hex("9c9c9c"), NSTextAlignmentRight);
    detailLabel->setText("详情");
    double dw = cellTextWidth("详情", 12);
    // Laid out from right to left: the arrow is placed first, and the text ends 3 points before
    // it.
    detailLabel->setFrame({arrow->frame().origin.x - 3 - dw, timeLabel->frame().origin.y, dw, 14});
    blockView->addSubview(detailLabel);

    if (promotionState >= 1) {
        // The strip fills the bottom 44 points of the block, starting at 92 in state 1 and at 107
        // in states 2 and 3.
        marketView = make<UIView>(CGRect{0, blockHeight - 44, W, 44});
        marketView->setBackgroundColor(hex("fff7d3"));
        auto top = make<UIView>(CGRect{0, 0, W, 0.5});
        top->setBackgroundColor(hex("e5e5e5"));
        marketView->addSubview(top);
        marketLabel = label(13, hex("333333"));
        marketLabel->setNumberOfLines(0);
        auto strip = stripText(data, promotionState);
        auto text = make<NSMutableAttributedString>(strip.text, attributes(13, hex("333333")));
        TextAttributes red;
        red.foregroundColor = hex("f40000");
        // Only the colour is added, so the red parts keep the font of the whole sentence.
        for (const auto& r : strip.red) text->addAttributes(red, r);
        marketLabel->setAttributedText(text);
        marketLabel->setFrame({10, 5, W - 20, 34});
        marketView->addSubview(marketLabel);
        blockView->addSubview(marketView);
    }

    stateLabel = label(14, hex("ff7f00"), NSTextAlignmentCenter);
    stateLabel->setBackgroundColor(hex("f7f7f7"));
    stateLabel->adjustsFontSizeToFitWidth = true;
    stateLabel->setText(data->status_info.value_or(""));
    stateLabel->setFrame({0, blockHeight, W - 108, kStateLineHeight});
    cardView->addSubview(stateLabel);

    applyBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    // Starts 10 points before the state label ends and is added after it, so the button covers
    // that overlap: on a 355 point card the label runs to 247 and the button starts at 237.
    applyBtn->setFrame({W - 118, blockHeight, 118, 32});
    applyBtn->setBackgroundColor(hex("ff7f00"));
    applyBtn->setTitle(data->status_name.value_or(""), UIControlStateNormal);
    applyBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    applyBtn->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    applyBtn->titleLabel()->adjustsFontSizeToFitWidth = true;
    applyBtn->addTarget(self<ClassCourseTableViewCell>(), &ClassCourseTableViewCell::applyBtnAction, UIControlEventTouchUpInside);
    cardView->addSubview(applyBtn);
}

void ClassCourseTableViewCell::applyBtnAction(const Ref<NSObject>&) {
    // Reports the cell, not the course, so the delegate has to work out which course the cell
    // shows. Without a living delegate the press does nothing.
    if (auto d = delegate.lock()) d->classTableViewCellApplyBtnAction(self<ClassCourseTableViewCell>());
}
