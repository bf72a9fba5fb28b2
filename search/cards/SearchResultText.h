#pragma once
// What the result cards write alike: a price with a small "￥" before larger figures, the
// image-service address of a picture at the pixels of its view, and the "area distance" line.

#include <optional>
#include <string>

#include "platform/foundation/coding/JsonFwd.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/images/UIImageView.h"

namespace SearchResultText {
// "￥" then the price as "%g" (figures in font 15, "￥" in 12), then the tail in 12 and its colour.
Ref<NSMutableAttributedString> priceText(double price, const Ref<UIColor>& color, const std::string& tail = "",
                                         const Ref<UIColor>& tailColor = nullptr);
// The price as "%g" prints it.
std::string formatG(double value);
// The address with the image service's size suffix for a view of that size in points; empty for
// no address or one that is not http(s), so nothing but a web picture is fetched.
std::string sizedImageURL(const std::optional<std::string>& url, CGSize points);
// Loads the address into the view over the placeholder "ic_nophoto_hd4.7.png" unless the view
// already asked for it: a card lays out on every pass, and an image arriving lays out again.
void loadPicture(const Ref<UIImageView>& view, const std::string& url);
// The banner over the first result of another city: a grey band crossed by a rule, broken by
// the centred notice whose five characters from the 8th are orange.
Ref<UIView> otherCityBanner(CGRect frame, const std::string& notice);
// "area distance", each missing part empty, trimmed at both ends.
std::string areaDistance(const std::optional<std::string>& area, const std::optional<std::string>& distance);
}  // namespace SearchResultText
