// The small rows of the teacher detail home tab (and the coupon and web-detail entries of the
// courses tab).

#include "app/Base/NSString+utils.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImageView.h"
#include "teacher/View/rows/TeacherDetailAlbumTableViewCell.h"
#include "teacher/View/rows/TeacherDetailCouponTableViewCell.h"
#include "teacher/View/rows/TeacherDetailExperienceTableViewCell.h"
#include "teacher/View/rows/TeacherDetailOnlineDesTableViewCell.h"
#include "teacher/View/rows/TeacherDetailPositionTableViewCell.h"
#include "teacher/View/rows/TeacherDetailQRTableViewCell.h"
#include "teacher/View/rows/TeacherDetailRecordTableViewCell.h"
#include "teacher/View/rows/TeacherDetailSelfIntroTableViewCell.h"
#include "teacher/View/rows/TeacherDetailTeacherIDTableViewCell.h"
#include "teacher/View/TeacherDetailViewKit.h"
#include "teacher/View/rows/TeacherDetailWebInfoTableViewCell.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UILabel+utils.h"

using namespace UIColor_VXCommon;
using namespace TeacherDetailViewKit;

namespace {

// Builds a new view on each call, because a view can sit in one superview at a time and two rows
// can't share an arrow.
Ref<UIImageView> arrow() { return make<UIImageView>(UIImage::imageNamed("ic_arrow_next_gray_n.png")); }

// The accessory 10 points from the right edge, centred.
void placeAccessory(UITableViewCell& cell) {
    // Moves the accessory and keeps its size. In a row 320 wide and 44 high, an accessory of 8 by
    // 14 goes to x 302 and y 15. Callers run this after the base layoutSubviews, so that this
    // position is the one that stays.
    auto a = cell.accessoryView();
    if (!a) return;
    CGRect f = a->frame();
    a->setFrame({cell.bounds().size.width - 10 - f.size.width, (cell.bounds().size.height - f.size.height) / 2, f.size.width,
                 f.size.height});
}

// A label across the row between the side insets, full height.
void fillRow(UITableViewCell& cell, const Ref<UILabel>& l) {
    CGRect b = cell.contentView()->bounds();
    l->setFrame({kSideInset, 0, b.size.width - 2 * kSideInset, b.size.height});
}

// Wraps at the screen width less 20, in the 14-point size that the self-introduction, record and
// case labels are made with. If those labels change size, this has to change too, or rows come out
// cut short or too tall. Missing text is measured as an empty string.
double textHeight(const std::optional<std::string>& text) {
    return NSString_utils::stringHeightWithFont(text.value_or(""), UIFont::systemFontOfSize(14), {screenWidth() - 20, 1e7});
}

}  // namespace

// --- position

void TeacherDetailPositionTableViewCell::didInit() {
    UITableViewCell::didInit();
    applyRowBackgrounds(*this);
    label = TeacherDetailViewKit::label(13, vx_grey_400());
    contentView()->addSubview(label);
    setAccessoryView(arrow());
}

// Needs didInit to have run, since it writes into the label made there. A missing address leaves
// the caption standing alone.
void TeacherDetailPositionTableViewCell::setArea(const std::optional<std::string>& value) {
    area = value;
    label->setAttributedText(styledText({{"位置：", 13, vx_grey_400()}, {value.value_or(""), 14, vx_grey_600()}}));
    setNeedsLayout();
}

void TeacherDetailPositionTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    fillRow(*this, label);
    placeAccessory(*this);
    placeBottomLine(*this, line_);
}

// --- rates

void TeacherDetailOnlineDesTableViewCell::didInit() {
    UITableViewCell::didInit();
    applyRowBackgrounds(*this);
    label = TeacherDetailViewKit::label(13, vx_grey_400());
    contentView()->addSubview(label);
}

void TeacherDetailOnlineDesTableViewCell::setPoint(const std::optional<std::string>& rate) {
    if (!rate) return;
    // Shares the one label with setTime, so whichever of the two ran last decides what the row
    // shows.
    point = rate;
    label->setAttributedText(styledText({{"在线课准时率：", 13, vx_grey_400()}, {*rate, 14, vx_orange_600()}}));
}

// A missing time or rate becomes an empty run while its caption stays. The point field is left
// alone and keeps the last rate given to setPoint.
void TeacherDetailOnlineDesTableViewCell::setTime(const std::optional<std::string>& time,
                                                  const std::optional<std::string>& rate) {
    label->setAttributedText(styledText({{"咨询回复时间：", 13, vx_grey_400()},
                                         {time.value_or(""), 14, vx_orange_600()},
                                         {" 回复率：", 13, vx_grey_400()},
                                         {rate.value_or(""), 14, vx_orange_600()}}));
}

void TeacherDetailOnlineDesTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    fillRow(*this, label);
    placeBottomLine(*this, line_);
}

// --- self-introduction

void TeacherDetailSelfIntroTableViewCell::didInit() {
    UITableViewCell::didInit();
    applyRowBackgrounds(*this);
    selectionStyle = UITableViewCellSelectionStyleNone;
    label = TeacherDetailViewKit::label(14, vx_grey_600());
    label->setNumberOfLines(0);
    contentView()->addSubview(label);
}

// Stores the text and leaves the label as it is; layoutSubviews copies it over on the next layout
// pass.
void TeacherDetailSelfIntroTableViewCell::setIntroduce(const std::optional<std::string>& text) {
    introduce = text;
    setNeedsLayout();
}

// The 30 is the two 15-point margins that layoutSubviews leaves above and below. Text 34 points
// high gives a row of 64, and the layout then hands 64 - 30 = 34 back to the label, so both places
// have to change together.
double TeacherDetailSelfIntroTableViewCell::getSelfIntroCellHeight(const std::optional<std::string>& text) {
    return textHeight(text) + 30;
}

void TeacherDetailSelfIntroTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    CGRect b = contentView()->bounds();
    label->setText(introduce.value_or(""));
    label->setFrame({kSideInset, 15, b.size.width - 2 * kSideInset, b.size.height - 30});
}

// --- past experience

void TeacherDetailRecordTableViewCell::didInit() {
    UITableViewCell::didInit();
    applyRowBackgrounds(*this);
    titleLabel = TeacherDetailViewKit::label(14, vx_grey_600());
    contentLabel = TeacherDetailViewKit::label(14, vx_grey_600());
    contentLabel->setNumberOfLines(0);
    contentView()->addSubview(titleLabel);
    contentView()->addSubview(contentLabel);
}

void TeacherDetailRecordTableViewCell::setExperience(const Ref<ExperienceModel>& record) {
    experience = record;
    setNeedsLayout();
}

// 59 is everything but the content: 15 above the dates, 14 for the date line, 15 between and 15
// below. Content 34 high makes a row of 93, and the label then runs from y 44 to 78.
double TeacherDetailRecordTableViewCell::getRecordCellHeight(const std::optional<std::string>& content) {
    return textHeight(content) + 59;
}

void TeacherDetailRecordTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    CGRect b = contentView()->bounds();
    double w = b.size.width - 2 * kSideInset;
    // A missing date leaves its side of the dashes empty: a start of 2015 without an end reads
    // "2015--". A null record blanks both labels.
    titleLabel->setText(experience ? experience->start_date.value_or("") + "--" + experience->end_date.value_or("") : "");
    titleLabel->setFrame({kSideInset, 15, w, 14});
    contentLabel->setText(experience ? experience->content.value_or("") : "");
    contentLabel->setFrame({kSideInset, 44, w, b.size.height - 59});
}

// --- case

void TeacherDetailExperienceTableViewCell::didInit() {
    UITableViewCell::didInit();
    applyRowBackgrounds(*this);
    titleLabel = TeacherDetailViewKit::label(14, vx_grey_600());
    titleLabel->setNumberOfLines(0);
    contentLabel = TeacherDetailViewKit::label(14, vx_grey_600());
    contentLabel->setNumberOfLines(0);
    contentView()->addSubview(titleLabel);
    contentView()->addSubview(contentLabel);
}

void TeacherDetailExperienceTableViewCell::setCases(const Ref<CaseModel>& item) {
    cases = item;
    setNeedsLayout();
}

namespace {
// Serves both the height and the layout, so the text measured is the text shown. A case without a
// date still starts with the two spaces; a null case gives an empty string.
std::string caseTitle(const Ref<CaseModel>& item) {
    return item ? item->date.value_or("") + "  " + item->title.value_or("") : "";
}
}  // namespace

// 45 is three 15-point spaces: above the title, between title and content, and below the content.
// A title 17 high over content 51 high gives 17 + 45 + 51 = 113.
double TeacherDetailExperienceTableViewCell::getExperienceCellHeight(const Ref<CaseModel>& item) {
    return textHeight(caseTitle(item)) + 45 + textHeight(item ? item->content : std::nullopt);
}

void TeacherDetailExperienceTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    double w = contentView()->bounds().size.width - 2 * kSideInset;
    // The 14 is a provisional height. labelHeight is handed nothing but the label, so the width
    // and the text have to be in place before it is called. The content label goes through the
    // same steps.
    titleLabel->setFrame({kSideInset, 15, w, 14});
    titleLabel->setText(caseTitle(cases));
    titleLabel->setFrame({kSideInset, 15, w, UILabel_utils::labelHeight(titleLabel)});
    // Reads the title's measured height back from its frame, so a title that wraps pushes the
    // content down.
    double y = titleLabel->frame().origin.y + titleLabel->frame().size.height + 15;
    contentLabel->setFrame({kSideInset, y, w, 14});
    contentLabel->setText(cases ? cases->content.value_or("") : "");
    contentLabel->setFrame({kSideInset, y, w, UILabel_utils::labelHeight(contentLabel)});
}

// --- album strip

double TeacherDetailAlbumTableViewCell::tileSide() { return (screenWidth() - 20 - 42) / 4; }

void TeacherDetailAlbumTableViewCell::didInit() {
    UITableViewCell::didInit();
    applyRowBackgrounds(*this);
    selectionStyle = UITableViewCellSelectionStyleNone;
    container = make<UIView>();
    contentView()->addSubview(container);
}

// Rebuilds the strip from nothing. The old tiles come down before the type check, so a value that
// isn't an array leaves an empty strip. The photos field keeps the whole list, though at most the
// first four entries get a tile.
void TeacherDetailAlbumTableViewCell::setPhotos(const Json& list) {
    photos = list;
    for (const auto& t : tiles) t->removeFromSuperview();
    tiles.clear();
    if (!list.is_array()) return;
    // tileSide takes off the container's two 10-point margins and three 14-point gaps. On a
    // 320-point screen that is (320 - 20 - 42) / 4 = 64.5, so tiles start at 0, 78.5, 157 and
    // 235.5, and the last ends at 300, the container's width in a full-width row.
    const double s = tileSide();
    for (size_t i = 0; i < list.size() && i < 4; ++i) {
        const Json& item = list[i];
        auto tile = make<AsynImageView>(CGRect{(s + 14) * static_cast<double>(i), 0, s, s});
        auto img = text(item, "img");
        // An entry without a play_url is a picture and is requested at the tile's size. One with a
        // play_url is a video: its cover loads from the address as given and gets a play icon on
        // top.
        if (isEmpty(text(item, "play_url"))) {
            if (auto url = sizedImageURL(img, s, s)) tile->setImageWithURL(url);
        } else {
            if (!isEmpty(img)) tile->setImageWithURL(NSURL::URLWithString(*img));
            auto play = make<UIImageView>(UIImage::imageNamed("ic_detail_video_n.png"));
            // The image view takes its size from its image, so the icon is centred at its natural
            // size.
            CGSize p = play->frame().size;
            play->setFrame({(s - p.width) / 2, (s - p.height) / 2, p.width, p.height});
            play->accessibilityIdentifier = "teacher-album-play";
            tile->addSubview(play);
        }
        container->addSubview(tile);
        tiles.push_back(tile);
    }
}

void TeacherDetailAlbumTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    CGRect b = contentView()->bounds();
    // The tiles have frames relative to the container, so moving the container is enough and they
    // need no layout of their own.
    container->setFrame({10, 10, b.size.width - 20, b.size.height - 20});
}

// --- web detail entry

void TeacherDetailWebInfoTableViewCell::didInit() {
    UITableViewCell::didInit();
    applyRowBackgrounds(*this);
    iconView = make<UIImageView>(UIImage::imageNamed("ic_detail_grahpic_n.png"));
    CGSize s = iconView->frame().size;
    // Counts on a row 44 high, as does the label below; an icon 20 high goes to y 12. The frames
    // are set once, as the class has no layoutSubviews of its own.
    iconView->setFrame({kSideInset, (44 - s.height) / 2, s.width, s.height});
    contentView()->addSubview(iconView);
    label = TeacherDetailViewKit::label(14, vx_grey_600());
    label->setText("查看老师图文详情");
    label->setFrame({kSideInset + s.width + 8, 0, 200, 44});
    contentView()->addSubview(label);
    setAccessoryView(arrow());
}

// --- coupon entry

void TeacherDetailCouponTableViewCell::didInit() {
    UITableViewCell::didInit();
    applyRowBackgrounds(*this);
    label = TeacherDetailViewKit::label(15, vx_grey_600());
    label->setText("课程优惠券");
    detailLabel = TeacherDetailViewKit::label(13, vx_blue());
    detailLabel->setText("可抵现金");
    detailLabel->textAlignment = NSTextAlignmentRight;
    contentView()->addSubview(label);
    contentView()->addSubview(detailLabel);
    setAccessoryView(arrow());
}

void TeacherDetailCouponTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    // Has to come before the detail label, which is placed from the arrow's frame.
    placeAccessory(*this);
    double h = bounds().size.height;
    label->setFrame({kSideInset, 0, 150, h});
    // The detail text ends 8 points left of the arrow. With the arrow at 302 and a text 52 wide,
    // it starts at 302 - 8 - 52 = 242. Without an accessory, the point 10 in from the right edge
    // takes the arrow's place.
    double arrowX = accessoryView() ? accessoryView()->frame().origin.x : bounds().size.width - 10;
    double w = UILabel_utils::labelLength(detailLabel);
    detailLabel->setFrame({arrowX - 8 - w, 0, w, h});
}

// --- teacher ID

void TeacherDetailTeacherIDTableViewCell::didInit() {
    UITableViewCell::didInit();
    applyRowBackgrounds(*this);
    label = TeacherDetailViewKit::label(15, vx_grey_600());
    label->setText("QuorvelID");
    detailLabel = TeacherDetailViewKit::label(13, vx_grey_500());
    detailLabel->textAlignment = NSTextAlignmentRight;
    contentView()->addSubview(label);
    contentView()->addSubview(detailLabel);
}

// Writes the label at once and asks for no layout, because the label's frame doesn't depend on the
// text.
void TeacherDetailTeacherIDTableViewCell::setTeacherID(const std::optional<std::string>& number) {
    teacherID = number;
    detailLabel->setText(number.value_or(""));
}

void TeacherDetailTeacherIDTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    CGRect b = contentView()->bounds();
    label->setFrame({kSideInset, 0, 150, b.size.height});
    // The box is a fixed 200 points wide and the text right-aligned in it, so the number ends at
    // the side inset whatever its length within the box.
    detailLabel->setFrame({b.size.width - kSideInset - 200, 0, 200, b.size.height});
    placeBottomLine(*this, line_);
}

// --- QR card entry

void TeacherDetailQRTableViewCell::didInit() {
    UITableViewCell::didInit();
    applyRowBackgrounds(*this);
    label = TeacherDetailViewKit::label(14, vx_grey_600());
    label->setText("二维码名片");
    label->setFrame({kSideInset, 0, 200, 44});
    contentView()->addSubview(label);
    setAccessoryView(make<UIImageView>(UIImage::imageNamed("ic_detail_qrcode_n.png")));
}
