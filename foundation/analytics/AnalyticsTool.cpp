/*
 * Starts the analytics SDK and runs the update prompt. autoCheckUpdate first decides from the
 * online settings whether the update is forced, then asks the SDK; the answer comes to
 * callBackSelectorWithDictionary, which stores the download address, builds the pop-up and shows
 * it. The forced flag must be set before the pop-up is built, because it hides the close button.
 * The address and the shown pop-up are kept in fields, since the button actions run later and read
 * them from there.
 */
#include "foundation/analytics/AnalyticsTool.h"

#include <algorithm>
#include <cfloat>

#include "foundation/analytics/detail/UpdatePopupContainer.h"
#include "foundation/common/UIColor+Util.h"
#include "foundation/base/NSString+VXCFVersion.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/coding/NSPropertyListSerialization.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/scrolling/UIScrollView.h"

namespace {
constexpr const char* kAppKeySetting = "analytics.appKey";

// The palette colours the pop-up uses.
Ref<UIColor> paletteBlue() { return UIColor_Util::colorWithHexString("#37a4f5"); }
Ref<UIColor> paletteGrey400() { return UIColor_Util::colorWithHexString("#9d9e9e"); }
Ref<UIColor> paletteOrange() { return UIColor_Util::colorWithHexString("#ff9100"); }

// The "AppInfo" property list among the app's resources; empty when missing.
Json appInfo() {
    auto path = NSBundle::mainBundle()->pathForResource("AppInfo", "plist");
    if (!path) return Json::object();
    auto plist = NSPropertyListSerialization::propertyListWithContentsOfFile(*path);
    return plist && plist->is_object() ? *plist : Json::object();
}

std::string shortVersion() {
    Json v = NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleShortVersionString");
    return v.is_string() ? v.get<std::string>() : std::string();
}

// "update" read as a boolean: true, a non-zero number or a text such as "YES"/"true"/"1".
bool readsTrue(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    if (value.is_string()) {
        std::string s = value.get<std::string>();
        if (s.empty()) return false;
        // The first character decides: "no", "false" and "0" read as false, and so does a text
        // that begins with a space or a sign.
        char c = s[0];
        return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
    }
    return false;
}

std::string textOf(const Json& answer, const char* key) {
    if (!answer.is_object() || !answer.contains(key)) return {};
    const Json& v = answer[key];
    if (v.is_string()) return v.get<std::string>();
    // A number is written out as text, so a version sent as 2.5 still shows as "2.5". Other kinds
    // of value, like a missing key, give an empty text.
    if (v.is_number()) return v.dump();
    return {};
}

Ref<UILabel> makeLabel(CGRect frame, const Ref<UIFont>& font, const Ref<UIColor>& colour, const std::string& text) {
    auto label = make<UILabel>(frame);
    label->setFont(font);
    label->textColor = colour;
    label->setText(text);
    return label;
}

CGFloat maxY(const Ref<UIView>& v) { return CGRectGetMaxY(v->frame()); }
}  // namespace

Ref<AnalyticsTool> AnalyticsTool::shareInstance() { return Singletons::shared<AnalyticsTool>(); }

void AnalyticsTool::setUpAppKey() {
    auto sdk = AnalyticsSDK::shared();
    std::string channel = jsonString(appInfo(), "channel");
    // Crash reporting is turned off before the SDK starts, so the start already runs with that
    // choice.
    sdk->setCrashReportEnabled(false);
    sdk->startWithAppKey(Settings::shared()->string(kAppKeySetting), kReportPolicy, channel);
    sdk->setAppVersion(shortVersion());
}

void AnalyticsTool::autoCheckUpdate() {
    auto sdk = AnalyticsSDK::shared();
    sdk->updateOnlineConfig();
    auto minLevel = sdk->getConfigParams("min_level");
    // With "min_level" at 2.3, version 2.1 is forced to update and 2.3 is not. A missing or empty
    // level forces nothing.
    isForceUpdate = minLevel && !minLevel->empty() ? version_lessthan(shortVersion(), *minLevel) : false;
    Weak<AnalyticsTool> weak = self<AnalyticsTool>();
    sdk->checkUpdate(weak, [weak](const Json& answer) {
        // The answer may come after this object is gone; the weak reference then lets it drop.
        if (auto me = weak.lock()) me->callBackSelectorWithDictionary(answer);
    });
}

void AnalyticsTool::callBackSelectorWithDictionary(const Json& answer) {
    if (!answer.is_object() || !readsTrue(jsonValue(answer, "update"))) return;
    downloadUrl = textOf(answer, "path");
    auto content = setUpCustomView(answer);
    auto container = make<UpdatePopupContainer>("", content);
    container->setBackgroundColor(UIColor::clearColor());
    // A tap beside the pop-up does not close it. Otherwise a forced update, whose close button is
    // hidden, could be tapped away.
    container->closeOnTouchUpOutside = false;
    alert = container;
    container->show();
}

Ref<UIView> AnalyticsTool::setUpCustomView(const Json& answer) {
    auto screen = UIScreen::mainScreen();
    CGFloat scale = screen->scale();
    CGSize size = screen->bounds().size;
    bool triple = scale == 3;
    // The layout is drawn for a width of 320 and stretched on some screens: 375 × 667 at scale 2
    // gives about 1.17, a 414-wide screen at scale 3 about 1.29. The rest use 1.
    CGFloat k = ((scale == 2 && size.height == 667) || triple) ? size.width / 320 : 1;

    std::string notes = textOf(answer, "update_log");
    auto notesFont = UIFont::systemFontOfSize(triple ? 17 : 14);
    CGFloat innerW = 240 * k - 30;
    TextAttributes attrs;
    attrs.font = notesFont;
    // The height is left practically unlimited so that N is the full height of the wrapped notes.
    // The font and width must match the label below, or the text would be cut off or leave a gap.
    CGFloat N = NSString_Drawing::boundingRectWithSize(notes, {innerW, FLT_MAX}, NSStringDrawingUsesLineFragmentOrigin, attrs)
                    .size.height;
    // The visible part is capped: notes 300 high show 118 of it (140 at scale 3) and scroll, while
    // notes 60 high take just 60.
    CGFloat V = std::min<CGFloat>(N, triple ? 140 : 118);

    CGFloat headerH = 118 * k;
    // From the top: header, 40 for the version line and its gaps, the notes, a 15 gap, the button
    // and the 36-high tip. With k = 1 and V = 118 that is 118 + 40 + 118 + 15 + 40 + 36 = 367. A
    // change to any of the frames below has to be matched here.
    CGFloat H = headerH + 40 + V + 15 + 40 * k + 36;
    auto container = make<UIView>(CGRectMake(0, 0, 240 * k + 30, H));
    container->setBackgroundColor(UIColor::clearColor());

    auto header = make<UIView>(CGRectMake(0, 0, 240 * k + 30, headerH));
    header->setBackgroundColor(UIColor::clearColor());
    CGFloat headerW = header->frame().size.width;
    auto picture = make<UIImageView>(CGRectMake(15, 0, headerW - 30, headerH));
    picture->setBackgroundColor(UIColor::clearColor());
    picture->contentMode = UIViewContentModeScaleToFill;
    picture->setImage(UIImage::imageNamed("img_update_pop_n"));
    header->addSubview(picture);
    auto close = UIButton::buttonWithType(UIButtonTypeCustom);
    // The container is 15 wider than the white body on each side, so the button sits half over the
    // body's right edge: with k = 1 it spans 240 to 270 and the body ends at 255.
    close->setFrame(CGRectMake(headerW - 30 * k, 7, 30 * k, 30 * k));
    close->setBackgroundColor(UIColor::clearColor());
    close->setImage(UIImage::imageNamed("ic_close_pop_n"), UIControlStateNormal);
    close->addTarget(self<AnalyticsTool>(), &AnalyticsTool::closeUpdatePopView, UIControlEventTouchUpInside);
    close->setHidden(isForceUpdate);
    header->addSubview(close);
    container->addSubview(header);

    // Reaches 6 points under the tip, which starts at H - 36. That puts white behind the tip's
    // rounded top corners, so the panel looks rounded at the bottom alone.
    auto body = make<UIView>(CGRectMake(15, headerH, 240 * k, H - headerH - 30));
    body->setBackgroundColor(UIColor::whiteColor());
    // Both frames end at y 30, so the 40 points reserved in H hold for either font size.
    auto version = makeLabel(triple ? CGRectMake(15, 12, innerW, 18) : CGRectMake(15, 15, innerW, 15),
                             UIFont::systemFontOfSize(triple ? 17 : 14), paletteBlue(), "版本号：" + textOf(answer, "version"));
    body->addSubview(version);
    auto scroll = make<UIScrollView>(CGRectMake(15, maxY(version) + 10, innerW, V));
    // The content has the full height N inside a window of height V, so there is something to
    // scroll when the cap applies.
    scroll->setContentSize({innerW, N});
    scroll->bounces = false;
    auto notesLabel = makeLabel(CGRectMake(0, 0, innerW, N), notesFont, paletteGrey400(), notes);
    // Zero means no limit on lines; the default of one would show just the first.
    notesLabel->setNumberOfLines(0);
    scroll->addSubview(notesLabel);
    body->addSubview(scroll);
    auto upgrade = UIButton::buttonWithType(UIButtonTypeCustom);
    upgrade->setFrame(CGRectMake(15, maxY(scroll) + 15, innerW, 40 * k));
    upgrade->setBackgroundColor(paletteOrange());
    upgrade->setTitle(std::string("立即升级"), UIControlStateNormal);
    upgrade->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    upgrade->titleLabel()->setFont(UIFont::systemFontOfSize(triple ? 20 : 18));
    upgrade->layer()->cornerRadius = 3;
    upgrade->layer()->masksToBounds = true;
    upgrade->addTarget(self<AnalyticsTool>(), &AnalyticsTool::updateAction, UIControlEventTouchUpInside);
    body->addSubview(upgrade);
    container->addSubview(body);

    auto tip = make<UIView>(CGRectMake(15, H - 36, 240 * k, 36));
    tip->setBackgroundColor(UIColor::whiteColor());
    tip->layer()->cornerRadius = 6;
    tip->layer()->masksToBounds = true;
    auto tipLabel = makeLabel(triple ? CGRectMake(15, 10, innerW, 16) : CGRectMake(15, 10, innerW, 14),
                              UIFont::systemFontOfSize(triple ? 14 : 12), paletteGrey400(), "WIFI环境下更新不到30秒哦~");
    tipLabel->textAlignment = NSTextAlignmentCenter;
    tip->addSubview(tipLabel);
    container->addSubview(tip);
    return container;
}

void AnalyticsTool::closeUpdatePopView() {
    // The pop-up was closed by its own view, not by one of the alert's numbered buttons, hence -1.
    // Clearing the field afterwards makes a second call do nothing.
    if (alert) alert->dismissWithButtonIndex(-1, true);
    alert = nullptr;
}

void AnalyticsTool::updateAction() {
    // With no address in the answer the tap has no effect. The pop-up stays up after the address
    // is opened too, so a forced update is still on screen when the user comes back.
    if (downloadUrl.empty()) return;
    UIApplication::sharedApplication()->openURL(downloadUrl);
}

bool AnalyticsTool::version_lessthan(const std::string& version, const std::string& other) {
    // A negative comparison means the first version is the older one; equal versions give false.
    return NSString_VXCFVersion::VXCF_compareToVersion(version, other) < 0;
}
