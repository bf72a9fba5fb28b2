/*
 * Turns a share dictionary into content with entries for its destinations, opens a panel, a sheet
 * or one destination with it, and handles the outcome. buildContent starts from commonContent,
 * which fills the common, SMS, mail and copy entries, then adds the platform sections present in
 * the dictionary. Links pass through filterUrl on their way into entries and into the statistics
 * call. Nothing is kept here between calls: the lasting state is in the shared ShareSDK, which the
 * two set-up functions register and connect. The callback from resultHandler shows the toast and
 * reports successes.
 */
#include "account/share/ShareTool.h"

#include <cctype>

#include "account/share/VXShareController.h"
#include "network/api/APIClient+Statistics.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/text/NSString.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/drawing/UIGraphics.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/base/hud/HUDView.h"

namespace {

// Parallel to kPlatformCodes: section i of the dictionary feeds platform code i, so an addition
// goes into both arrays at the same position. The order matters too, because buildContent carries
// a picture on to the later positions.
const char* const kPlatformKeys[] = {"share_weibo", "share_weixin", "share_pyq", "share_qq", "share_qzone"};
const long kPlatformCodes[] = {SharePlatformTypeSinaWeibo, SharePlatformTypeWechatFriend, SharePlatformTypeWechatMoments,
                               SharePlatformTypeQQFriend, SharePlatformTypeQZone};

// Compares numbers, not text: "10.3" reads as 10.3 and passes, while as text it would sort before
// "7". atof stops at the second dot, so "7.1.2" reads as 7.1, and text that starts with no number
// gives 0 and counts as older.
bool systemAtLeast7() { return std::atof(UIDevice::currentDevice()->systemVersion().c_str()) >= 7.0; }

std::string text(const Json& dic, const char* key) { return jsonText(dic, key); }
// Keeps a missing key apart from an empty value; filterUrl hands the nullopt on, and the
// statistics call then gets a null instead of a URL.
std::optional<std::string> optText(const Json& dic, const char* key) {
    if (!jsonHas(dic, key)) return std::nullopt;
    return jsonAsText(jsonValue(dic, key));
}

// Every byte but letters, digits and "-._~" escaped.
std::string percentEncode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The byte is unsigned because std::isalnum is undefined for negative values, which UTF-8
    // bytes of Chinese text would have where char is signed.
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            // High half first: byte 0xE5 gives hex[14] and hex[5], so "%E5". A space becomes
            // "%20", not "+".
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

// Turns away spaces, control bytes and everything from 0x7f up before NSURL is asked, so a URL
// with unescaped Chinese characters is rejected. An empty text passes the loop and is left to
// NSURL.
bool wellFormed(const std::string& url) {
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7f) return false;
    return NSURL::URLWithString(url) != nullptr;
}

// Null means "no picture of its own": buildContent then keeps the picture in force, and the SDK
// sheet falls back to the bundled one.
Ref<ShareImage> pictureOf(const Json& value) {
    if (value.is_string() && !value.get<std::string>().empty()) return ShareImage::imageWithURL(value.get<std::string>());
    return nullptr;  // an in-memory picture does not travel in a dictionary here
}

// The type defaults to a web page, so entries that carry plain text must pass
// ShareContentTypeText. Description and extra are left for the caller to set afterwards.
ShareEntry entry(std::string textValue, std::string title, std::optional<std::string> url, const Ref<ShareImage>& picture,
                 long type = ShareContentTypeWebPage) {
    ShareEntry e;
    e.text = std::move(textValue);
    e.title = std::move(title);
    e.url = url.value_or("");
    // A null picture leaves the list empty instead of putting a null element into it.
    if (picture) e.images.push_back(picture);
    e.type = type;
    return e;
}

// The common part of every content: common entry, SMS, mail and copy.
Ref<ShareContent> commonContent(const Json& dic, const Ref<ShareImage>& picture, const std::optional<std::string>& url) {
    auto content = make<ShareContent>();
    std::string body = text(dic, "content");
    std::string title = text(dic, "title");
    content->common = entry(body, title, url, picture);
    content->common.description = body;
    content->common.extra["defaultText"] = body;
    const Json& sms = jsonObject(dic, "share_sms");
    // Three cases for SMS. A "share_sms" section supplies its own text, without picture or
    // subject. Without one, system 7 and later get the page's text with picture and subject, and
    // older systems the text alone.
    if (sms.is_object()) {
        content->addEntry(SharePlatformTypeSMS, entry(text(sms, "content"), "", std::nullopt, nullptr, ShareContentTypeText));
    } else if (systemAtLeast7()) {
        auto e = entry(body, title, std::nullopt, picture, ShareContentTypeText);
        e.extra["subject"] = title;
        content->addEntry(SharePlatformTypeSMS, e);
    } else {
        content->addEntry(SharePlatformTypeSMS, entry(body, "", std::nullopt, nullptr, ShareContentTypeText));
    }
    // Mail has no section of its own: it borrows text and title from "share_sms" when that is an
    // object, and otherwise uses the page's. The picture is the page's in both cases, and no link
    // is set.
    auto mail = entry(sms.is_object() ? text(sms, "content") : body, sms.is_object() ? text(sms, "title") : title, std::nullopt,
                      picture, ShareContentTypeText);
    // Read back from the finished entry, so the subject follows whichever title was chosen above.
    mail.extra["subject"] = mail.title;
    mail.extra["isHTML"] = false;
    content->addEntry(SharePlatformTypeMail, mail);
    // What gets copied is the filtered link, put in the text field; without a usable URL the text
    // is empty.
    content->addEntry(SharePlatformTypeCopy, entry(url.value_or(""), "", std::nullopt, nullptr, ShareContentTypeText));
    return content;
}

// Title, text and link come from the platform's own section e, not from the top level of the
// dictionary. Weibo gets text and picture without title or link; the last branch serves WeChat
// friends, Moments and QQ friends.
void addPlatformEntry(ShareContent& content, long code, const Json& e, const Ref<ShareImage>& picture) {
    if (code == SharePlatformTypeSinaWeibo) {
        content.addEntry(code, entry(text(e, "content"), "", std::nullopt, picture, ShareContentTypeText));
    } else if (code == SharePlatformTypeQZone) {
        auto q = entry(text(e, "content"), text(e, "title"), ShareTool::filterUrl(optText(e, "url")), picture);
        q.description = q.text;  // the summary
        q.extra["qzoneType"] = 4;
        content.addEntry(code, q);
    } else {
        content.addEntry(code, entry(text(e, "content"), text(e, "title"), ShareTool::filterUrl(optText(e, "url")), picture));
    }
}

// Builds a new object on each call, so a caller may alter its copy, as the SDK sheet does with
// followAccounts, without touching other shares.
Ref<ShareAuthOptions> authOptions() {
    auto options = make<ShareAuthOptions>();
    options->autoAuth = true;
    options->allowCallback = true;
    options->viewStyle = 2;
    options->hideCredit = true;
    return options;
}

// Acts on the shared SDK object rather than on one share, so each function that opens a share
// calls it before showing anything.
void restrictToPortrait() { ShareSDK::shared()->setSupportedInterfaceOrientation(UIInterfaceOrientationMaskPortrait); }

// Scaled, aspect kept, to cover the size; the overflow cut equally on both sides.
Ref<UIImage> scaledAndCropped(const Ref<UIImage>& image, CGSize size) {
    // Must come before the divisions below, which a zero width or height would break. The null
    // result makes shareQRContent go on without a picture.
    if (!image || image->size().width <= 0 || image->size().height <= 0) return nullptr;
    CGSize source = image->size();
    // The larger factor covers the target. For 400x300 into 200x200 the factors are 0.5 and 0.667;
    // 0.667 draws 267x200 and loses about 33 points on each side, while 0.5 would draw 200x150 and
    // leave bands.
    double factor = std::max(size.width / source.width, size.height / source.height);
    CGSize drawn = CGSizeMake(source.width * factor, source.height * factor);
    UIGraphicsBeginImageContextWithOptions(size, false, 0);
    UIGraphicsDrawImage(image,
                        CGRectMake((size.width - drawn.width) / 2, (size.height - drawn.height) / 2, drawn.width, drawn.height));
    // The image has to be taken while the context is still current; ending it afterwards balances
    // the begin call above.
    auto scaled = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return scaled;
}

}  // namespace

void ShareTool::setUpAppKey() { ShareSDK::shared()->registerApp(Settings::shared()->string("share.appKey")); }

void ShareTool::setUpShareComponent() {
    auto s = Settings::shared();
    auto sdk = ShareSDK::shared();
    // The Weibo and WeChat app secrets stay with the server: a secret shipped in the client is
    // anyone's, so the client connects with its public ids alone.
    sdk->connectPlatform("weibo", s->string("share.weibo.appKey"), "");
    sdk->connectPlatform("wechat", s->string("wechat.production.appId"), "");
    sdk->connectPlatform("qzone", s->string("share.qq.appId"), s->string("share.qq.appKey"));
    sdk->connectPlatform("qq", s->string("share.qq.appId"), "");
    for (const char* platform : {"mail", "sms", "copy"}) sdk->connectPlatform(platform, "", "");
}

std::optional<std::string> ShareTool::filterUrl(const std::optional<std::string>& url) {
    if (!url) return std::nullopt;
    const std::string& input = *url;
    size_t question = input.find('?');
    size_t hash = input.find('#');
    // Without a "?" the position is npos and substr takes the whole text, any "#" part included.
    std::string base = input.substr(0, question);
    // Tests the base alone. The query needs no such test, as it is rebuilt below with its names
    // and values escaped.
    if (!wellFormed(base)) return std::nullopt;
    // A "?" after "#" belongs to the fragment and starts no query, so the text before it is
    // returned as it stands.
    if (question == std::string::npos || (hash != std::string::npos && hash < question)) return base;
    // The query ends at "#", and the fragment is not added back: an ending of "?sw=320&id=7#top"
    // comes out as "?id=7".
    std::string query = input.substr(question + 1, hash == std::string::npos ? std::string::npos : hash - question - 1);
    auto pairs = NSString_queryFields(query);
    std::erase_if(pairs, [](const auto& p) {
        return p.first == "sw" || p.first == "pw" || p.first == "net" || p.first == "d" || p.first == "category_id";
    });
    // Avoids a bare "?" at the end when the tracking parameters were all there was.
    if (pairs.empty()) return base;
    std::string out = base + "?";
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (i) out += "&";
        out += percentEncode(pairs[i].first);
        // A field without a value is written as its name alone, with no "=".
        if (pairs[i].second) out += "=" + percentEncode(*pairs[i].second);
    }
    return out;
}

Ref<ShareContent> ShareTool::buildContent(const Json& dic) {
    auto url = filterUrl(optText(dic, "url"));
    auto picture = pictureOf(jsonValue(dic, "img"));
    auto content = commonContent(dic, picture, url);
    // A platform's own picture stays in force for the platforms after it.
    auto inForce = picture;
    for (size_t i = 0; i < std::size(kPlatformKeys); ++i) {
        const Json& e = jsonObject(dic, kPlatformKeys[i]);
        if (!e.is_object()) continue;
        // With picture A at the top level and B in "share_weixin", Weibo gets A, and WeChat
        // friends, Moments, QQ and QZone get B unless they bring their own. A section that is
        // missing changes nothing.
        if (auto own = pictureOf(jsonValue(e, "img"))) inForce = own;
        addPlatformEntry(*content, kPlatformCodes[i], e, inForce);
    }
    return content;
}

// These strings go into the report exactly as spelled here. QZone, SMS and QQ friends share one
// name, so the report cannot tell them apart; copy has none.
std::optional<std::string> ShareTool::channelOf(long platform) {
    switch (platform) {
        case SharePlatformTypeSinaWeibo: return "weibo";
        case SharePlatformTypeQZone: return "Qzone";
        case SharePlatformTypeMail: return "Mail";
        case SharePlatformTypeSMS: return "Qzone";  // the server's table names SMS so
        case SharePlatformTypeWechatFriend: return "weixiSession";
        case SharePlatformTypeWechatMoments: return "weixiTimeline";
        case SharePlatformTypeQQFriend: return "Qzone";
        default: return std::nullopt;
    }
}

std::vector<long> ShareTool::panelPlatforms() {
    if (systemAtLeast7())
        return {SharePlatformTypeWechatMoments, SharePlatformTypeWechatFriend, SharePlatformTypeSinaWeibo,
                SharePlatformTypeQQFriend,      SharePlatformTypeQZone,        SharePlatformTypeSMS,
                SharePlatformTypeMail,          SharePlatformTypeCopy};
    return {SharePlatformTypeWechatMoments, SharePlatformTypeWechatFriend, SharePlatformTypeSinaWeibo,
            SharePlatformTypeQQFriend,      SharePlatformTypeQZone,        SharePlatformTypeCopy};
}

// Differs from channelOf in SMS, which is "SMS" here, and in having no name for QZone and QQ
// friends, which that sheet does not offer.
std::optional<std::string> ShareTool::sheetChannelOf(long platform) {
    switch (platform) {
        case SharePlatformTypeSinaWeibo: return "weibo";
        case SharePlatformTypeMail: return "Mail";
        case SharePlatformTypeSMS: return "SMS";
        case SharePlatformTypeWechatFriend: return "weixiSession";
        case SharePlatformTypeWechatMoments: return "weixiTimeline";
        default: return std::nullopt;
    }
}

ShareSDK::ShareResult ShareTool::resultHandler(const std::optional<std::string>& url,
                                               std::optional<std::string> (*channelFor)(long)) {
    // Captures the URL by value, since the callback can run after the function that asked for it
    // has returned.
    return [url, channelFor](long platform, ShareResponseState state, const Json&, const Ref<NSError>&, bool) {
        if (state == ShareResponseStateFail) return HUDView::showMessage("分享失败", nullptr);
        // Cancelling ends here without toast or report, including the cancel that
        // VXShareController sends when its panel is closed.
        if (state != ShareResponseStateSuccess) return;
        bool copy = platform == SharePlatformTypeCopy;
        HUDView::showMessage(copy ? "拷贝成功" : "分享成功", nullptr);
        // Copying is reported as a success too, but with a null channel and without asking
        // channelFor.
        auto channel = copy ? std::nullopt : channelFor(platform);
        APIClient::networkShareStatisticsWithUrl(url ? Json(*url) : Json(), channel ? Json(*channel) : Json(), nullptr, nullptr);
    };
}

void ShareTool::shareMultContent(const Json& dic, const Ref<UIViewController>&) {
    auto content = buildContent(dic);
    restrictToPortrait();
    auto url = filterUrl(optText(dic, "url"));
    auto orientation = UIApplication::sharedApplication()->statusBarOrientation();
    // Either landscape direction gets the boxed alert; any other value, an unknown orientation
    // included, gets the sheet.
    bool landscape = orientation == UIInterfaceOrientationLandscapeLeft || orientation == UIInterfaceOrientationLandscapeRight;
    if (landscape)
        VXShareController::showShareAlert(nullptr, panelPlatforms(), content, false, authOptions(), Json(), resultHandler(url));
    else
        VXShareController::showShareActionSheet(nullptr, panelPlatforms(), content, false, authOptions(), Json(),
                                                resultHandler(url));
}

void ShareTool::shareContent(const Json& dic, long shareType, const Ref<UIViewController>&) {
    auto content = buildContent(dic);
    restrictToPortrait();
    ShareSDK::shared()->shareContent(shareType, content, false, authOptions(), VXShareController::defaultShareOptions(),
                                     resultHandler(filterUrl(optText(dic, "url"))));
}

void ShareTool::shareQRContent(const Json& dic, const Ref<UIImage>& image, const Ref<UIViewController>&) {
    auto url = filterUrl(optText(dic, "url"));
    Ref<ShareImage> picture;
    // The "img" fields of the dictionary are not read on this path: the card is the picture for
    // the common entry and the platform sections alike. If scaling gives null, the entries go
    // without one.
    if (auto card = scaledAndCropped(image, CGSizeMake(200, 200)))
        picture = ShareImage::imageWithPNGData(UIImagePNGRepresentation(card));
    Json common = dic;
    auto content = commonContent(common, picture, url);
    restrictToPortrait();
    for (size_t i = 0; i < std::size(kPlatformKeys); ++i) {
        const Json& e = jsonObject(dic, kPlatformKeys[i]);
        if (e.is_object()) addPlatformEntry(*content, kPlatformCodes[i], e, picture);
    }
    VXShareController::showShareActionSheet(nullptr, panelPlatforms(), content, false, authOptions(), Json(), resultHandler(url));
}

void ShareTool::shareContent(const Json& dic, const Ref<UIViewController>&) {
    // Returns before anything is shown, and no callback reports it.
    if (!jsonHas(dic, "content")) return;
    auto url = filterUrl(optText(dic, "url"));
    std::string body = text(dic, "content");
    Ref<ShareImage> picture = pictureOf(jsonValue(dic, "img"));
    // The bundled file stands in for a missing picture; if it is not found either, the picture
    // stays null and the entries have no image.
    if (!picture) {
        if (auto path = NSBundle::mainBundle()->pathForResource("share", "jpg")) picture = ShareImage::imageWithFilePath(*path);
    }
    auto content = make<ShareContent>();
    content->common = entry(body, text(dic, "title"), url, picture);
    content->common.extra["defaultText"] = body;
    // Weibo and SMS take the text and the link run together.
    content->addEntry(SharePlatformTypeSinaWeibo,
                      entry(body + url.value_or(""), "", std::nullopt, picture, ShareContentTypeText));
    content->addEntry(SharePlatformTypeSMS, entry(body + url.value_or(""), "", std::nullopt, nullptr, ShareContentTypeText));
    // Moments shows the title alone.
    content->addEntry(SharePlatformTypeWechatMoments, entry(body, body, url, picture));
    restrictToPortrait();
    auto options = authOptions();
    options->followAccounts = Json{{"weibo", "Quorvel"}};
    // sheetChannelOf has a name for exactly these five destinations, so a destination added here
    // needs a case there, or its successes are reported without a channel.
    ShareSDK::shared()->showShareActionSheet({SharePlatformTypeSinaWeibo, SharePlatformTypeWechatFriend,
                                              SharePlatformTypeWechatMoments, SharePlatformTypeMail, SharePlatformTypeSMS},
                                             content, false, options, VXShareController::defaultShareOptions(),
                                             resultHandler(url, sheetChannelOf));
}
