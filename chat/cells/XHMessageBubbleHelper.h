#pragma once
// The text of a text bubble: the whole text in the normal colour, and the links, phone
// numbers and dates the data detector finds in the match colour; a link carries its address
// and a phone number its digits as written. Results are kept in a memory cache (emptied on a
// memory warning), so scrolling does not scan a text twice.

#include <string>
#include <unordered_map>

#include "platform/foundation/NSObject.h"

class NSAttributedString;
class NSDataDetector;
struct NSNotification;
class UIColor;

class XHMessageBubbleHelper : public NSObject {
public:
    static Ref<XHMessageBubbleHelper> sharedMessageBubbleHelper();
    void didInit() override;

    Ref<NSAttributedString> bubbleAttributtedStringWithText(const std::string& text, const Ref<UIColor>& matchColor,
                                                            const Ref<UIColor>& normalColor);

private:
    void memoryWarning(const NSNotification& note);
    Ref<NSDataDetector> detector_;
    std::unordered_map<std::string, Ref<NSAttributedString>> cache_;
};
