#pragma once
// Dials a service number with its extension, after a confirmation alert when a tip is given.

#include <optional>
#include <string>

#include "platform/foundation/NSObject.h"

class VXCallHelper : public NSObject {
public:
    static Ref<VXCallHelper> shareInstance();
    // "tel:<number>,<extension>" (the comma pauses, then sends the extension); without an
    // extension just "tel:<number>". With a tip: an alert (title, tip, "取消", "拨打") first.
    void callTelNumber(const std::string& number, const std::optional<std::string>& extentionNumber, const std::string& title,
                       const std::string& tip);
    static std::string telURL(const std::string& number, const std::optional<std::string>& extentionNumber);
};
