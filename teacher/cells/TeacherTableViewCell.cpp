/*
 * Draws a teacher card, optionally under a band that introduces teachers from other cities.
 * setUpView builds the views once; setData stores the model, starts the image loads through
 * loadViewData and asks for layout; layoutSubviews then writes the texts and computes the frames
 * from the metrics of the current screen class. metaLenth and medalViewLenth carry the widths of
 * the two icon rows from loading to layout. Medal icons arrive later and are placed by
 * layoutMedals, which the load callbacks run again. rowHeight has to agree with where setType puts
 * the card.
 */
#include "teacher/cells/TeacherTableViewCell.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/Base/NSString+utils.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSURL.h"
#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "ui/widgets/AsynImageView.h"

namespace {

// Takes 0xRRGGBB and gives an opaque colour: 0xff7f00 becomes red 1, green 127/255 and blue 0.
Ref<UIColor> hexColour(unsigned rgb) {
    return UIColor::colorWithRed(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1);
}
Ref<UIColor> systemOrange() { return UIColor::colorWithRed(1, 0.5, 0, 1); }

// The model carries its flags and numbers as optional text. Missing text, or text that can't be
// read as a boolean, counts as false; integer below gives 0 in the same cases.
bool flag(const std::optional<std::string>& text) { return text && jsonAsBool(Json(*text)).value_or(false); }
long integer(const std::optional<std::string>& text) { return text ? jsonAsLong(Json(*text)).value_or(0) : 0; }

// The clear background lets the card's pressed colour show through the labels.
Ref<UILabel> teacherRowLabel(const Ref<UIColor>& colour) {
    auto l = make<UILabel>();
    l->textColor = colour;
    l->setBackgroundColor(UIColor::clearColor());
    return l;
}

CGFloat textWidth(const std::string& text, const Ref<UIFont>& font) {
    return static_cast<CGFloat>(NSString_utils::stringLengthWithFont(text, font));
}

// The picture service's copy of an address at `pixels` square, with that edge mode.
std::string sizedAddress(const std::string& address, const char* format, int pixels) {
    // The format has to hold exactly two int conversions, and both receive the same edge length:
    // 16 points at scale 3 ask for 48 by 48. snprintf cuts a suffix that doesn't fit in 96 bytes.
    char suffix[96];
    std::snprintf(suffix, sizeof suffix, format, pixels, pixels);
    return address + suffix;
}

constexpr unsigned kInk = 0x333333, kGrey = 0x9c9c9c, kHairline = 0xe5e5e5, kOrange = 0xff7f00;
// layoutSubviews colours characters 7 to 11 of this text by position, so a new wording needs a new
// range there.
constexpr const char* kBandText = "以下是其他城市可视频上课的老师";

}  // namespace

// A scale of 3 decides by itself, whatever the height. At scale 2 the height must be 667, with a
// tolerance so small that the comparison is in effect exact. Other screens fall to Standard.
TeacherTableViewCell::ScreenClass TeacherTableViewCell::screenClass() {
    auto screen = UIScreen::mainScreen();
    if (screen->scale() == 3) return Inch55;
    if (screen->scale() == 2 && std::fabs(screen->bounds().size.height - 667) < 0x1p-52) return Inch47;
    return Standard;
}

const TeacherTableViewCell::Metrics& TeacherTableViewCell::metrics(ScreenClass kind) {
    // The enum value is the index, so the rows must stay in the order of the ScreenClass values.
    // The fields are filled by position: a new one has to go in at the same place in all three
    // rows. The table is static, so the returned reference stays valid.
    static const Metrics table[] = {
        {115,
         90,
         125,
         {10, 10, 70, 70},
         "ic_nophoto.png",
         63,
         10,
         16,
         13,
         10,
         10,
         16,
         14,
         14,
         "ic_onlinevideo.png",
         16,
         17,
         4,
         15,
         12,
         15,
         12,
         15,
         12,
         6.5,
         12,
         11,
         "ic_gray_position",
         {8, 10},
         7.5,
         5,
         15,
         12,
         30,
         14},
        {130,
         100,
         140,
         {10, 10, 80, 80},
         "ic_nophoto_hd4.7.png",
         73,
         8,
         22,
         18,
         12,
         10,
         20,
         16,
         16,
         "ic_onlinevideo_hd4.7.png",
         18,
         18,
         4,
         16,
         13,
         17,
         14,
         16,
         13,
         7,
         16,
         13,
         "ic_lightgary_position_hd4.7.png",
         {12, 16},
         7,
         7,
         16,
         13,
         30,
         15},
        {145,
         110,
         155,
         {11, 11, 88, 88},
         "ic_nophoto_hd5.5.png",
         85,
         9,
         23,
         20,
         14,
         11,
         21,
         18,
         18,
         "ic_onlinevideo_hd5.5.png",
         18,
         15,
         5,
         18,
         15,
         18,
         16,
         18,
         15,
         7.5,
         20,
         15,
         "ic_lightgary_position_hd5.5.png",
         {13, 18},
         8.5,
         8.5,
         18,
         15,
         45,
         15},
    };
    return table[kind];
}

CGFloat TeacherTableViewCell::rowHeight(const Ref<TeacherModel>& teacher) {
    const CGFloat base = metrics().rowHeight;
    // The card normally starts at y 10 and, under the band, at kBandHeight, so the row grows by
    // the difference. Any first_local other than 0 brings the band, the same test that setType
    // makes. A null teacher gives the plain height.
    return teacher && integer(teacher->first_local) != 0 ? base + kBandHeight - 10 : base;
}

void TeacherTableViewCell::setUpView() {
    selectionStyle = UITableViewCellSelectionStyleNone;
    const CGFloat W = bounds().size.width;

    unLocalView = make<UIView>(CGRectMake(0, 0, W, kBandHeight));
    unLocalView->setHidden(true);
    // The band takes its taps, so a tap on it selects no row.
    unLocalView->addGestureRecognizer(
        make<UITapGestureRecognizer>(self<TeacherTableViewCell>(), &TeacherTableViewCell::bandTapped));
    auto box = make<UIView>(CGRectMake(10, 15, W - 20, 44));
    box->setBackgroundColor(UIColor::whiteColor());
    box->layer()->borderWidth = 0.5;
    box->layer()->borderColor = hexColour(kHairline);
    // The box has no frame set in layoutSubviews, so this mask is what keeps it 10 points from
    // both edges when the row's width changes.
    box->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    unLocalView->addSubview(box);
    unLocalLabel = teacherRowLabel(hexColour(kInk));
    unLocalView->addSubview(unLocalLabel);
    mascotView = make<UIImageView>(UIImage::imageNamed("ic_mascot_rec"));
    unLocalView->addSubview(mascotView);
    unLocalLine = make<UIImageView>();
    unLocalLine->setBackgroundColor(hexColour(kHairline));
    unLocalView->addSubview(unLocalLine);
    contentView()->addSubview(unLocalView);

    cellContentView = make<UIView>();
    cellContentView->setBackgroundColor(hexColour(0xf4f4f4));
    contentView()->addSubview(cellContentView);
    headerContentView = make<UIView>();
    headerContentView->setBackgroundColor(UIColor::whiteColor());
    cellContentView->addSubview(headerContentView);

    avatarView = make<AsynImageView>();
    avatarView->setContentMode(UIViewContentModeScaleAspectFill);
    avatarView->layer()->cornerRadius = 2;
    avatarView->setClipsToBounds(true);
    // Touches on the picture go to the views beneath it, so the row can still be selected there.
    avatarView->userInteractionEnabled = false;
    videoView = make<UIImageView>(UIImage::imageNamed("ic_video_darkgray_small.png"));
    priceLabel = teacherRowLabel(systemOrange());
    priceLabel->textAlignment = NSTextAlignmentRight;
    nameLabel = teacherRowLabel(hexColour(kInk));
    onlineView = make<UIImageView>();
    medalImageView = make<UIView>();
    tagLabel = teacherRowLabel(UIColor::whiteColor());
    tagLabel->setFont(UIFont::systemFontOfSize(10));
    tagLabel->textAlignment = NSTextAlignmentCenter;
    tagLabel->setBackgroundColor(hexColour(0xee420f));
    triangleView = make<UIImageView>(UIImage::imageNamed("ic_triangle_orange.png"));
    metaView = make<UIView>();
    ageLabel = teacherRowLabel(systemOrange());
    subjectLabel = teacherRowLabel(hexColour(kInk));
    introLabel = teacherRowLabel(hexColour(kGrey));
    // The order of adding is the drawing order: the video badge comes after the avatar it lies on.
    for (const Ref<UIView>& v :
         std::initializer_list<Ref<UIView>>{avatarView, videoView, priceLabel, nameLabel, onlineView, medalImageView, tagLabel,
                                            triangleView, metaView, ageLabel, subjectLabel, introLabel})
        headerContentView->addSubview(v);
    footerLabel = teacherRowLabel(hexColour(kGrey));
    distanceLabel = teacherRowLabel(hexColour(kGrey));
    distanceLabel->textAlignment = NSTextAlignmentRight;
    pinView = make<UIImageView>();
    for (const Ref<UIView>& v : std::initializer_list<Ref<UIView>>{footerLabel, distanceLabel, pinView})
        cellContentView->addSubview(v);
}

// Gives the recognizer an action to call; the tap ends here.
void TeacherTableViewCell::bandTapped() {}

void TeacherTableViewCell::setData(const Ref<TeacherModel>& teacher) {
    // Compares the model by identity, so a model changed in place and set again isn't reloaded.
    if (teacher == data_) return;
    data_ = teacher;
    loadViewData();
    setNeedsLayout();
}

void TeacherTableViewCell::loadViewData() {
    // Badge row: 16-point icons every 18 points.
    for (const auto& v : metaView->subviews()) v->removeFromSuperview();
    const Json empty = Json::array();
    const Json& badges = data_ && data_->right_icon_list.is_array() ? data_->right_icon_list : empty;
    // The service is asked for device pixels: 16 points are 32 pixels at scale 2.
    const int pixels = static_cast<int>(16 * UIScreen::mainScreen()->scale());
    for (size_t i = 0; i < badges.size(); ++i) {
        auto icon = make<UIImageView>(CGRectMake(18 * static_cast<CGFloat>(i), 0, 16, 16));
        icon->contentMode = UIViewContentModeScaleAspectFit;
        icon->setBackgroundColor(UIColor::clearColor());
        // A badge without a usable address gets no picture but still takes its 18 points, which
        // keeps the positions in step with metaLenth.
        if (auto url = jsonAsText(badges[i].is_object() ? jsonValue(badges[i], "url") : Json()); url && !url->empty())
            UIImageView_WebCache::setImageWithURL(icon, sizedAddress(*url, "@0e_%dw_%dh_1c_0i_1o_90Q_1x.png", pixels));
        metaView->addSubview(icon);
    }
    // Three badges start at 0, 18 and 36 and reserve 54 points, which includes 2 after the last.
    metaLenth = 18 * static_cast<CGFloat>(badges.size());
    medalViewLenth = loadTopIconList(data_ ? data_->top_icon_list : Json(), medalViewLenth);

    if (!data_) return;
    const Metrics& m = metrics();
    // The request is for 80 points square in each screen class, whatever the size of the avatar's
    // frame; the view scales the picture to fill. Without an address the placeholder is still set,
    // so a reused cell doesn't keep the previous teacher's face.
    const int avatarPixels = static_cast<int>(80 * UIScreen::mainScreen()->scale());
    auto placeholder = UIImage::imageNamed(m.avatarPlaceholder);
    if (data_->avatar_url && !data_->avatar_url->empty())
        avatarView->setImageWithURL(
            NSURL::URLWithString(sizedAddress(*data_->avatar_url, "@1e_%dw_%dh_1c_0i_1o_90Q_1x.png", avatarPixels)), placeholder);
    else avatarView->setImageWithURL(nullptr, placeholder);
}

CGFloat TeacherTableViewCell::loadTopIconList(const Json& list, CGFloat) {
    for (const auto& icon : medalIcons) icon->removeFromSuperview();
    medalIcons.clear();
    // Marks this load as the newest. If the row is given teacher A and then B before the queue
    // runs, A's block holds 1 while the counter is at 2, and it returns without adding icons. The
    // block captures the entries by value and the cell weakly, so it neither depends on the model
    // nor keeps the cell alive.
    const unsigned long generation = ++medalGeneration_;
    const Json entries = list.is_array() ? list : Json::array();
    Weak<TeacherTableViewCell> weak = weakSelf<TeacherTableViewCell>();
    // The icons come one main-queue turn later, as the row is being shown.
    dispatch_async(dispatch_get_main_queue(), [weak, entries, generation] {
        auto me = weak.lock();
        if (!me || me->medalGeneration_ != generation) return;
        const CGFloat size = metrics().iconSize;
        for (const auto& entry : entries) {
            auto url = jsonAsText(entry);
            if (entry.is_null() || !url) continue;
            auto icon = make<UIImageView>(CGRectMake(0, 0, size, size));
            icon->contentMode = UIViewContentModeScaleAspectFit;
            me->medalImageView->addSubview(icon);
            me->medalIcons.push_back(icon);
            Weak<UIImageView> weakIcon = icon;
            UIImageView_WebCache::setImageWithURL(
                icon, *url, nullptr, 0,
                [weak, weakIcon, size](const Ref<UIImage>& image, const Ref<NSError>&, ImageCacheType, const std::string&) {
                    auto cell = weak.lock();
                    // A later load drops its icons from the view and the list, so an answer for a
                    // released icon ends here.
                    auto shown = weakIcon.lock();
                    if (!cell || !shown) return;
                    CGRect f = shown->frame();
                    const CGSize s = image ? image->size() : CGSize{0, 0};
                    // Keeps the picture's proportions at the fixed height: 60 by 30 at a size of
                    // 16 becomes 32 wide. A failed load or an empty image falls back to a square.
                    f.size.width = s.width > 0 && s.height > 0 ? s.width * size / s.height : size;
                    shown->setFrame(f);
                    // A new width shifts the icons to its right, so the whole row is placed again.
                    cell->layoutMedals();
                });
        }
        // Places the icons at once with their square frames, before the pictures arrive.
        me->layoutMedals();
    });
    // Returned before the icons exist, so it is an estimate from the number of entries, counting
    // also those the block skips. layoutSubviews uses it to limit the name's width.
    const CGFloat perEntry = metrics().medalPerEntry;
    return static_cast<CGFloat>(entries.size()) * perEntry;
}

void TeacherTableViewCell::layoutMedals() {
    const CGFloat h = metrics().iconSize;
    CGFloat x = 0;
    for (const auto& icon : medalIcons) {
        // Puts 2 points between icons and none before the first: widths of 16 and 32 start at 0
        // and 18 and make a row of 50.
        if (x > 0) x += 2;
        icon->setFrame(CGRectMake(x, 0, icon->frame().size.width, h));
        x += icon->frame().size.width;
    }
    // Changes the size alone. The origin belongs to layoutSubviews, which in turn leaves the width
    // alone, so the two can run in either order.
    CGRect row = medalImageView->frame();
    row.size = {x, h};
    medalImageView->setFrame(row);
}

Ref<NSAttributedString> TeacherTableViewCell::priceText(const std::string& price, const Metrics& m) {
    auto text = make<NSMutableAttributedString>("￥" + price + "起");
    // Counts UTF-16 units, and both added signs are one unit long. For "150" the length is 5: the
    // first 4 units are bold and the last is small and grey. An empty price still has length 2, so
    // both ranges stay valid.
    const unsigned long length = text->length();
    TextAttributes bold;
    bold.font = UIFont::fontWithName("Helvetica-Bold", m.priceBoldSize);
    bold.foregroundColor = systemOrange();
    text->addAttributes(bold, NSRange{0, length - 1});
    TextAttributes last;
    last.font = UIFont::systemFontOfSize(m.priceLastSize);
    last.foregroundColor = hexColour(kGrey);
    text->addAttributes(last, NSRange{length - 1, 1});
    return text;
}

std::string TeacherTableViewCell::ageText(const Ref<TeacherModel>& t) {
    if (!t) return "";
    // The teacher type is tested first, so a student's school_age is ignored. After that -1 stands
    // for more than 30 years, "5" gives "5年教龄", and a missing age is shown as 0 years. A null
    // teacher gives an empty string.
    if (integer(t->teacher_type) == 2) return "在校大学生";
    if (t->school_age && integer(t->school_age) == -1) return "30年以上教龄";
    return (t->school_age ? *t->school_age : std::string("0")) + "年教龄";
}

Ref<NSAttributedString> TeacherTableViewCell::footerText(const Ref<TeacherModel>& t, CGFloat fontSize) {
    std::vector<std::string> items;
    if (t && t->footer_item_list.is_array())
        for (const auto& item : t->footer_item_list)
            if (auto s = jsonAsText(item)) items.push_back(*s);
    const long free = t ? integer(t->free_course_count) : 0;
    std::string line;
    // The dot follows an item when something comes after it, be it another item or the free-course
    // count. Items A and B with 3 free courses give "A·B·3免费课"; with none they give "A·B".
    for (size_t i = 0; i < items.size(); ++i) line += items[i] + (free >= 1 || i + 1 < items.size() ? "·" : "");
    // Measured before the count is added, and in UTF-16 units because attribute ranges use those
    // and not bytes. For "A·B·" it is 4, so the orange range starts at 4.
    const unsigned long plain = TextUTF16::length(line);
    if (free >= 1) line += *t->free_course_count + "免费课";
    TextAttributes base;
    base.font = UIFont::systemFontOfSize(fontSize);
    base.foregroundColor = hexColour(kGrey);
    auto text = make<NSMutableAttributedString>(line, base);
    if (free >= 1) {
        TextAttributes orange;
        orange.foregroundColor = hexColour(kOrange);
        text->addAttributes(orange, NSRange{plain, text->length() - plain});
    }
    return text;
}

// Shows or hides the band and places the card accordingly. It uses the same offsets as rowHeight,
// so the two have to be changed together.
void TeacherTableViewCell::setType(long type) {
    const Metrics& m = metrics();
    const CGFloat W = bounds().size.width;
    unLocalView->setHidden(type == 0);
    cellContentView->setFrame(CGRectMake(10, type != 0 ? kBandHeight : 10, W - 20, m.cardHeight));
}

void TeacherTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const Metrics& m = metrics();
    const ScreenClass kind = screenClass();
    const CGFloat W = bounds().size.width, cardW = W - 20;
    const Ref<TeacherModel>& t = data_;
    const auto text = [](const std::optional<std::string>& v) { return v.value_or(""); };

    // The band.
    unLocalView->setFrame(CGRectMake(0, 0, W, kBandHeight));
    auto band = make<NSMutableAttributedString>(kBandText);
    TextAttributes bandFont;
    bandFont.font = UIFont::systemFontOfSize(m.bandFont);
    bandFont.foregroundColor = hexColour(kInk);
    band->addAttributes(bandFont, NSRange{0, band->length()});
    TextAttributes highlight;
    highlight.foregroundColor = hexColour(kOrange);
    // Covers "可视频上课", the units from 7 to 11 of kBandText. It sets just the colour, so the font
    // given to the whole text above stays.
    band->addAttributes(highlight, NSRange{7, 5});
    unLocalLabel->setAttributedText(band);
    unLocalLabel->setFrame(CGRectMake(20, 15, W - 80, 44));
    // The mascot starts above the box, at y 2 against 15, and ends 15 points from the right edge
    // on Standard screens and 25 on the others.
    mascotView->setFrame(CGRectMake(W - (kind == Standard ? 87 : 97), 2, 72, 52));
    unLocalLine->setFrame(CGRectMake(0, 74.5, W, 0.5));

    setType(0);
    headerContentView->setFrame(CGRectMake(0, 0, cardW, m.headerHeight));
    avatarView->setFrame(m.avatar);
    videoView->setFrame(CGRectMake(15, m.videoBadgeY, 18, 12));
    videoView->setHidden(!(t && flag(t->has_video)));

    // Price at the right.
    const std::string price = t ? text(t->min_price) : std::string();
    priceLabel->setAttributedText(priceText(price, m));
    // Needed before the name is laid out, because the name gives up this width.
    const CGFloat priceW = textWidth("￥" + price + "起", UIFont::systemFontOfSize(m.priceBoldSize));
    priceLabel->setFrame(CGRectMake(cardW - 10 - priceW, m.priceTop, priceW, m.priceHeight));
    priceLabel->setHidden(!(t && flag(t->has_course)));

    // Name, online icon, medals.
    const CGFloat left = CGRectGetMaxX(m.avatar) + 5;
    nameLabel->setFont(UIFont::systemFontOfSize(m.nameFont));
    nameLabel->setText(t ? text(t->name) : std::string());
    // The name gets what the avatar, medals and price leave. With a card of 300, an avatar ending
    // at 80, medals of 32 and a price of 50, that is 300 - 80 - 40 - 32 - 50 = 98, and a name 120
    // wide is cut to 98. The lower bound of 0 prevents a negative width when nothing is left.
    const CGFloat nameLimit = cardW - CGRectGetMaxX(m.avatar) - 40 - medalViewLenth - priceW;
    const CGFloat nameW = std::max<CGFloat>(0, std::min(textWidth(nameLabel->text(), nameLabel->font()), nameLimit));
    nameLabel->setFrame(CGRectMake(left, m.nameTop, nameW, m.nameHeight));
    const bool online = t && flag(t->is_online);
    onlineView->setImage(UIImage::imageNamed(m.onlineImage));
    onlineView->setHidden(!online);
    const CGFloat nameMid = m.nameTop + m.nameHeight / 2;
    onlineView->setFrame(
        CGRectMake(CGRectGetMaxX(nameLabel->frame()) + 5, nameMid - m.iconSize / 2, online ? m.iconSize : 0, m.iconSize));
    CGRect medals = medalImageView->frame();
    medals.origin = {CGRectGetMaxX(onlineView->frame()) + 2, nameMid - m.iconSize / 2};
    // Keeps the width that layoutMedals set from the loaded icons.
    medals.size.height = m.iconSize;
    medalImageView->setFrame(medals);

    // Promotion tag at the header's top right.
    const Json& market = t ? t->market : Json();
    const auto tag = market.is_object() ? jsonAsText(jsonValue(market, "tag_name")) : std::nullopt;
    tagLabel->setHidden(!tag);
    triangleView->setHidden(!tag);
    if (tag) {
        tagLabel->setText(*tag);
        // Measured at 12 points but drawn at 10, which leaves some room beside the centred text.
        const CGFloat tagW = textWidth(*tag, UIFont::systemFontOfSize(12));
        // Half of the 18-point tag stands above the header's top edge; the triangle fills the
        // corner to its left over that upper half.
        tagLabel->setFrame(CGRectMake(cardW - tagW, -9, tagW, 18));
        triangleView->setFrame(CGRectMake(cardW - tagW - 6, -9, 6, 9));
    }

    // Badge row under the name, then the three lines.
    metaView->setFrame(CGRectMake(cardW - 10 - metaLenth, CGRectGetMaxY(nameLabel->frame()) + 5, metaLenth, m.badgeRowHeight));
    ageLabel->setFont(UIFont::systemFontOfSize(m.ageFont));
    ageLabel->setText(ageText(t));
    // Gives up the badge row's width. With a card of 300, an avatar ending at 80 and 54 points of
    // badges, the label is 146 wide and ends at 231, 5 points before the badges at 236.
    ageLabel->setFrame(CGRectMake(left, CGRectGetMaxY(nameLabel->frame()) + m.lineGap,
                                  cardW - CGRectGetMaxX(m.avatar) - metaLenth - 20, m.ageHeight));
    subjectLabel->setFont(UIFont::systemFontOfSize(m.subjectFont));
    subjectLabel->setText(t ? text(t->show_subject) : std::string());
    subjectLabel->setFrame(
        CGRectMake(left, CGRectGetMaxY(ageLabel->frame()) + m.lineGap, cardW - CGRectGetMaxX(m.avatar) - 15, m.subjectHeight));
    introLabel->setFont(UIFont::systemFontOfSize(m.introFont));
    introLabel->setText(t ? text(t->short_introduce) : std::string());
    introLabel->setFrame(
        CGRectMake(left, CGRectGetMaxY(subjectLabel->frame()) + m.lineGap, cardW - CGRectGetMaxX(m.avatar) - 15, m.introHeight));

    // Footer under the header: items on the left, the distance and its pin on the right.
    const CGFloat below = m.headerHeight;
    distanceLabel->setFont(UIFont::systemFontOfSize(m.distanceFont));
    distanceLabel->setText(t ? text(t->show_distance) : std::string());
    // Measured first, because the pin stands 2 points left of the distance and the footer text
    // gives up this width.
    const CGFloat distanceW = textWidth(distanceLabel->text(), distanceLabel->font());
    distanceLabel->setFrame(CGRectMake(cardW - 10 - distanceW, below + m.distanceTop, distanceW, m.distanceHeight));
    pinView->setImage(UIImage::imageNamed(m.pinImage));
    pinView->setFrame(
        CGRectMake(distanceLabel->frame().origin.x - 2 - m.pinSize.width, below + m.pinTop, m.pinSize.width, m.pinSize.height));
    footerLabel->setAttributedText(footerText(t, m.footerFont));
    footerLabel->setFrame(CGRectMake(10, below + m.footerTop, cardW - distanceW - m.footerWidthInset, m.footerHeight));

    // Settles whether the band shows and where the card sits, replacing the plain state set above.
    // The frames in between are relative to the card, so they don't depend on it.
    setType(t ? integer(t->first_local) : 0);
}

void TeacherTableViewCell::setCardColour(const Ref<UIColor>& colour) {
    // The header covers the upper part of the card with its own background, so both need the
    // colour.
    cellContentView->setBackgroundColor(colour);
    headerContentView->setBackgroundColor(colour);
}

void TeacherTableViewCell::setHighlighted(bool highlighted, bool animated) {
    BaseTableViewCell::setHighlighted(highlighted, animated);
    // The selection style is none, so the pressed look comes from this colour. It changes at once,
    // whatever the animated argument says; setSelected works the same way.
    setCardColour(highlighted ? hexColour(0xe7e7e7) : UIColor::whiteColor());
}

void TeacherTableViewCell::setSelected(bool selected, bool animated) {
    BaseTableViewCell::setSelected(selected, animated);
    setCardColour(selected ? hexColour(0xe7e7e7) : UIColor::whiteColor());
}
