// The found-institution card and its row.
#include <algorithm>

#include "platform/foundation/NSURL.h"
#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "search/cards/OrgnizationTableViewCell.h"
#include "search/cards/SearchResultText.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UILabel+utils.h"

using namespace UIColor_VXCommon;

namespace {

// Text labels start with zero width; setModel() gives each its real width once the text is known.
Ref<UILabel> orgLabel(CGRect frame, CGFloat size, const Ref<UIColor>& color) {
    auto l = make<UILabel>(frame);
    l->setBackgroundColor(UIColor::clearColor());
    l->setFont(UIFont::systemFontOfSize(size));
    l->textColor = color;
    return l;
}

bool isWeb(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

// Measures the text the label holds at that moment, so setModel() sets each text before it calls
// this.
CGFloat oneLine(const Ref<UILabel>& label) { return UILabel_utils::labelLength(label, label->text()); }

}  // namespace

// Builds the fixed parts of the card. Vertical places are settled here and kept by setModel(),
// which changes widths and horizontal places.
void SearchOrgnizationContentView::didInit() {
    UIView::didInit();
    iconImageViews.reserve(10);
    setBackgroundColor(UIColor::whiteColor());
    asynImageView = make<AsynImageView>(CGRect{10, 10, 80, 80});
    asynImageView->imageView->layer()->cornerRadius = 2;
    asynImageView->imageView->setClipsToBounds(true);
    addSubview(asynImageView);
    iconImageView = make<AsynImageView>(CGRect{0, 0, 30, 30});
    asynImageView->addSubview(iconImageView);
    // The text column starts at 10 + 80 + 10 = 100; the 100 and 110 in setModel() rest on this
    // number.
    const CGFloat x = CGRectGetMaxX(asynImageView->frame()) + 10;
    nameLabel = orgLabel(CGRect{x, 10, 0, 17}, 17, vx_grey_600());
    descLabel = orgLabel(CGRect{x, CGRectGetMaxY(nameLabel->frame()) + 10, 0, 12}, 12, vx_grey_400());
    priceLabel = orgLabel(CGRect{0, descLabel->frame().origin.y, 0, 12}, 12, vx_orange());
    // The name ends at 27, the teachers line runs from 37 to 49, so the campus line starts at 55.
    const CGFloat locationY = CGRectGetMaxY(descLabel->frame()) + 6;
    // The height is read from the bounds at creation: 100 - 49 - 14 = 37, which ends at 92 and
    // leaves room for two lines of font 12.
    locationLabel =
        orgLabel(CGRect{x, locationY, 0, bounds().size.height - CGRectGetMaxY(descLabel->frame()) - 14}, 12, vx_grey_400());
    locationLabel->setNumberOfLines(2);
    distanceLabel = orgLabel(CGRect{0, locationY, 0, 12}, 12, vx_grey_400());
    distanceLabel->textAlignment = NSTextAlignmentRight;
    for (const auto& v : std::vector<Ref<UIView>>{nameLabel, descLabel, priceLabel, locationLabel, distanceLabel}) addSubview(v);
}

// Rewrites each part of the card, since a reused row still shows the institution before it. A null
// institution leaves the old content standing. The distance must be measured before the campus,
// which gets the width left over.
void SearchOrgnizationContentView::setModel(const Ref<SearchOrgnizationModel>& org) {
    if (!org) return;
    const CGFloat W = bounds().size.width;
    const std::string avatar = org->avatar.value_or("");
    asynImageView->setAliyunImageWithURL(isWeb(avatar) ? NSURL::URLWithString(avatar) : nullptr,
                                         UIImage::imageNamed("ic_back_picture_gary.png"));
    const std::string badge = org->left_top_icon.value_or("");
    iconImageView->setHidden(badge.empty());
    if (!badge.empty()) iconImageView->setImageWithURL(isWeb(badge) ? NSURL::URLWithString(badge) : nullptr);

    // Anything but an array counts as no icons, so the loop below never indexes a value that is
    // not a list.
    const size_t icons = org->top_icon_list.is_array() ? org->top_icon_list.size() : 0;
    nameLabel->setText(org->name.value_or(""));
    CGRect f = nameLabel->frame();
    // Keeps room for the icons behind the name: 18 for each (a gap of 2 and a width of 16) and 5
    // spare. With W 300 and three icons the name gets at most 300 - 100 - 59 = 141.
    f.size.width = std::min<CGFloat>(oneLine(nameLabel), W - 100 - (18 * static_cast<CGFloat>(icons) + 5));
    nameLabel->setFrame(f);

    // Icons belong to one institution, so the old ones leave the card before the list is emptied;
    // clearing the list alone would leave them on screen.
    for (const auto& icon : iconImageViews) icon->removeFromSuperview();
    iconImageViews.clear();
    Ref<UIView> previous = nameLabel;
    for (size_t i = 0; i < icons; ++i) {
        const CGRect p = previous->frame();
        auto icon = make<UIImageView>(CGRect{CGRectGetMaxX(p) + 2, CGRectGetMidY(p) - 8, 16, 16});
        addSubview(icon);
        iconImageViews.push_back(icon);
        previous = icon;
        const Json& entry = org->top_icon_list[i];
        // The icon view is already added and chained here, so an entry that is not a web address
        // keeps an empty 16-point slot.
        if (!entry.is_string() || !isWeb(entry.get<std::string>())) continue;
        // The load may finish after another setModel() has dropped this icon, so the callback must
        // not keep it alive.
        Weak<UIImageView> weakIcon = icon;
        UIImageView_WebCache::setImageWithURL(
            icon, entry.get<std::string>(), nullptr, 0,
            [weakIcon](const Ref<UIImage>& image, const Ref<NSError>& error, ImageCacheType, const std::string&) {
                auto view = weakIcon.lock();
                if (!view || error || !image || image->size().width <= 0 || image->size().height <= 0) return;
                CGRect r = view->frame();
                // Keeps the image's proportions at the fixed height of 16: an image of 48 x 32
                // becomes 24 wide.
                r.size.width = image->size().width * 16 / image->size().height;
                view->setFrame(r);
            });
    }

    priceLabel->setText(org->min_price.value_or(""));
    // The price is at most 100 wide and ends 10 before the right edge: with W 300 and a text of 40
    // it starts at 250.
    const CGFloat priceWidth = std::min<CGFloat>(oneLine(priceLabel), 100);
    priceLabel->setFrame(CGRect{W - 10 - priceWidth, priceLabel->frame().origin.y, priceWidth, 12});

    const std::string comments = org->number_of_comment ? "(" + *org->number_of_comment + ")" : "";
    descLabel->setText(org->number_of_teacher.value_or("") + " " + comments);
    f = descLabel->frame();
    f.size.width = oneLine(descLabel);
    descLabel->setFrame(f);

    // The distance keeps to the campus line, at its right, so it never covers the price.
    distanceLabel->setText(org->distance.value_or(""));
    const CGFloat distanceWidth = std::min<CGFloat>(oneLine(distanceLabel), 100);
    distanceLabel->setFrame(CGRect{W - 10 - distanceWidth, locationLabel->frame().origin.y, distanceWidth, 12});

    locationLabel->setText(org->name_campus.value_or(""));
    f = locationLabel->frame();
    // 110 is the column start plus the right margin. With W 300 and a distance 50 wide the campus
    // gets 300 - 110 - 60 = 130, without a distance 190.
    const CGFloat room = W - 110 - (distanceWidth > 0 ? distanceWidth + 10 : 0);
    // The lower bound of 0 stops a narrow card from giving a negative width.
    f.size.width = std::min<CGFloat>(oneLine(locationLabel), std::max<CGFloat>(room, 0));
    locationLabel->setFrame(f);
}

void OrgnizationTableViewCell::setUpView() {
    setBackgroundColor(UIColor::clearColor());
    contentView()->setBackgroundColor(UIColor::clearColor());
    cellContentView = make<SearchOrgnizationContentView>(CGRect{10, 5, contentView()->bounds().size.width - 20, 100});
    cellContentView->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    contentView()->addSubview(cellContentView);
    contentView()->addSubview(unLocalView());
    unLocalView()->setHidden(true);
}

// Made once and then kept, so a reused row shows or hides the same banner.
Ref<UIView> OrgnizationTableViewCell::unLocalView() {
    if (unLocalView_) return unLocalView_;
    unLocalView_ = SearchResultText::otherCityBanner(CGRect{0, 5, bounds().size.width, 44}, kOtherCityNotice);
    return unLocalView_;
}

void OrgnizationTableViewCell::setModel(const Ref<SearchOrgnizationModel>& org) {
    if (!org) return;
    unLocalView()->setHidden(!org->isFirstLocal);
    CGRect f = cellContentView->frame();
    // The banner ends at 5 + 44 = 49, so the card moves to 59; without it the card returns to 5,
    // which a reused row needs.
    f.origin.y = org->isFirstLocal ? CGRectGetMaxY(unLocalView()->frame()) + 10 : 5;
    cellContentView->setFrame(f);
    cellContentView->setModel(org);
}

// Must agree with the places set in setModel(): 100 + 10 = 110, or 164 with the banner, where the
// card ends at 159. Both leave 5 below the card.
CGFloat OrgnizationTableViewCell::heightForModel(const Ref<SearchOrgnizationModel>& org) {
    return SearchOrgnizationContentView::heightForModel(org) + 10 + (org && org->isFirstLocal ? 54 : 0);
}

// The selection style is none, so the pressed look is painted on the card here.
void OrgnizationTableViewCell::setHighlighted(bool highlighted, bool animated) {
    BaseTableViewCell::setHighlighted(highlighted, animated);
    if (cellContentView) cellContentView->setBackgroundColor(highlighted ? vx_grey_300() : UIColor::whiteColor());
}

// A missing cell, or one of another class under the same identifier, fails the cast and a new one
// is made.
Ref<OrgnizationTableViewCell> OrgnizationTableViewCell::dequeue(const Ref<UITableView>& table) {
    auto cell = std::dynamic_pointer_cast<OrgnizationTableViewCell>(table->dequeueReusableCellWithIdentifier(kReuseIdentifier));
    if (cell) return cell;
    cell = make<OrgnizationTableViewCell>(UITableViewCellStyleDefault, std::string(kReuseIdentifier));
    cell->setBackgroundView(make<UIView>(CGRect{}));
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    return cell;
}
