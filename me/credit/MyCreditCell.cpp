/*
 * Measures and draws one evaluation row. heightWithData and layoutSubviews both size the text
 * through infoHeight, with the same font and width, so the height given to the table matches what
 * the row later lays out. setData fills the labels and setCellStyle records the row's position;
 * both only ask for a layout, and layoutSubviews turns that state into frames. setUpView must have
 * created the views before any of this.
 */
#include "me/credit/MyCreditCell.h"

#include <algorithm>
#include <cmath>

#include "me/profile/ProfileStyle.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UILabel+utils.h"

namespace {
// kTextMargin is 10 more than kTextTop and kBottomBand together (65 against 55), which leaves a
// gap under the text. A text 40 high gives a row of 105; an empty one gives 1 + 65 = 66, raised to
// 77.
constexpr CGFloat kMinHeight = 77, kTextMargin = 65, kTextTop = 30, kBottomBand = 25, kCardOverlap = 4;

struct Rating {
    const char* face_type;
    const char* icon;
    const char* text;
};
const Rating kRatings[] = {{"1", "ic_good", "好评"}, {"2", "ic_medium", "中评"}, {"3", "ic_worse", "差评"}};
// Any other value reads as good, with no icon.
const Rating kOtherRating{"", "", "好评"};

// Compares whole strings, so "1" matches but "01" does not. The result refers to a table with
// static storage and stays valid after the call.
const Rating& ratingOf(const std::optional<std::string>& faceType) {
    for (const auto& rating : kRatings)
        if (faceType && *faceType == rating.face_type) return rating;
    return kOtherRating;
}

// Taken from the screen and not from a cell, because heightWithData is static and has no cell to
// ask. A 320 wide screen gives a text width of 280.
CGFloat screenWidth() { return UIScreen::mainScreen()->bounds().size.width; }
CGFloat textWidth() { return screenWidth() - 40; }

// The card's place in a row of height h, by style.
struct CardPlace {
    CGFloat y, extra;
    bool line;
};
// For a row 100 high, style 1 spans 0 to 104, style 2 spans -4 to 104 and style 3 spans -4 to 100.
// The overlap equals the card's corner radius of 4, so the corners to be hidden fall wholly
// outside the row; change both together. The line is drawn only where another row follows.
CardPlace cardPlace(int style) {
    switch (style) {
        case 1: return {0, kCardOverlap, true};
        case 2: return {-kCardOverlap, 2 * kCardOverlap, true};
        case 3: return {-kCardOverlap, kCardOverlap, false};
        default: return {0, 0, false};
    }
}

// An evaluation without text takes no line.
CGFloat infoHeight(const std::string& text) {
    if (text.empty()) return 1;
    TextAttributes font;
    font.font = UIFont::systemFontOfSize(14);
    // The height limit of 1e6 leaves the text free to wrap over as many lines as it needs. The
    // extra point and the rounding up keep a fractional height from cutting the last line: 33.4
    // becomes 35.
    return std::ceil(NSString_Drawing::boundingRectWithSize(text, {textWidth(), 1e6}, NSStringDrawingUsesLineFragmentOrigin, font)
                         .size.height +
                     1);
}

Ref<UILabel> plainLabel(const Ref<UIFont>& font, unsigned rgb) {
    auto label = make<UILabel>(CGRectZero);
    label->setFont(font);
    label->textColor = profileHex(rgb);
    label->setBackgroundColor(UIColor::clearColor());
    return label;
}
}  // namespace

CGFloat MyCreditCell::heightWithData(const Ref<MyCreditModel>& data) {
    const std::string info = data ? data->info.value_or("") : "";
    return std::max(kMinHeight, infoHeight(info) + kTextMargin);
}

void MyCreditCell::setUpView() {
    setBackgroundColor(UIColor::clearColor());
    setClipsToBounds(true);
    backGroundImageView = make<UIView>();
    backGroundImageView->setBackgroundColor(UIColor::whiteColor());
    backGroundImageView->layer()->cornerRadius = 4;
    backGroundImageView->layer()->borderWidth = 0.5;
    backGroundImageView->layer()->borderColor = profileHex(0xE5E5E5);
    backGroundImageView->setClipsToBounds(true);
    // Added first so that it stays behind the labels.
    contentView()->addSubview(backGroundImageView);
    nameLabel = plainLabel(UIFont::boldSystemFontOfSize(12), 0x666666);
    faceImageView = make<UIImageView>(CGRectZero);
    levelLabel = plainLabel(UIFont::boldSystemFontOfSize(12), 0x333333);
    commentLabel = plainLabel(UIFont::systemFontOfSize(14), 0x333333);
    commentLabel->setNumberOfLines(100);
    commentLabel->lineBreakMode = NSLineBreakByWordWrapping;
    timeLabel = plainLabel(UIFont::systemFontOfSize(12), 0x666666);
    courseLabel = plainLabel(UIFont::systemFontOfSize(12), 0x666666);
    lineImageView = make<UIView>();
    lineImageView->setBackgroundColor(UIColor::colorWithWhite(0.8, 0.3));
    for (const Ref<UIView>& view :
         {Ref<UIView>(nameLabel), Ref<UIView>(faceImageView), Ref<UIView>(levelLabel), Ref<UIView>(commentLabel),
          Ref<UIView>(timeLabel), Ref<UIView>(courseLabel), Ref<UIView>(lineImageView)})
        contentView()->addSubview(view);
}

void MyCreditCell::setData(const Ref<MyCreditModel>& data) {
    if (!data) return;
    data_ = data;
    const std::string realname = data->user ? data->user->realname.value_or("") : "";
    nameLabel->setText(realname.empty() ? "" : realname + ":");
    const Rating& rating = ratingOf(data->face_type);
    // A rating without an icon clears the image; otherwise a reused cell would keep the icon of
    // its previous record.
    faceImageView->setImage(*rating.icon ? UIImage::imageNamed(rating.icon) : nullptr);
    levelLabel->setText(rating.text);
    commentLabel->setText(data->info.value_or(""));
    timeLabel->setText(data->create_time.value_or(""));
    courseLabel->setText(data->course.is_object() ? "科目：" + jsonText(data->course, "course_name") : "");
    setNeedsLayout();
}

void MyCreditCell::setCellStyle(int style) {
    BaseTableViewCell::setCellStyle(style);
    // The card's frame and the line depend on the style, so a changed style needs a new layout
    // even when the size stays the same.
    setNeedsLayout();
}

void MyCreditCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGSize size = bounds().size;
    const CGFloat h = size.height;
    const CardPlace place = cardPlace(cellStyle());
    backGroundImageView->setFrame({10, place.y, screenWidth() - 20, h + place.extra});
    lineImageView->setHidden(!place.line);
    lineImageView->setFrame({20, h - 0.5, textWidth(), 0.5});

    const std::string name = nameLabel->text();
    // The icon and the rating follow the measured name: a name 60 wide ends at 80, the icon starts
    // at 85 and the rating at 100.
    nameLabel->setFrame({20, 5, UILabel_utils::labelLength(nameLabel, name, nameLabel->font()), 25});
    faceImageView->setFrame({CGRectGetMaxX(nameLabel->frame()) + 5, 10, 15, 15});
    levelLabel->setFrame({CGRectGetMaxX(faceImageView->frame()), 5, 24, 25});
    // Top-aligned in the band between the name and the time.
    const CGFloat band = std::max<CGFloat>(0, h - kTextTop - kBottomBand);
    // The cap keeps the text off the bottom band if the row is lower than heightWithData asked
    // for. In a row of 105 the band is 50, so a text of 40 fits whole.
    const CGFloat text = std::min(band, infoHeight(commentLabel->text()));
    commentLabel->setFrame({20, kTextTop, textWidth(), text});
    timeLabel->setFrame({20, h - kBottomBand, 120, kBottomBand});
    // The course starts at 150 and takes what is left up to 20 points from the right edge, which
    // is 150 in a row 320 wide and never less than 0.
    const CGFloat courseX = CGRectGetMaxX(timeLabel->frame()) + 10;
    courseLabel->setFrame({courseX, h - kBottomBand, std::max<CGFloat>(0, size.width - 20 - courseX), kBottomBand});
}
