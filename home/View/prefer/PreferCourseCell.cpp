/*
 * Fills and lays out the row for one recommended item. setData loads the cover, sets the name, has
 * setDetailTextWithData compose the detail line and adds the tags, then asks for layout. Tag
 * labels live in a pool that only grows: addTagViewWithName reuses or creates them, layoutSubviews
 * places those currently attached, and prepareForReuse detaches them. setData itself detaches no
 * tags, so the reuse step has to come between two items.
 */
#include "home/View/prefer/PreferCourseCell.h"

#include <cstdio>

#include "home/View/home/HomeMetrics.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/NSTextAttachment.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "platform/net/image/UIImageView+WebCache.h"

using namespace UIColor_VXCommon;

namespace {
constexpr const char* kPlaceholder = "ic_back_picture_gary.png";
// Stands in the composed string for the place icon and is cut out again before display.
constexpr const char* kPlaceMarker = "<#lbs#>";

// Missing, non-numeric or out-of-range text counts as 0, while "12abc" gives 12 because stol stops
// at the first non-digit.
long integerOf(const std::optional<std::string>& text) {
    if (!text) return 0;
    try {
        return std::stol(*text);
    } catch (...) {
        return 0;
    }
}
}  // namespace

void PreferCourseCell::setUpView() {
    customContentView = make<UIView>(bounds());
    customContentView->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(customContentView);
    // The white backing must lie behind the cover and labels, which share the same parent.
    contentView()->sendSubviewToBack(customContentView);
    contentView()->setBackgroundColor(UIColor::clearColor());
    textLabel()->setFont(UIFont::systemFontOfSize(14));
    textLabel()->textColor = vx_grey_600();
    detailTextLabel()->setFont(UIFont::systemFontOfSize(12));
    detailTextLabel()->textColor = vx_grey_500();
    imageView()->layer()->cornerRadius = 2;
    imageView()->setClipsToBounds(true);
}

void PreferCourseCell::setData(const Ref<PreferCourseModel>& data) {
    data_ = data;
    // A null item is remembered, but the views keep what they show.
    if (!data) return;
    std::string url;
    if (data->photo_url) {
        // The cover is 60 points square, so the requested picture is sized in pixels: at scale 2
        // the suffix asks for 120w and 120h.
        int side = static_cast<int>(60 * UIScreen::mainScreen()->scale());
        char suffix[96];
        std::snprintf(suffix, sizeof suffix, "@1e_%dw_%dh_1c_0i_1o_90Q_1x.png", side, side);
        url = *data->photo_url + suffix;
    }
    UIImageView_WebCache::setImageWithURL(imageView(), url, UIImage::imageNamed(kPlaceholder));
    textLabel()->setText(data->name.value_or(""));
    setDetailTextWithData(data, detailTextLabel());
    if (data->tags.is_array())
        for (size_t i = 0; i < data->tags.size(); ++i) {
            // A tag that is not a string is shown as its JSON text, since get would throw on it.
            const Json& tag = data->tags[i];
            addTagViewWithName(tag.is_string() ? tag.get<std::string>() : tag.dump(), i);
        }
    setNeedsLayout();
}

// Chooses the text by doc_type, with lesson_way splitting type 1; data must not be null. A missing
// or unreadable doc_type reads as 0 and takes the teacher branch, and other values leave the line
// empty. Only type 0 and type 1 without lesson way 2 may add the area.
void PreferCourseCell::setDetailTextWithData(const Ref<PreferCourseModel>& data, const Ref<UILabel>& label) {
    label->setText("");
    label->setAttributedText(nullptr);
    const long k = integerOf(data->doc_type), n = integerOf(data->total_pay), w = integerOf(data->lesson_way);
    std::string s;
    bool place = false;
    if (k == 2) {
        if (n >= 1) s = std::to_string(n) + "人在学习";
    } else if (k == 1 && w == 2) {
        // With 5 enrolled and info "X" this gives "已报5人 | X"; with none enrolled, just "X".
        s = n < 1 ? data->info.value_or("") : "已报" + std::to_string(n) + "人 | " + data->info.value_or("");
    } else if (k == 1) {
        if (n > 0) s = "已报" + std::to_string(n) + "人";
        place = true;
    } else if (k == 0) {
        s = data->teacher_name.value_or("") + " " + data->school_age.value_or("");
        place = true;
    }
    const std::string area = data->area_name.value_or("");
    if (place && !area.empty()) {
        s = s.empty() ? std::string(kPlaceMarker) + area : s + "  " + kPlaceMarker + area;
        // The marker was inserted just above, so it is found; text before it, icon and area name
        // are then joined in that order.
        const size_t at = s.find(kPlaceMarker);
        auto text = make<NSMutableAttributedString>(s.substr(0, at));
        auto attachment = make<NSTextAttachment>();
        attachment->image = UIImage::imageNamed("ic_lbs_place_n.png");
        CGSize size = attachment->image ? attachment->image->size() : CGSize{0, 0};
        // The negative y lowers the icon slightly below the text baseline.
        attachment->bounds = {-1, -1, size.width, size.height};
        text->appendAttributedString(NSAttributedString::attributedStringWithAttachment(attachment));
        text->appendAttributedString(make<NSAttributedString>(s.substr(at + std::string(kPlaceMarker).size())));
        label->setAttributedText(text);
    }
    // Plain text is the fallback when no area was appended; setting it otherwise would replace the
    // text with the icon.
    if ((!label->attributedText() || label->attributedText()->length() == 0) && !s.empty()) label->setText(s);
}

void PreferCourseCell::addTagViewWithName(const std::string& name, size_t index) {
    Ref<UILabel> tag;
    // Callers pass indexes from 0 upwards without gaps, so a new label lands in the pool at its
    // own index.
    if (index < tagViews.size()) {
        tag = tagViews[index];
    } else {
        tag = make<UILabel>(CGRect{});
        tag->setFont(UIFont::systemFontOfSize(10));
        tag->textAlignment = NSTextAlignmentCenter;
        tag->textColor = vx_blue();
        tag->layer()->borderWidth = HomeMetrics::pixel();
        tag->layer()->borderColor = vx_blue();
        tag->layer()->cornerRadius = 1;
        tagViews.push_back(tag);
    }
    tag->setText(name);
    // Needed for pooled labels too, as reuse or a lack of space may have detached them.
    contentView()->addSubview(tag);
}

void PreferCourseCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    customContentView->setFrame(bounds());
    const CGFloat W = customContentView->bounds().size.width;
    imageView()->setFrame({10, 15, 60, 60});
    const CGFloat x = 80;
    textLabel()->setFrame({x, 17, W - x - 10, 14});
    detailTextLabel()->setFrame({x, 17 + 14 + 8, W - x - 10, 12});
    CGFloat tx = x;
    // The tag line starts at 62, 11 below the detail line, and ends at 77 in the 90-high row.
    const CGFloat ty = 17 + 14 + 8 + 12 + 11;
    for (auto& tag : tagViews) {
        // Detached pool labels belong to earlier items and must take no space.
        if (!tag->superview()) continue;
        CGSize fit = tag->sizeThatFits({CGFLOAT_MAX, CGFLOAT_MAX});
        CGRect f{tx, ty, fit.width + 10, 15};
        // With W 320, a tag starting beyond 300 is dropped. tx does not advance, so the tags after
        // it are dropped as well.
        if (f.origin.x > W - 20) {
            tag->removeFromSuperview();
            continue;
        }
        // Cuts a tag that would cross the edge so it ends 10 before it: at W 320, one starting at
        // 250 with width 90 becomes 60 wide. The next would start at 315 and is dropped.
        if (f.origin.x + f.size.width > W) f.size.width = W - f.origin.x - 10;
        tag->setFrame(f);
        tx = f.origin.x + f.size.width + 5;
    }
}

void PreferCourseCell::prepareForReuse() {
    BaseTableViewCell::prepareForReuse();
    imageView()->setImage(UIImage::imageNamed(kPlaceholder));
    textLabel()->setText("");
    detailTextLabel()->setText("");
    // Only detaches the labels; they stay in the pool for the next item.
    for (auto& tag : tagViews) tag->removeFromSuperview();
}

void PreferCourseCell::setHighlighted(bool highlighted, bool animated) {
    BaseTableViewCell::setHighlighted(highlighted, animated);
    customContentView->setBackgroundColor(highlighted ? vx_grey_300() : UIColor::whiteColor());
}
