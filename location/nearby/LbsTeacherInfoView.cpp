/*
 * Builds the teacher card once and then refills and reframes it on each layout pass. didInit
 * creates the subviews with the fonts and pictures of the screen class, setData stores the teacher
 * and requests a layout, and layoutSubviews does the rest: it clears the old icons, takes the
 * class's measurements from layoutFor, writes the texts and places the views. Its order matters,
 * because widths measured early (medals, price) limit the name, and the name's frame in turn
 * positions the views beside and below it. The two icon counters carry state from one pass to the
 * next. The text and URL helpers are static and depend on their arguments and, for URLs, the
 * screen scale.
 */
#include "location/nearby/LbsTeacherInfoView.h"

#include <algorithm>
#include <cstdio>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UILabel+utils.h"

using namespace UIColor_VXCommon;

namespace {
Ref<UIColor> lbsRgb(int r, int g, int b) { return UIColor::colorWithRed(r / 255.0, g / 255.0, b / 255.0, 1); }
// The label joins its parent at once, so the order of these calls in didInit is also the drawing
// order among siblings.
Ref<UILabel> label(const Ref<UIView>& parent, CGFloat size, const Ref<UIColor>& colour) {
    auto l = make<UILabel>();
    l->setFont(UIFont::systemFontOfSize(size));
    l->textColor = colour;
    l->setBackgroundColor(UIColor::clearColor());
    parent->addSubview(l);
    return l;
}
// Exactly "1" and "true" count as set; a missing value, "0", "yes" or "True" all read as false.
bool truthy(const std::optional<std::string>& v) { return v && (*v == "1" || *v == "true"); }
// A missing, non-numeric or out-of-range text becomes 0, so callers can compare without checking
// first. stol stops at the first character that does not fit, so "3.5" gives 3.
long asInteger(const std::optional<std::string>& v) {
    try {
        return v ? std::stol(*v) : 0;
    } catch (...) {
        return 0;
    }
}

// The card's frames of one screen class; below X = X's bottom edge plus the gap.
struct CardLayout {
    // The tables in layoutFor fill this struct by position, so a field added, removed or moved
    // here needs the same change in all three of them.
    CGFloat bodyHeight, upperHeight;
    CGRect avatar;
    const char* placeholder;
    CGFloat priceY, priceHeight, priceFont, priceTailFont;
    // What is held back from the name's width besides the avatar and the price: margins, the
    // online mark and the spaces between them.
    CGFloat nameLimitGap;
    // When true, the real width of the medal strip is subtracted from the name's limit as well.
    // The base card leaves this false and relies on its larger fixed gap of 80 instead.
    bool nameLimitHoldsMedals;
    CGFloat nameY, nameHeight;
    CGFloat onlineY, onlineWidth, onlineHeight;
    // medalStep runs from one medal's left edge to the next, not between medals: on the base card
    // a step of 16 with a width of 14 leaves 2 points free.
    CGFloat medalY, medalHeight, medalStep, medalWidth, medalIconHeight;
    CGFloat iconHeight;
    // These gaps chain downwards from the name. On the base card the name ends at 26, so the age
    // takes 30 to 45, the subject 49 to 64 and the introduction 68 to 83, still inside the upper
    // part's 90. A taller row pushes down each row after it.
    CGFloat ageGap, ageHeight, subjectGap, subjectHeight, signatureGap, signatureHeight;
    // Given in the header's coordinates but chosen to lie on the avatar: 63 to 75 on the base
    // card, whose avatar spans 10 to 80. Moving the avatar means moving this too.
    CGRect video;
    CGFloat distanceY, distanceHeight;
    CGFloat positionGap, positionY, positionWidth, positionHeight;
    CGFloat footerY, footerHeight, footerGap;
};
// The tables are built once and live until the program ends, so the returned reference stays
// valid. Any kind other than the two larger ones gets the base table.
const CardLayout& layoutFor(LBSScreenClass::Kind kind) {
    static const CardLayout base{115,
                                 90,
                                 {10, 10, 70, 70},
                                 "ic_nophoto.png",
                                 10,
                                 16,
                                 13,
                                 10,
                                 80,
                                 false,
                                 10,
                                 16,
                                 12,
                                 12,
                                 12,
                                 10,
                                 18,
                                 16,
                                 14,
                                 14,
                                 17,
                                 4,
                                 15,
                                 4,
                                 15,
                                 4,
                                 15,
                                 {15, 63, 18, 12},
                                 6.5,
                                 12,
                                 20,
                                 7.5,
                                 8,
                                 10,
                                 5,
                                 15,
                                 30};
    static const CardLayout inch47{130,
                                   100,
                                   {10, 10, 80, 80},
                                   "ic_nophoto_hd4.7.png",
                                   8,
                                   22,
                                   18,
                                   12,
                                   45,
                                   true,
                                   10,
                                   20,
                                   13,
                                   13,
                                   14,
                                   11,
                                   18,
                                   15,
                                   13,
                                   17,
                                   18,
                                   4,
                                   16,
                                   4,
                                   17,
                                   4,
                                   16,
                                   {15, 73, 18, 12},
                                   7,
                                   16,
                                   24,
                                   7,
                                   12,
                                   16,
                                   7,
                                   16,
                                   30};
    static const CardLayout inch55{145,
                                   110,
                                   {11, 11, 88, 88},
                                   "ic_nophoto_hd5.5.png",
                                   9,
                                   23,
                                   20,
                                   14,
                                   50,
                                   true,
                                   11,
                                   21,
                                   13,
                                   15,
                                   16,
                                   12.5,
                                   17,
                                   15,
                                   13,
                                   17,
                                   15,
                                   5,
                                   18,
                                   5,
                                   18,
                                   5,
                                   18,
                                   {15, 85, 18, 12},
                                   7.5,
                                   20,
                                   25,
                                   8.5,
                                   13,
                                   18,
                                   8.5,
                                   18,
                                   45};
    switch (kind) {
        case LBSScreenClass::Inch47: return inch47;
        case LBSScreenClass::Inch55: return inch55;
        default: return base;
    }
}
// Strip icons are tagged upwards from these bases, the first icon with the base itself, so the
// next pass can find them again. The bases are far from 0, the tag a view has by default.
constexpr long kMetaTag = 2070, kMedalTag = 9070;
CGFloat bottom(const Ref<UIView>& v) { return CGRectGetMaxY(v->frame()); }
}  // namespace

// The class is fixed here because didInit already picks fonts and pictures by it, and
// layoutSubviews must later use the same one.
LbsTeacherInfoView::LbsTeacherInfoView(CGRect frame, LBSScreenClass::Kind kind) : UIView(frame), kind_(kind) {}

LbsTeacherInfoView::Fonts LbsTeacherInfoView::fontsFor(LBSScreenClass::Kind kind) {
    switch (kind) {
        case LBSScreenClass::Inch47: return {16, 13, 14, 13, 13, 13};
        case LBSScreenClass::Inch55: return {18, 15, 16, 15, 15, 15};
        default: return {14, 12, 12, 12, 11, 12};
    }
}

// The student check comes first, so a student's years are never shown. Otherwise "-1" gives the
// fixed text, "5" gives "5年教龄" and a missing value "0年教龄". The original string is printed, not the
// parsed number.
std::string LbsTeacherInfoView::teachAgeText(const Ref<TeacherModel>& teacher) {
    if (!teacher) return "";
    if (asInteger(teacher->teacher_type) == 2) return "在校大学生";
    if (asInteger(teacher->school_age) == -1) return "30年以上教龄";
    return teacher->school_age.value_or("0") + "年教龄";
}

std::string LbsTeacherInfoView::footerText(const Ref<TeacherModel>& teacher) {
    if (!teacher) return "";
    std::vector<std::string> items;
    // Anything but an array counts as no facts, and entries that are not strings are skipped, so
    // get<std::string> cannot throw here.
    if (teacher->footer_item_list.is_array())
        for (const auto& item : teacher->footer_item_list)
            if (item.is_string()) items.push_back(item.get<std::string>());
    std::string text;
    // With free courses each fact is followed by a dot, because the course count still comes after
    // it. With no facts the result is just "3免费课", without a leading dot.
    if (asInteger(teacher->free_course_count) >= 1) {
        for (const auto& item : items) text += item + "·";
        return text + teacher->free_course_count.value_or("") + "免费课";
    }
    // Here the dot goes between facts only, so the last one ends the text and an empty list gives
    // an empty string.
    for (size_t i = 0; i < items.size(); ++i) text += items[i] + (i + 1 < items.size() ? "·" : "");
    return text;
}

void LbsTeacherInfoView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::clearColor());
    autoresizesSubviews = true;
    const Fonts f = fontsFor(kind_);
    cellContentView = make<UIView>();
    cellContentView->setBackgroundColor(lbsRgb(244, 244, 244));
    addSubview(cellContentView);
    headerContentView = make<UIView>();
    headerContentView->setBackgroundColor(UIColor::whiteColor());
    cellContentView->addSubview(headerContentView);
    lineView = make<UIView>();
    lineView->setBackgroundColor(vx_grey_200());
    cellContentView->addSubview(lineView);
    // Added before the video mark, which overlaps it and has to be drawn on top. Clipping is
    // needed both for the rounded corners and because aspect fill lets the picture run past the
    // frame.
    avatarImageView = make<AsynImageView>();
    avatarImageView->layer()->cornerRadius = 2;
    avatarImageView->setClipsToBounds(true);
    avatarImageView->contentMode = UIViewContentModeScaleAspectFill;
    headerContentView->addSubview(avatarImageView);
    videoImageView = make<UIImageView>(UIImage::imageNamed("ic_video_darkgray_small.png"));
    headerContentView->addSubview(videoImageView);
    priceLabel = label(headerContentView, 13, UIColor::orangeColor());
    priceLabel->textAlignment = NSTextAlignmentRight;
    nameLabel = label(headerContentView, f.name, lbsRgb(51, 51, 51));
    onlineEducationImageView = make<UIImageView>(kind_ == LBSScreenClass::Inch47   ? UIImage::imageNamed("ic_onlinevideo_hd4.7")
                                                 : kind_ == LBSScreenClass::Inch55 ? UIImage::imageNamed("ic_onlinevideo_hd5.5")
                                                                                   : UIImage::imageNamed("ic_onlinevideo.png"));
    headerContentView->addSubview(onlineEducationImageView);
    promotionLabel = label(headerContentView, 10, UIColor::whiteColor());
    promotionLabel->textAlignment = NSTextAlignmentCenter;
    promotionLabel->setBackgroundColor(lbsRgb(238, 66, 15));
    // The tag and its triangle start hidden and are shown only when a layout pass finds a tag
    // name.
    promotionLabel->setHidden(true);
    medalImageView = make<UIView>();
    headerContentView->addSubview(medalImageView);
    promotionImageView = make<UIImageView>(UIImage::imageNamed("ic_triangle_orange.png"));
    promotionImageView->setHidden(true);
    headerContentView->addSubview(promotionImageView);
    metaView = make<UIView>();
    headerContentView->addSubview(metaView);
    teachAgeLabel = label(headerContentView, f.age, UIColor::orangeColor());
    teachingNameLabel = label(headerContentView, f.subject, lbsRgb(51, 51, 51));
    signatureLabel = label(headerContentView, f.signature, lbsRgb(156, 156, 156));
    addressLabel = label(cellContentView, f.distance, lbsRgb(156, 156, 156));
    addressLabel->textAlignment = NSTextAlignmentRight;
    positionImageView = make<UIImageView>(kind_ == LBSScreenClass::Inch47   ? UIImage::imageNamed("ic_lightgary_position_hd4.7")
                                          : kind_ == LBSScreenClass::Inch55 ? UIImage::imageNamed("ic_lightgary_position_hd5.5")
                                                                            : UIImage::imageNamed("ic_gray_position"));
    cellContentView->addSubview(positionImageView);
    introductionLabel = label(cellContentView, f.footer, lbsRgb(156, 156, 156));
}

void LbsTeacherInfoView::setData(const Ref<TeacherModel>& teacher) {
    // A layout is requested even for null, and that pass simply redraws the teacher already held.
    if (teacher) data_ = teacher;
    setNeedsLayout();
}

// Points become pixels through the screen scale, with fractions cut off: 16 by 16 points at scale
// 2 asks for "32w_32h". The longest possible suffix fits the 80 bytes, and snprintf would cut
// rather than overrun.
std::string LbsTeacherInfoView::imageServiceURL(const std::string& url, CGSize points, bool avatar) {
    const CGFloat scale = UIScreen::mainScreen()->scale();
    char suffix[80];
    std::snprintf(suffix, sizeof suffix, "@%de_%dw_%dh_1c_0i_1o_90Q_1x.png", avatar ? 1 : 0,
                  static_cast<int>(points.width * scale), static_cast<int>(points.height * scale));
    return url + suffix;
}

void LbsTeacherInfoView::layoutSubviews() {
    UIView::layoutSubviews();
    // The counters still hold the numbers of the previous pass here. They may be zeroed only after
    // both loops, otherwise the old icons would stay on the card and new ones would be laid over
    // them.
    const CardLayout& L = layoutFor(kind_);
    // The icons of the last pass go first, so passes never pile them up.
    for (unsigned long i = 0; i < metaCounts; ++i)
        if (auto icon = metaView->viewWithTag(kMetaTag + static_cast<long>(i))) icon->removeFromSuperview();
    for (long i = 0; i < medalCounts; ++i)
        if (auto medal = medalImageView->viewWithTag(kMedalTag + i)) medal->removeFromSuperview();
    metaCounts = 0;
    medalCounts = 0;

    const CGFloat W = bounds().size.width - 20;
    cellContentView->setFrame(CGRectMake(10, 10, W, L.bodyHeight));
    headerContentView->setFrame(CGRectMake(0, 0, W, L.upperHeight));
    const CGFloat U = L.upperHeight;
    lineView->setFrame(CGRectMake(10, U, W - 20, 0.5));
    // Without a teacher only the background, the header and the line are framed. The counters are
    // already 0, so the next pass has nothing to remove.
    if (!data_) return;

    // Icon strip and medal strip.
    const Json& icons = data_->right_icon_list.is_array() ? data_->right_icon_list : Json::array();
    for (size_t i = 0; i < icons.size(); ++i) {
        auto icon = make<AsynImageView>(CGRectMake(18 * static_cast<CGFloat>(i), 0, 16, 16));
        icon->tag = kMetaTag + static_cast<long>(i);
        icon->contentMode = UIViewContentModeScaleAspectFit;
        icon->setBackgroundColor(UIColor::clearColor());
        const std::string url = jsonText(icons[i], "url");
        // An icon without a URL is still added with a null picture, so it keeps its 18-point place
        // and the tags stay consecutive.
        icon->setImageWithURL(url.empty() ? nullptr : NSURL::URLWithString(imageServiceURL(url, {16, 16}, false)));
        metaView->addSubview(icon);
    }
    metaCounts = icons.size();
    // Strip width including the space after the last icon: three icons give 54. The age label
    // below is shortened by it.
    const CGFloat T = 18 * static_cast<CGFloat>(icons.size());
    const Json& medals = data_->medal_list.is_array() ? data_->medal_list : Json::array();
    for (size_t i = 0; i < medals.size(); ++i) {
        const CGSize size{L.medalWidth, L.medalIconHeight};
        auto medal = make<AsynImageView>(CGRectMake(L.medalStep * static_cast<CGFloat>(i), 0, size.width, size.height));
        medal->tag = kMedalTag + static_cast<long>(i);
        medal->contentMode = UIViewContentModeScaleAspectFit;
        const std::string logo = jsonText(medals[i], "logo");
        medal->setImageWithURL(logo.empty() ? nullptr : NSURL::URLWithString(imageServiceURL(logo, size, false)));
        medalImageView->addSubview(medal);
    }
    medalCounts = static_cast<long>(medals.size());
    const CGFloat M = L.medalStep * static_cast<CGFloat>(medals.size());

    avatarImageView->setFrame(L.avatar);
    const std::string avatar = data_->avatar_url.value_or("");
    // The avatar is requested at 80 points in each class, while its frame is 70, 80 or 88 wide;
    // the aspect fill mode makes up the difference.
    avatarImageView->setImageWithURL(avatar.empty() ? nullptr : NSURL::URLWithString(imageServiceURL(avatar, {80, 80}, true)),
                                     UIImage::imageNamed(L.placeholder));
    videoImageView->setFrame(L.video);
    videoImageView->setHidden(!truthy(data_->has_video));
    const CGFloat A = CGRectGetMaxX(L.avatar);

    // The price: bold figures, a small grey "起".
    const std::string price = "￥" + data_->min_price.value_or("") + "起";
    auto priced = make<NSMutableAttributedString>(price);
    // Attribute ranges count UTF-16 units, not the bytes of the string. "￥100起" has 5 units, so
    // the figures cover 0 to 3 and the tail is unit 4. Even without a price "￥起" has 2 units, so
    // length - 1 never wraps below zero.
    const unsigned long length = TextUTF16::length(price);
    TextAttributes figures;
    figures.font = UIFont::fontWithName("Helvetica-Bold", L.priceFont);
    priced->addAttributes(figures, NSRange{0, length - 1});
    TextAttributes tail;
    tail.font = UIFont::systemFontOfSize(L.priceTailFont);
    tail.foregroundColor = lbsRgb(156, 156, 156);
    priced->addAttributes(tail, NSRange{length - 1, 1});
    priceLabel->setAttributedText(priced);
    priceLabel->setHidden(!truthy(data_->has_course));
    // Measured for the whole text including the tail. The width also enters the name's limit
    // below, even when the price is hidden.
    const CGFloat pw = UILabel_utils::labelLength(priceLabel, price, UIFont::systemFontOfSize(L.priceFont));
    priceLabel->setFrame(CGRectMake(W - 10 - pw, L.priceY, pw, L.priceHeight));

    nameLabel->setText(data_->name.value_or(""));
    const CGFloat nw = UILabel_utils::labelLength(nameLabel);
    // On the 4.7 card with W 355, A 90, two medals (M 30) and a price 60 wide, the limit is 355 -
    // 90 - 45 - 30 - 60 = 130. The name then ends at 225, the online mark at 243 and the medals at
    // 275, clear of the price at 285.
    const CGFloat limit = W - A - L.nameLimitGap - (L.nameLimitHoldsMedals ? M : 0) - pw;
    nameLabel->setFrame(CGRectMake(A + 5, L.nameY, std::min(nw, limit), L.nameHeight));
    const bool online = truthy(data_->is_online);
    onlineEducationImageView->setFrame(
        CGRectMake(CGRectGetMaxX(nameLabel->frame()) + 5, L.onlineY, L.onlineWidth, L.onlineHeight));
    onlineEducationImageView->setHidden(!online);
    // A hidden online mark keeps its frame, so the medals must measure from the name instead, or
    // they would leave a hole where it would have been.
    const CGFloat medalX = online ? CGRectGetMaxX(onlineEducationImageView->frame()) + 2 : CGRectGetMaxX(nameLabel->frame()) + 5;
    medalImageView->setFrame(CGRectMake(medalX, L.medalY, M, L.medalHeight));

    const std::string tag = jsonText(data_->market, "tag_name");
    promotionLabel->setHidden(tag.empty());
    promotionImageView->setHidden(tag.empty());
    if (!tag.empty()) {
        promotionLabel->setText(tag);
        // Measured at size 12 although the label draws at 10, which leaves some room on both sides
        // of the centred text.
        const CGFloat tw = UILabel_utils::labelLength(promotionLabel, tag, UIFont::systemFontOfSize(12));
        // The tag straddles the card's top edge, 9 points above and 9 below. The card starts 10
        // points down in this view, so the tag still lies inside it. The triangle fills the 6
        // points to its left, above the edge.
        promotionLabel->setFrame(CGRectMake(W - tw, -9, tw, 18));
        promotionImageView->setFrame(CGRectMake(W - tw - 6, -9, 6, 9));
    }

    metaView->setFrame(CGRectMake(W - 10 - T, bottom(nameLabel) + 5, T, L.iconHeight));
    teachAgeLabel->setText(teachAgeText(data_));
    // The row ends at W - T - 15, 5 points before the icon strip. The rows below it have no strip
    // beside them and run to W - 10.
    teachAgeLabel->setFrame(CGRectMake(A + 5, bottom(nameLabel) + L.ageGap, W - A - T - 20, L.ageHeight));
    teachingNameLabel->setText(data_->show_subject.value_or(""));
    teachingNameLabel->setFrame(CGRectMake(A + 5, bottom(teachAgeLabel) + L.subjectGap, W - A - 15, L.subjectHeight));
    signatureLabel->setText(data_->short_introduce.value_or(""));
    signatureLabel->setFrame(CGRectMake(A + 5, bottom(teachingNameLabel) + L.signatureGap, W - A - 15, L.signatureHeight));

    addressLabel->setText(data_->show_distance.value_or(""));
    const CGFloat dw = UILabel_utils::labelLength(addressLabel);
    addressLabel->setFrame(CGRectMake(W - dw - 10, U + L.distanceY, dw, L.distanceHeight));
    // Gap and width are paired in each table so that the mark ends 2 points before the distance:
    // 20 - 8, 24 - 12 and 25 - 13 all give 12, against the text's margin of 10.
    positionImageView->setFrame(CGRectMake(W - dw - L.positionGap, U + L.positionY, L.positionWidth, L.positionHeight));

    // The footer facts, the free courses in orange at the end.
    const std::string facts = footerText(data_);
    auto footer = make<NSMutableAttributedString>(facts);
    if (asInteger(data_->free_course_count) > 0) {
        const unsigned long total = TextUTF16::length(facts);
        // footerText puts the free courses last, so they are coloured by counting back from the
        // end. "a·b·3免费课" has 8 units and the suffix 4, giving the range from 4, length 4. The
        // suffix must be spelled as in footerText; min keeps the start from going below zero.
        const unsigned long free = std::min(total, TextUTF16::length(data_->free_course_count.value_or("") + "免费课"));
        TextAttributes orange;
        orange.foregroundColor = lbsRgb(255, 127, 0);
        footer->addAttributes(orange, NSRange{total - free, free});
    }
    introductionLabel->setAttributedText(footer);
    // The width left depends on the distance measured above, so a longer distance shortens the
    // facts.
    introductionLabel->setFrame(CGRectMake(10, U + L.footerY, W - dw - L.footerGap, L.footerHeight));
}
