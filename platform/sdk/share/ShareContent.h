#pragma once
// What a share hands over: a common entry (text, title, link, pictures, media kind) and one
// entry per destination that has its own; a destination without one shares the common entry.
// Pictures come from a URL (loaded by the destination when needed), PNG data or a file.

#include <map>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/NSObject.h"

class ShareImage : public NSObject {
public:
    enum Kind { KindURL, KindPNGData, KindFile };
    ShareImage(Kind kind, std::string location, Bytes data) : kind(kind), location(std::move(location)), data(std::move(data)) {}
    static Ref<ShareImage> imageWithURL(const std::string& url) { return make<ShareImage>(KindURL, url, Bytes{}); }
    static Ref<ShareImage> imageWithPNGData(Bytes png) { return make<ShareImage>(KindPNGData, "", std::move(png)); }
    static Ref<ShareImage> imageWithFilePath(const std::string& path) { return make<ShareImage>(KindFile, path, Bytes{}); }

    Kind kind;
    std::string location;  // the URL or the file path
    Bytes data;            // PNG bytes
};

// Media kinds of an entry.
enum ShareContentType : long { ShareContentTypeAuto = 0, ShareContentTypeText = 1, ShareContentTypeWebPage = 2 };

struct ShareEntry {
    std::string text, title, url, description;
    std::vector<Ref<ShareImage>> images;
    long type = ShareContentTypeAuto;
    // Fields only some destinations have (subject, recipients, site, QZone kind, ...).
    Json extra = Json::object();
};

class ShareContent : public NSObject {
public:
    ShareEntry common;
    void addEntry(long platform, ShareEntry entry) { entries_[platform] = std::move(entry); }
    bool hasEntry(long platform) const { return entries_.count(platform) > 0; }
    // The destination's own entry, else the common one.
    const ShareEntry& entryFor(long platform) const;

private:
    std::map<long, ShareEntry> entries_;
};
