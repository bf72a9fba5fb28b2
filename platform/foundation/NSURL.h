#pragma once
// URLs as the platform parses them: a URL keeps the text it was made from (percent escapes
// and all); components are read from that text. Authorities (host, port, user) are checked
// by libcurl's URL parser; relative references resolve as RFC 3986 §5.2 says.

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"

class NSURL : public NSObject {
public:
    // Nothing for empty text, characters that may not stand in a URL (spaces, non-ASCII,
    // "%" without two hex digits, "|" and the like) or an authority that is not valid.
    static Ref<NSURL> URLWithString(const std::string& text);
    // URLWithString:relativeToURL: — `text` resolved against `baseURL` (absent: as above).
    static Ref<NSURL> URLWithString(const std::string& text, const Ref<NSURL>& baseURL);
    // "file://" and the absolute, percent-escaped path; a folder that exists ends in "/".
    static Ref<NSURL> fileURLWithPath(const std::string& path);

    const std::string& absoluteString() const { return absolute_; }
    const std::string& relativeString() const { return relative_; }
    const Ref<NSURL>& baseURL() const { return base_; }

    const std::string& scheme() const { return scheme_; }  // empty for a relative reference
    std::string host() const;                              // without the brackets of an IPv6 literal
    std::optional<long> port() const;
    // Percent-decoded, without a trailing "/" (except the root "/").
    std::string path() const;
    const std::string& percentEncodedPath() const { return path_; }
    std::optional<std::string> query() const { return query_; }        // still percent-encoded
    std::optional<std::string> fragment() const { return fragment_; }  // still percent-encoded
    bool isFileURL() const;

    std::string lastPathComponent() const;
    std::string pathExtension() const;
    // The component percent-escaped for a path and joined with one "/"; query and fragment stay.
    Ref<NSURL> URLByAppendingPathComponent(const std::string& component) const;

    // Made through the factories above.
    struct Parts {
        std::string scheme;
        std::optional<std::string> authority;
        std::string path;
        std::optional<std::string> query, fragment;
    };
    NSURL(Parts parts, std::string absolute, std::string relative, Ref<NSURL> base);

private:
    std::string scheme_;
    std::optional<std::string> authority_;
    std::string path_;
    std::optional<std::string> query_, fragment_;
    std::string absolute_, relative_;
    Ref<NSURL> base_;
};

struct NSURLQueryItem {
    std::string name;
    std::optional<std::string> value;  // absent for a piece without "="
    bool operator==(const NSURLQueryItem&) const = default;
};

// Builds a URL from its components. The percent-encoded fields are used as they stand; the
// plain forms (path, query items) are escaped on the way in and decoded on the way out.
class NSURLComponents : public NSObject {
public:
    static Ref<NSURLComponents> componentsWithString(const std::string& text);  // nothing when not a URL
    static Ref<NSURLComponents> componentsWithURL(const Ref<NSURL>& url);       // of its absolute form

    std::string scheme;
    std::optional<std::string> user, password;
    std::optional<std::string> host;
    std::optional<long> port;
    std::string percentEncodedPath;
    std::optional<std::string> percentEncodedQuery;
    std::optional<std::string> percentEncodedFragment;

    std::string path() const;
    void setPath(const std::string& path);
    // Pieces split at "&", then at the first "="; names and values percent-decoded ("+" stays).
    // An empty query has no items.
    std::vector<NSURLQueryItem> queryItems() const;
    // Names and values escaped for a query, "&", "=", "+" and "#" included; an empty list
    // removes the query.
    void setQueryItems(const std::vector<NSURLQueryItem>& items);
    std::optional<std::string> fragment() const;
    void setFragment(const std::optional<std::string>& fragment);

    // Nothing when the parts do not make a URL (a host with a path not starting with "/").
    std::optional<std::string> string() const;
    Ref<NSURL> URL() const;
};
