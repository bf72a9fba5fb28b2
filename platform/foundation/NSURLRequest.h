#pragma once
// A URL load request as web views take it: the URL (none when the text made no URL), the
// method, header fields and the main document it belongs to.

#include <cctype>
#include <map>
#include <optional>
#include <string>

#include "platform/foundation/NSObject.h"
#include "platform/foundation/NSURL.h"

class NSURLRequest : public NSObject {
public:
    explicit NSURLRequest(Ref<NSURL> url = nullptr) : URL(std::move(url)) {}
    static Ref<NSURLRequest> requestWithURL(const Ref<NSURL>& url) { return make<NSURLRequest>(url); }

    Ref<NSURL> URL;
    std::string HTTPMethod = "GET";
    std::optional<std::string> HTTPBody;
    double timeoutInterval = 60;  // seconds
    // Field names as given; lookups ignore case, as HTTP does.
    std::map<std::string, std::string> allHTTPHeaderFields;
    // The page the load belongs to: its own URL for a top-level document, the page's URL for
    // a frame or a resource inside it.
    Ref<NSURL> mainDocumentURL;

    std::optional<std::string> valueForHTTPHeaderField(const std::string& field) const {
        for (const auto& [name, value] : allHTTPHeaderFields)
            if (sameField(name, field)) return value;
        return std::nullopt;
    }
    void setValue(const std::string& value, const std::string& field) {
        std::erase_if(allHTTPHeaderFields, [&](const auto& entry) { return sameField(entry.first, field); });
        allHTTPHeaderFields[field] = value;
    }

private:
    static bool sameField(const std::string& a, const std::string& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
        return true;
    }
};

using NSMutableURLRequest = NSURLRequest;
