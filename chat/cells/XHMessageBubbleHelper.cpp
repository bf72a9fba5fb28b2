/*
 * Turns plain text into coloured text with tappable links, and remembers each result by text and
 * colour pair. A request looks in the cache first and runs the detector only on a miss. The cache
 * is a plain map without a lock, so requests and the memory warning need to arrive on one thread.
 */
#include "chat/cells/XHMessageBubbleHelper.h"

#include <fmt/format.h>

#include "platform/foundation/text/NSDataDetector.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/drawing/UIColor.h"

Ref<XHMessageBubbleHelper> XHMessageBubbleHelper::sharedMessageBubbleHelper() {
    return Singletons::shared<XHMessageBubbleHelper>();
}

void XHMessageBubbleHelper::didInit() {
    NSObject::didInit();
    detector_ =
        NSDataDetector::dataDetectorWithTypes(NSTextCheckingTypeDate | NSTextCheckingTypeLink | NSTextCheckingTypePhoneNumber);
    NSNotificationCenter::defaultCenter()->addObserver(self<XHMessageBubbleHelper>(), &XHMessageBubbleHelper::memoryWarning,
                                                       UIApplicationDidReceiveMemoryWarningNotification);
}

// Drops only the cache's own references; strings that cells still hold stay valid.
void XHMessageBubbleHelper::memoryWarning(const NSNotification&) { cache_.clear(); }

namespace {
// Equal colours in different objects give the same key: opaque white is
// "1.0000,1.0000,1.0000,1.0000", and a null colour is "-".
std::string colourKey(const Ref<UIColor>& colour) {
    if (!colour) return "-";
    return fmt::format("{:.4f},{:.4f},{:.4f},{:.4f}", colour->red(), colour->green(), colour->blue(), colour->alpha());
}
}  // namespace

Ref<NSAttributedString> XHMessageBubbleHelper::bubbleAttributtedStringWithText(const std::string& text,
                                                                               const Ref<UIColor>& matchColor,
                                                                               const Ref<UIColor>& normalColor) {
    if (text.empty()) return make<NSAttributedString>();
    // The text comes last because it may itself contain "|", which the colour parts never do, so
    // two different requests cannot run together into one key.
    const std::string key = colourKey(matchColor) + "|" + colourKey(normalColor) + "|" + text;
    if (auto found = cache_.find(key); found != cache_.end()) return found->second;
    auto result = make<NSMutableAttributedString>(text);
    TextAttributes normal;
    normal.foregroundColor = normalColor;
    // The normal colour must go on first, since the match colour then overwrites it range by
    // range.
    result->addAttributes(normal, {0, result->length()});
    if (detector_) {
        for (const auto& match : detector_->matchesInString(text)) {
            TextAttributes coloured;
            coloured.foregroundColor = matchColor;
            // A date gets the colour but no link, so it cannot be tapped.
            if (match.resultType == NSTextCheckingTypeLink) coloured.link = match.URL;
            else if (match.resultType == NSTextCheckingTypePhoneNumber) coloured.link = match.phoneNumber;
            result->addAttributes(coloured, match.range);
        }
    }
    // The cache and the caller share this one object, so callers must copy it before changing
    // anything.
    cache_[key] = result;
    return result;
}
