// The thread body's taps: the author's home page, web links for the host, the body's pictures
// in the browser, and the app links of a course or a video course turned into the host's own
// addresses for its router. Link values come from the page and are not trusted: each is
// percent-encoded into the address, and a course's web address must be an allowed http(s) one.

#include <cstdio>

#include "forum/core/BBSFramework.h"
#include "forum/core/BBSURLScheme.h"
#include "forum/thread/details/BBSArticleDetailsViewController.h"
#include "forum/thread/details/BBSPictureBrowsing.h"
#include "foundation/common/VXAction.h"
#include "platform/foundation/text/NSCharacterSet.h"
#include "platform/foundation/text/NSString.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/UIScreen.h"
#include "routing/BaseWebViewController.h"

namespace {
// Percent-encodes all but letters, digits and "-._~", so a link value cannot end its own parameter
// or add another: "a&b=c" becomes "a%26b%3Dc". The set never changes, so it is built once and
// kept.
std::string encoded(const std::string& value) {
    static const NSCharacterSet unreserved =
        NSCharacterSet::characterSetWithCharactersInString("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~");
    return NSString_stringByAddingPercentEncodingWithAllowedCharacters(value, unreserved);
}

// Accepts an address only if it parses, its scheme is exactly http or https, and the web view's
// whitelist takes it. The scheme is tested first, so the whitelist is not asked about other
// schemes.
bool isAllowedWebAddress(const std::string& address) {
    auto url = NSURL::URLWithString(address);
    if (!url) return false;
    const std::string& scheme = url->scheme();
    return (scheme == "http" || scheme == "https") && BaseWebViewController::isWhitelistDomain(address);
}
}  // namespace

void BBSArticleDetailsViewController::articleContentView_threadModel(const Ref<BBSArticleContentView>&,
                                                                     const Ref<BBSThreadModel>& thread) {
    if (!thread) return;
    BBSFramework::sharedInstance()->bbsNavigateToUserHomePageWithUserID(std::to_string(thread->threadUserNumber),
                                                                        thread->threadUserRole, thread->homepage.value_or(""),
                                                                        self<BBSArticleDetailsViewController>());
}

std::optional<std::string> BBSArticleDetailsViewController::routerAddressForLink(const Json& parameters,
                                                                                 const Ref<VXAction>& router) {
    const std::string scheme = router && router->scheme ? *router->scheme : "diziruzeziv";
    const std::string host = router && router->host ? *router->host : "o.c";
    const std::string key = router && router->actionKey ? *router->actionKey : "a";
    const std::string action = jsonText(parameters, "a");
    const std::string head = scheme + "://" + host + "?" + key + "=";
    if (action == "course_detail") {
        const std::string cid = jsonText(parameters, "cid");
        // The cid is required even when a url is given, although the url form below leaves it out
        // of the address.
        if (cid.empty()) return std::nullopt;
        const std::string url = jsonText(parameters, "url");
        if (url.empty()) return head + "course_detail&cid=" + encoded(cid);
        // Only a web page the app may open goes on to the router.
        if (!isAllowedWebAddress(url)) return std::nullopt;
        return head + "url&url=" + encoded(url);
    }
    if (action == "video_course") {
        const std::string number = jsonText(parameters, "number"), index = jsonText(parameters, "index");
        if (number.empty() || index.empty()) return std::nullopt;
        return head + "video_course&number=" + encoded(number) + "&index=" + encoded(index);
    }
    return std::nullopt;
}

void BBSArticleDetailsViewController::articleContentView_handleWithParameters(const Ref<BBSArticleContentView>&,
                                                                              const Json& parameters) {
    const std::string action = jsonText(parameters, "a");
    if (action == "sns_viewImages") {
        std::vector<std::string> images;
        const std::string list = jsonText(parameters, "images");
        // The list is split before it is decoded, so an encoded comma stays inside its address:
        // "a%2Cb,c" gives "a,b" and "c". The bound is <= because a trailing comma leaves start
        // equal to the size, where substr is still valid and returns an empty last part.
        for (size_t start = 0; !list.empty() && start <= list.size();) {
            const size_t comma = list.find(',', start);
            const std::string part = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            images.push_back(NSString_stringByRemovingPercentEncoding(part).value_or(""));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        const long index = jsonAsLong(parameters.contains("index") ? parameters["index"] : Json()).value_or(0);
        if (!images.empty()) articleContentViewshowBigImageViewWithImageArray_curentTag(images, index);
        return;
    }
    auto router = BBSURLScheme::shareInstance()->action;
    auto address = routerAddressForLink(parameters, router);
    // Without a router nothing is sent, so on this path the fallbacks in routerAddressForLink only
    // fill in fields that an existing router lacks.
    if (!address || !router) return;
    if (auto url = NSURL::URLWithString(*address)) router->sendTotarget(self<BBSArticleDetailsViewController>(), url);
}

void BBSArticleDetailsViewController::articleContentViewshowBigImageViewWithImageArray_curentTag(
    const std::vector<std::string>& images, int64_t index) {
    const double scale = UIScreen::mainScreen()->scale();
    const CGSize size = view()->bounds().size;
    std::vector<std::string> sized;
    for (const auto& address : images) {
        if (address.empty()) continue;
        // The size asked for is the view's in pixels, cut to whole numbers: a 390 by 844 view at
        // scale 3 gives "@0e_1170w_2532h_1c_0i_1o_90Q_1x.png". The fixed text takes 27 characters,
        // so two 32-bit numbers fit easily in 96 bytes.
        char suffix[96];
        std::snprintf(suffix, sizeof suffix, "@0e_%dw_%dh_1c_0i_1o_90Q_1x.png", static_cast<int>(scale * size.width),
                      static_cast<int>(scale * size.height));
        sized.push_back(address + suffix);
    }
    // The flag is set only if the browser was really shown. viewWillAppear reads it on the way
    // back and then hides the reply box instead of raising the keyboard.
    if (BBSPictureBrowsing::present(self<BBSArticleDetailsViewController>(), sized, index < 0 ? 0 : static_cast<long>(index)))
        isPost = true;
}
