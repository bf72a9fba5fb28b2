/*
 * Builds the texts, picture addresses and banner that the result cards share. The functions keep
 * no state of their own: a card turns an address into a sized one with sizedImageURL() and hands
 * it to loadPicture(), which compares it with what the view last asked for. Styled texts are made
 * by laying attributes over ranges of a plain string, so those ranges must follow the string's
 * exact make-up.
 */
#include "search/cards/SearchResultText.h"

#include <cstdio>

#include "platform/foundation/text/NSCharacterSet.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace SearchResultText {

// "%g" drops trailing zeros and keeps six significant digits: 150.0 gives "150", 99.50 gives
// "99.5".
std::string formatG(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

Ref<NSMutableAttributedString> priceText(double price, const Ref<UIColor>& color, const std::string& tail,
                                         const Ref<UIColor>& tailColor) {
    const std::string figures = formatG(price);
    const std::string text = "￥" + figures + tail;
    TextAttributes base;
    base.font = UIFont::systemFontOfSize(12);
    base.foregroundColor = color;
    auto priced = make<NSMutableAttributedString>(text, base);
    TextAttributes large;
    large.font = UIFont::systemFontOfSize(15);
    // Ranges count UTF-16 units, and "￥" is one. For 120 with the tail "起/时" the figures are {1,
    // 3} and the tail {4, 3}.
    priced->addAttributes(large, NSRange{1, TextUTF16::length(figures)});
    if (!tail.empty() && tailColor) {
        TextAttributes end;
        end.foregroundColor = tailColor;
        priced->addAttributes(end, NSRange{1 + TextUTF16::length(figures), TextUTF16::length(tail)});
    }
    return priced;
}

std::string sizedImageURL(const std::optional<std::string>& url, CGSize points) {
    if (!url || (url->rfind("http://", 0) != 0 && url->rfind("https://", 0) != 0)) return "";
    // The suffix asks for pixels, not points: a view of 80 x 80 on a 2x screen gives "_160w_160h".
    const CGFloat scale = UIScreen::mainScreen()->scale();
    char suffix[80];
    std::snprintf(suffix, sizeof suffix, "@1e_%dw_%dh_1c_0i_1o_90Q_1x.png", static_cast<int>(points.width * scale),
                  static_cast<int>(points.height * scale));
    return *url + suffix;
}

void loadPicture(const Ref<UIImageView>& view, const std::string& url) {
    if (!view) return;
    if (!url.empty() && UIImageView_WebCache::imageURL(view) == url) return;
    // With no address, a view that never asked for one and already has an image keeps it. After a
    // real address the call goes on, so the placeholder replaces the old picture.
    if (url.empty() && UIImageView_WebCache::imageURL(view).empty() && view->image()) return;
    UIImageView_WebCache::setImageWithURL(view, url, UIImage::imageNamed("ic_nophoto_hd4.7.png"));
}

Ref<UIView> otherCityBanner(CGRect frame, const std::string& notice) {
    using namespace UIColor_VXCommon;
    const CGFloat width = frame.size.width, height = frame.size.height;
    auto banner = make<UIView>(frame);
    banner->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    banner->setBackgroundColor(vx_grey_100());
    auto rule = make<UIView>(CGRect{10, (height - 1) / 2, width - 20, 1});
    rule->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    rule->setBackgroundColor(vx_grey_200());
    banner->addSubview(rule);
    auto label = make<UILabel>();
    // The same grey as the band hides the rule behind the text, so the label must be added after
    // the rule.
    label->setBackgroundColor(vx_grey_100());
    label->textAlignment = NSTextAlignmentCenter;
    label->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin;
    TextAttributes plain;
    plain.font = UIFont::systemFontOfSize(14);
    plain.foregroundColor = vx_grey_400();
    auto text = make<NSMutableAttributedString>(notice, plain);
    TextAttributes mark;
    mark.foregroundColor = vx_orange();
    // The notice needs at least 12 characters. In "以下是其他城市可线上授课的老师" the range covers "可线上授课".
    text->addAttributes(mark, NSRange{7, 5});
    label->setAttributedText(text);
    label->sizeToFit();
    const CGSize fit = label->frame().size;
    // The extra 20 leaves a gap of 10 between the text and the rule on each side.
    label->setFrame(CGRect{(width - fit.width - 20) / 2, (height - fit.height) / 2, fit.width + 20, fit.height});
    banner->addSubview(label);
    return banner;
}

std::string areaDistance(const std::optional<std::string>& area, const std::optional<std::string>& distance) {
    return NSString_stringByTrimmingCharactersInSet(area.value_or("") + " " + distance.value_or(""),
                                                    NSCharacterSet::whitespaceAndNewlineCharacterSet());
}

}  // namespace SearchResultText
