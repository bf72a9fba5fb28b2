// The page-to-client handlers of every web page screen, as one table, and the events the
// screen sends to its page.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <unistd.h>

#include "app/Base/UUIDHelper.h"
#include "app/Base/UserDefaultTool.h"
#include "foundation/common/VXFileManagerTool.h"
#include "network/api/APIClient.h"
#include "network/core/Response.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/views/UIView.h"
#include "platform/uikit/UIWindow.h"
#include "routing/BaseWebViewController.h"
#include "platform/foundation/coding/Json.h"
#include "ui/base/ScreenKeys.h"
#include "routing/bridge/WebPageServices.h"
#include "ui/base/hud/HUDView.h"

namespace {

using Handler = void (*)(BaseWebViewController& screen, const Json& payload);
using Report = std::function<void(const Json&)>;

// A payload value as text: texts as they are, numbers in the platform's number form.
std::optional<std::string> bridgeText(const Json& payload, const char* key) {
    // A null value comes back as no text, which is different from an empty text. Callers that hand
    // the result to a screen maker pass the absence on, while those that need a plain string
    // choose their own default with value_or.
    const Json& value = jsonValue(payload, key);
    if (value.is_null()) return std::nullopt;
    return jsonAsText(value);
}

// Null when there is no key window or when its root is some other kind of controller. Handlers
// pass the result to pushScreen as the stack to push on, to reach the app's root stack.
Ref<UINavigationController> rootNavigationController() {
    auto window = UIApplication::sharedApplication()->keyWindow();
    return window ? std::dynamic_pointer_cast<UINavigationController>(window->rootViewController()) : nullptr;
}

// Closures that wait for a login, a picker, a timer or a payment hold the screen through this weak
// reference and lock it before use. A strong one would keep a closed screen alive until the wait
// ended.
Weak<BaseWebViewController> weakOf(BaseWebViewController& screen) { return screen.self<BaseWebViewController>(); }

// Runs `then` now for a user who is logged in, else after a login started from the screen.
void afterLogin(BaseWebViewController& screen, std::function<void(BaseWebViewController&)> then) {
    // A logged-in user gets `then` at once, inside this call. Otherwise a copy of it waits for
    // logAction, and is dropped if the screen has gone by then. `then` takes the screen as its
    // argument so that it need not capture one, which would defeat the weak reference.
    if (!UserDefaultTool::shareInstance()->isAnonymous()) return then(screen);
    auto weak = weakOf(screen);
    screen.logAction([weak, then] {
        if (auto s = weak.lock()) then(*s);
    });
}

// Makers may give back null, in which case nothing is pushed and the page hears nothing of it.
void pushMade(BaseWebViewController& screen, const Ref<UIViewController>& target, bool withoutTabBar) {
    if (target) screen.pushScreen(target, withoutTabBar);
}

// A new web page screen of the base kind.
Ref<BaseWebViewController> newWebPage(const std::optional<std::string>& url) {
    // The page is returned without being pushed, so the caller can still set its name or
    // paramBlock first, as toNewWindow does.
    auto page = make<BaseWebViewController>();
    page->setUrl(url);
    return page;
}

// Only digits, "+", "-" and blanks make a number to call.
bool isDialable(const std::string& number) {
    // "400-820 1234" and "+86 10" pass, "12a" and the empty text do not. The characters are read
    // as unsigned char because std::isdigit is undefined for negative values, which bytes of
    // non-ASCII text can be where char is signed.
    if (number.empty()) return false;
    for (unsigned char c : number)
        if (!std::isdigit(c) && c != '+' && c != '-' && c != ' ') return false;
    return true;
}

std::string pictureAddress(const std::string& address) {
    // The size put into the address is the screen in pixels, points times scale, with any fraction
    // cut off: 375 by 667 points at scale 2 gives "750w_1334h".
    auto screen = UIScreen::mainScreen();
    long w = static_cast<long>(screen->bounds().size.width * screen->scale());
    long h = static_cast<long>(screen->bounds().size.height * screen->scale());
    return address + "@0e_" + std::to_string(w) + "w_" + std::to_string(h) + "h_1c_0i_1o_90Q_1x.png";
}

// The size here is fixed, while pictureAddress works it out from the screen.
std::string thumbAddress(const std::string& address) { return address + "@1e_80w_80h_1c_0i_1o_90Q_2x.jpg"; }

// Both lists on the screen are emptied and refilled in step, so the thumb at a position belongs to
// the photo at the same position. A negative index becomes 0, since the cast to unsigned would
// otherwise turn it into a huge number.
void showPictures(BaseWebViewController& screen, const std::vector<std::string>& addresses, long index) {
    screen.photos.clear();
    screen.thumbs.clear();
    for (auto& address : addresses) {
        screen.photos.push_back(pictureAddress(address));
        screen.thumbs.push_back(thumbAddress(address));
    }
    if (auto browser = kVXPictueBrowser.make(screen.photos, screen.thumbs, index < 0 ? 0UL : static_cast<unsigned long>(index)))
        screen.presentViewController(browser, true);
}

void sharePanel(BaseWebViewController& screen, const Json& info) {
    // The services in WebPageServices are function slots that may be empty, and calling an empty
    // std::function throws. So the slot is tested first, and an empty one ends in a log line. The
    // doSharePanel row passes the payload's own "shareInfo" if it has one, else what the screen
    // keeps in shareInfo.
    auto& share = WebPageServices::shareInstance()->shareMultContent;
    if (!share) return NSLog("web page: no share panel");
    share(info, screen.self<UIViewController>());
}

// The maker's last argument is the group id, 0 here because this is a chat with one person. The
// "IM" row does the reverse for groups: user and role 0, group id set. `on` names the stack to
// push on, and that row passes null for it.
void personChat(BaseWebViewController& screen, long long userId, long role, const Ref<UINavigationController>& on) {
    if (auto chat = kChatViewController.make(userId, role, 0)) screen.pushScreen(chat, true, on);
}

void askPayPassword(BaseWebViewController& screen) {
    // Reached straight from toSetPayPassword when the page sends isForget, or through the alert's
    // second button. The closure handed to the pay-password page reloads this web page, provided
    // the screen still exists.
    auto& open = WebPageServices::shareInstance()->createSetPwdController;
    if (!open) return NSLog("web page: no pay-password page");
    auto weak = weakOf(screen);
    open(screen.self<UIViewController>(), [weak] {
        if (auto s = weak.lock()) s->reloadWebView();
    });
}

// The alert of a pay password not yet set: "去设置" opens the pay-password page.
class PayPasswordAlertDelegate : public NSObject, public UIAlertViewDelegate {
public:
    // Weak, so an alert left open does not hold the screen. If the screen has gone, a press on
    // either button just ends the delegate.
    Weak<BaseWebViewController> screen;
    // A reference of the object to itself, set by the toSetPayPassword handler. It keeps the
    // delegate alive after that handler returns and its local reference is gone, until a button is
    // pressed.
    Ref<PayPasswordAlertDelegate> keepAlive;
    void alertView_clickedButtonAtIndex(const Ref<UIAlertView>& alert, long index) override {
        auto s = screen.lock();
        if (s && index != alert->cancelButtonIndex) askPayPassword(*s);
        // This may drop the last reference and destroy the object, so it has to stay the last
        // statement: no member may be touched after it.
        keepAlive.reset();
    }
};

// A user's fans (type 1) or the users they follow (type 0).
void toFansAndFocus(BaseWebViewController& screen, const Json& payload, bool isFans) {
    pushMade(screen,
             kMyAtAndFansNoScreenedViewController.make(bridgeText(payload, "user_number"), bridgeText(payload, "user_role"),
                                                       isFans ? 1 : 0),
             true);
}

// The handler is a plain function pointer, so a row's lambda cannot capture anything. What it
// needs comes through its two arguments or through the shared stores.
struct Row {
    const char* type;
    Handler handler;
};

// In registration order; the handlers only read the payload and never signal completion.
const Row kRows[] = {
    {"getAuthToken", [](BaseWebViewController& s, const Json&) { s.getAuthToken(); }},
    {"getUserInfo", [](BaseWebViewController& s, const Json&) { s.getUserInfo(); }},
    {"toTeacherDetail",
     [](BaseWebViewController& s, const Json& p) {
         auto number = bridgeText(p, "number");
         // Without a teacher number there is no page to open, so the message is ignored. For the
         // tab, a value of 1 gives 1 and whatever else is sent gives 0.
         if (!number || number->empty()) return;
         pushMade(s, kTeacherDetailsAViewController.make(number, jsonLong(p, "teacher_detail_tab") == 1 ? 1 : 0), true);
     }},
    {"toNewWindow",
     [](BaseWebViewController& s, const Json& p) {
         auto page = newWebPage(bridgeText(p, "url"));
         page->setName(bridgeText(p, "title"));
         // This is how a page gets an answer from the window it opened. When the new page sends
         // "finish" with a payload, its getFinish pops it and calls this paramBlock, and the
         // opener passes the payload to its own page as "setPayload".
         auto weak = weakOf(s);
         page->paramBlock = [weak](const Json& payload) {
             if (auto opener = weak.lock()) opener->sendScriptEvent("setPayload", payload);
         };
         s.pushScreen(page, true);
     }},
    {"getVersionInfo", [](BaseWebViewController& s, const Json&) { s.getVersionInfo(); }},
    {"toClassCourseMoreList",
     [](BaseWebViewController& s, const Json& p) {
         pushMade(s, kClassCourseViewController.make(bridgeText(p, "teacher_number"), bridgeText(p, "teacher_title")), false);
     }},
    {"toClassCourseDetail",
     [](BaseWebViewController& s, const Json& p) { s.pushScreen(newWebPage(bridgeText(p, "url")), false); }},
    {"setPageTitle", [](BaseWebViewController& s, const Json& p) { s.setPageTitle(p); }},
    {"getCheckLogin", [](BaseWebViewController& s, const Json&) { s.setCheckLogin(); }},
    {"setShareInfo", [](BaseWebViewController& s, const Json& p) { s.setShareInfo(p); }},
    {"finish", [](BaseWebViewController& s, const Json& p) { s.getFinish(p); }},
    {"toThirdPartyPayment",
     [](BaseWebViewController& s, const Json& p) {
         // The order id is copied out of the payload now, because openPay may run after a login,
         // when the payload reference is no longer valid.
         std::string order = bridgeText(p, "purchase_id").value_or("");
         auto openPay = [order](BaseWebViewController& screen) {
             auto& pay = WebPageServices::shareInstance()->createPayController;
             if (!pay) return NSLog("web page: no pay page");
             pay(order, screen.self<UIViewController>());
         };
         // Only an anonymous token (account type 1) must log in first; a visitor pays as it is.
         if (UserDefaultTool::shareInstance()->accountType() != 1) return openPay(s);
         auto weak = weakOf(s);
         // Differs from afterLogin in two ways: the test is the account type and not isAnonymous,
         // and logInSuccessAction runs on the screen before the pay page opens.
         s.logAction([weak, openPay] {
             auto screen = weak.lock();
             if (!screen) return;
             screen->logInSuccessAction();
             openPay(*screen);
         });
     }},
    {"OrderControlLesson",
     [](BaseWebViewController& s, const Json& p) {
         pushMade(s, kReserveCourseSelectDateViewController.make(bridgeText(p, "purchase_id"), 0), false);
     }},
    {"OrderControlAgain",
     [](BaseWebViewController& s, const Json& p) {
         pushMade(s, kTeacherDetailsAViewController.make(bridgeText(p, "teacher_id"), 0), true);
     }},
    {"OrderControlCancel",
     [](BaseWebViewController& s, const Json& p) {
         // Cancelling and appealing share one pop-up, told apart by its first argument: 0 here, 1
         // in the OrderAppeal row.
         auto& show = WebPageServices::shareInstance()->showCancelOrderPopView;
         if (show) show(0, bridgeText(p, "purchase_id").value_or(""), s.self<UIViewController>());
     }},
    {"OrderAppeal",
     [](BaseWebViewController& s, const Json& p) {
         auto& show = WebPageServices::shareInstance()->showCancelOrderPopView;
         if (show) show(1, bridgeText(p, "purchase_id").value_or(""), s.self<UIViewController>());
     }},
    {"toAnswerDetailWindow",
     [](BaseWebViewController& s, const Json& p) {
         pushMade(
             s,
             kAnswerDetailWebViewController.make(bridgeText(p, "url"), bridgeText(p, "teacher_id"), bridgeText(p, "question_id")),
             false);
     }},
    {"toPayResult",
     [](BaseWebViewController& s, const Json& p) {
         auto& result = WebPageServices::shareInstance()->toPayResult;
         if (!result) return NSLog("web page: no pay result page");
         result(bridgeText(p, "purchase_id").value_or(""), s.self<UIViewController>(), true, jsonBool(p, "pay_status"));
     }},
    {"toMakePhoneCall",
     [](BaseWebViewController& s, const Json& p) {
         std::string number = bridgeText(p, "phone_number").value_or("");
         // The number comes from the page and becomes part of a "tel:" address, so letters and
         // other symbols are refused before the address is built. A missing number turns into the
         // empty text and is refused too.
         if (!isDialable(number)) return NSLog("web page: \"{}\" is no phone number", number);
         if (s.webView)
             s.webView->loadRequest(
                 NSURLRequest::requestWithURL(NSURL::URLWithString("tel:" + BaseWebViewController::clearUrl(number))));
     }},
    {"IM",
     [](BaseWebViewController& s, const Json& p) {
         // A group id above 0 takes precedence, even if the payload also names a person. Otherwise
         // c_id is read as a decimal number, and a text that does not start with one gives user 0.
         if (jsonLong(p, "group_id") > 0) {
             if (auto chat = kChatViewController.make(0, 0, jsonLong(p, "group_id"))) s.pushScreen(chat, true);
             return;
         }
         personChat(s, std::strtoll(jsonText(p, "c_id").c_str(), nullptr, 10), jsonLong(p, "c_role"), nullptr);
     }},
    {"aboutShareFriend",
     [](BaseWebViewController& s, const Json&) {
         // The share screen goes on the app's root stack instead of the one chosen by default.
         if (auto share = kShareViewController.make()) s.pushScreen(share, true, rootNavigationController());
     }},
    {"toMap",
     [](BaseWebViewController& s, const Json& p) {
         // By the point when both parts are above 0, else by the address (the map's maker decides).
         float lat = static_cast<float>(jsonDouble(p, "lat")), lng = static_cast<float>(jsonDouble(p, "lng"));
         // The point stays 0, 0 unless both parts are positive: lat 31.2 with lng 0 also gives 0,
         // 0, never a half-filled point.
         CLLocationCoordinate2D point{0, 0};
         if (lat > 0 && lng > 0) point = CLLocationCoordinate2D{lat, lng};
         pushMade(s, kVXMapViewController.make(point, jsonText(p, "address"), false), true);
     }},
    {"toViewImage",
     [](BaseWebViewController& s, const Json& p) {
         // Set for the single picture; the toViewImages row leaves this flag as it finds it.
         // Without a url the list stays empty, and the browser is asked for with no pictures.
         s.isRefreshAfterShowPhotos = false;
         std::vector<std::string> one;
         if (auto address = bridgeText(p, "url")) one.push_back(*address);
         showPictures(s, one, 0);
     }},
    {"toViewImages",
     [](BaseWebViewController& s, const Json& p) {
         std::vector<std::string> list;
         // Anything that is not an array counts as an empty list. The two branches of the choice
         // differ in kind, so the loop runs over a temporary copy, which lives until the loop
         // ends. Entries that give no text are left out.
         for (auto& entry : jsonValue(p, "img_list").is_array() ? jsonValue(p, "img_list") : Json::array())
             if (auto address = jsonAsText(entry)) list.push_back(*address);
         showPictures(s, list, jsonLong(p, "index"));
     }},
    {"getAddress",
     [](BaseWebViewController& s, const Json& p) {
         // The picker takes its starting text, its starting point and the closure of the result.
         Json addressData;
         // The starting point is passed whole or not at all: with just one of the two keys
         // present, addressData stays null and the picker gets the address text alone.
         if (jsonHas(p, "lng") && jsonHas(p, "lat"))
             addressData = Json{{"location_addr", bridgeText(p, "address").value_or("")},
                                {"lng", jsonValue(p, "lng")},
                                {"lat", jsonValue(p, "lat")}};
         auto weak = weakOf(s);
         // The picker reports through this closure. A place that is an object goes to setAddress,
         // which sends it on to the page; any other value is ignored.
         Report chosen = [weak](const Json& place) {
             auto screen = weak.lock();
             if (screen && place.is_object()) screen->setAddress(place);
         };
         auto picker = kSelectLocationCoordinateViewController.make(bridgeText(p, "address"), addressData, chosen);
         if (picker) s.pushScreen(picker, false);
     }},
    {"toVideoCourse",
     [](BaseWebViewController& s, const Json&) {
         afterLogin(s, [](BaseWebViewController& screen) { pushMade(screen, kMyVideoClassListViewController.make(), false); });
     }},
    {"toVideoCourseDetail", [](BaseWebViewController& s,
                               const Json& p) { pushMade(s, kVideoCourseViewController.make(bridgeText(p, "number")), true); }},
    {"setFavouriteInfo", [](BaseWebViewController& s, const Json& p) { s.setCollectInfo(p); }},
    {"getLocation", [](BaseWebViewController& s, const Json&) { s.setLocation(); }},
    {"toOrderList",
     [](BaseWebViewController& s, const Json& p) {
         long type = jsonLong(p, "type");
         auto weak = weakOf(s);
         // The order list opens a fifth of a second later, 200 ms, on the main queue. `type` was
         // read beforehand because the payload reference does not outlast the handler, and a
         // screen closed in the meantime opens nothing.
         dispatch_after(dispatch_time(DISPATCH_TIME_NOW, NSEC_PER_SEC / 5), dispatch_get_main_queue(), [weak, type] {
             auto screen = weak.lock();
             if (!screen) return;
             if (auto orders = kMyOrdersViewController.make(0, static_cast<unsigned long>(type)))
                 screen->pushScreen(orders, true, rootNavigationController());
         });
     }},
    {"toSetPayPassword",
     [](BaseWebViewController& s, const Json& p) {
         // A user who forgot the password goes straight to the pay-password page. Otherwise the
         // alert asks first, and its delegate opens that same page unless the cancel button was
         // pressed.
         if (jsonBool(p, "isForget")) return askPayPassword(s);
         auto delegate = make<PayPasswordAlertDelegate>();
         delegate->screen = weakOf(s);
         delegate->keepAlive = delegate;
         auto alert = make<UIAlertView>("温馨提示", "尚未设置支付密码，无法使用余额支付。",
                                        std::static_pointer_cast<UIAlertViewDelegate>(delegate), "暂不设置",
                                        std::vector<std::string>{"去设置"});
         alert->show();
     }},
    {"toThreeSlideCall",
     [](BaseWebViewController& s, const Json& p) {
         auto weak = weakOf(s);
         auto chatWith = [weak](const std::string& with) {
             auto screen = weak.lock();
             if (!screen) return;
             long long number = std::strtoll(with.c_str(), nullptr, 10);
             // The chat is pushed in the completion of the dismissal, so the call screen is
             // already gone when it appears. That completion runs later than this closure, hence a
             // second weak reference instead of holding `screen` through the animation. The number
             // is parsed up front and captured by value.
             Weak<BaseWebViewController> again = screen;
             screen->dismissViewControllerAnimated(true, [again, number] {
                 if (auto s2 = again.lock()) personChat(*s2, number, 0, rootNavigationController());
             });
         };
         auto call =
             kThreeSideCallViewController.make(jsonString(p, "name"), jsonString(p, "avatar_url"), jsonString(p, "number"),
                                               jsonLong(p, "to_role") == 6 ? 2UL : 0UL, false, chatWith);
         if (!call) return;
         call->modalTransitionStyle = UIModalTransitionStyleCrossDissolve;
         s.presentViewController(call, true);
     }},
    {"toSeekTeacherHistory",
     [](BaseWebViewController& s, const Json&) {
         afterLogin(s, [](BaseWebViewController& screen) {
             if (auto list = kFindTeacherListViewController.make()) screen.pushScreen(list, false);
         });
     }},
    {"toPay", [](BaseWebViewController& s, const Json& p) { s.toPay(p); }},
    {"newOrderComment",
     [](BaseWebViewController& s, const Json& p) {
         auto weak = weakOf(s);
         ScreenArgs::NewCommentProperties properties;
         properties.purchase_id = bridgeText(p, "purchase_id");
         properties.serial_number = bridgeText(p, "serial_number");
         properties.isCloseWebView = jsonBool(p, "close_page");
         properties.isShowSuccessShareView = true;
         // Lets the comment screen reload this web page. The screen it reloads may have been
         // closed by then, so the closure locks it first.
         properties.reloadWenViewBlock = [weak] {
             if (auto screen = weak.lock()) screen->reloadWebView();
         };
         auto comment = kNewCommentViewController.make(properties);
         if (comment) s.pushScreen(comment, false);
     }},
    {"setTitleBar", [](BaseWebViewController& s, const Json& p) { s.setTitleBar(p); }},
    {"goBack", [](BaseWebViewController& s, const Json& p) { s.goBack(p); }},
    {"uploadAudio",
     [](BaseWebViewController& s, const Json& p) {
         // The page's number, 90 when it sends none or no number. Above 0 it is the limit in
         // whole seconds, held within what the recorder's limit can count: a number past that
         // would wrap and a fraction truncate to 0, and either would lift the limit.
         const Json& asked = jsonValue(p, "max_time");
         double maxTime = asked.is_number() ? asked.get<double>() : 90;
         // Stays without a value for 0 and below. Worked through: 0.5 is cut to 0 and raised to 1,
         // 90.7 gives 90, and 3000000000 is held at 2147483647. The comparison is made on the
         // double, before the cast, because casting a double too large for long is undefined.
         std::optional<long> limit;
         if (maxTime > 0)
             limit = maxTime >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                        : std::max(1L, static_cast<long>(maxTime));
         auto weak = weakOf(s);
         // The result closure needs the recorder, yet it must be written before the recorder
         // exists. So it captures this shared holder, which is filled once the maker has returned.
         // The holder is weak inside, or the recorder would own a closure that owns the recorder.
         auto recorder = std::make_shared<Weak<UIViewController>>();
         auto made = kRecordAudioController.make(limit, [weak, recorder](const Json& result) {
             auto screen = weak.lock();
             if (!screen) return;
             screen->sendScriptEvent("uploadAudio_callback", result);
             // The result goes to the page at once, while the recorder stays up for two more
             // seconds. If it has been closed by then, the lock fails and nothing is dismissed.
             dispatch_after(dispatch_time(DISPATCH_TIME_NOW, 2 * NSEC_PER_SEC), dispatch_get_main_queue(), [recorder] {
                 if (auto shown = recorder->lock()) shown->dismissViewControllerAnimated(true);
             });
         });
         if (!made) return;
         *recorder = made;
         s.presentViewController(made, true);
     }},
    {"uploadImage", [](BaseWebViewController& s, const Json& p) { s.uploadImage(p); }},
    {"toNews",
     [](BaseWebViewController& s, const Json& p) {
         if (auto page = kNewsDetailViewController.make(bridgeText(p, "url"))) s.pushScreen(page, false);
     }},
    {"openFansPage", [](BaseWebViewController& s, const Json& p) { toFansAndFocus(s, p, true); }},
    {"openFocusPage", [](BaseWebViewController& s, const Json& p) { toFansAndFocus(s, p, false); }},
    {"updateApp", [](BaseWebViewController&, const Json&) {}},
    {"toAnswerPage",
     [](BaseWebViewController& s, const Json&) {
         // After the login, afterLogin hands the screen back as an argument, so this lambda
         // captures nothing.
         afterLogin(s, [](BaseWebViewController& screen) { pushMade(screen, kAskQuestionViewController.make(), true); });
     }},
    {"toQuestionDetail",
     [](BaseWebViewController& s, const Json& p) { pushMade(s, kQuestionWebViewController.make(bridgeText(p, "url")), true); }},
    {"toClassCourse",
     [](BaseWebViewController& s, const Json& p) {
         if (auto course = kCourseDetailsViewController.make(bridgeText(p, "number"))) s.pushScreen(course, true);
     }},
    {"getLoginInfo", [](BaseWebViewController& s, const Json&) { s.getLoginInfo(false); }},
    {"doShare",
     [](BaseWebViewController& s, const Json& p) {
         // An empty object has no first key to read, so it has to be turned away before the key is
         // taken below.
         if (!p.is_object() || p.empty()) return;
         static const std::pair<const char*, long> kChannels[] = {{"share_sms", 19}, {"share_weibo", 1}, {"share_weixin", 22},
                                                                  {"share_pyq", 23}, {"share_qq", 24},   {"share_qzone", 6}};
         // The payload keeps the page's key order, so the first key is the page's first.
         const std::string& first = p.items().begin().key();
         // The first key alone picks the channel, and the service receives the whole payload. A
         // page that sends "share_qq" and then "share_sms" gets code 24; the second key plays no
         // part. A first key that is not in the table shares nothing.
         for (auto& [key, code] : kChannels) {
             if (first != key) continue;
             auto& share = WebPageServices::shareInstance()->shareContent;
             if (!share) return NSLog("web page: no share service");
             return share(p, code, s.self<UIViewController>());
         }
     }},
    {"toTeacherComments",
     [](BaseWebViewController& s, const Json& p) {
         pushMade(s, kTeacherCommentListViewController.make(bridgeText(p, "teacher_id")), false);
     }},
    {"doSharePanel", [](BaseWebViewController& s,
                        const Json& p) { sharePanel(s, jsonHas(p, "shareInfo") ? jsonValue(p, "shareInfo") : s.shareInfo); }},
    {"anonymousIM",
     [](BaseWebViewController& s, const Json&) {
         // Meant for anonymous users, so the message is ignored for anyone logged in. The pop-up
         // takes two closures: the first starts a login and reloads the page after it, the second
         // begins the consultation without a login.
         if (!UserDefaultTool::shareInstance()->isAnonymous()) return;
         auto services = WebPageServices::shareInstance();
         if (!services->showConsultation) return NSLog("web page: no consultation pop-up");
         auto weak = weakOf(s);
         services->showConsultation(
             s.self<UIViewController>(),
             [weak] {
                 auto screen = weak.lock();
                 if (!screen) return;
                 Weak<BaseWebViewController> again = screen;
                 screen->logAction([again] {
                     if (auto s2 = again.lock()) s2->reloadWebView();
                 });
             },
             [weak] { WebPageServices::shareInstance()->consultAnonymously(weak.lock()); });
     }},
    {"saveNumberToUserPhone",
     [](BaseWebViewController&, const Json&) {
         auto& save = WebPageServices::shareInstance()->saveCallNumber;
         if (!save) return NSLog("web page: no service-number helper");
         save();
     }},
};
// A row added or removed stops the build until this count is changed with it.
static_assert(std::size(kRows) == 52, "every web page screen registers the 52 handlers");

}  // namespace

const std::vector<std::string>& BaseWebViewController::bridgeHandlerTypes() {
    // Built from kRows on the first call and kept for the life of the program. Because registering
    // and unregistering both draw on kRows, a new row needs no second list.
    static const std::vector<std::string> types = [] {
        std::vector<std::string> out;
        for (auto& row : kRows) out.push_back(row.type);
        return out;
    }();
    return types;
}

void BaseWebViewController::addJSListener() {
    // Each call starts a new bridge. The screen owns the bridge and the bridge owns these
    // closures, so they capture the screen weakly; a strong capture would close a cycle and
    // neither would be freed. A message that arrives after the screen has gone is dropped.
    scriptBridge = make<WebScriptBridge>();
    Weak<BaseWebViewController> weak = self<BaseWebViewController>();
    for (auto& row : kRows) {
        Handler handler = row.handler;
        scriptBridge->registerAsyncHandler(
            row.type, [weak, handler](const Ref<UIWebView>&, const Json& payload, WebScriptBridge::Completion) {
                if (auto screen = weak.lock()) handler(*screen, payload);
            });
    }
    // Extensions add their handlers to the same bridge after the table's own, and removeJSListener
    // gives each of them its turn to take them off again.
    auto screen = self<BaseWebViewController>();
    for (auto& extension : WebPageServices::shareInstance()->extensions)
        if (extension.addHandlers) extension.addHandlers(scriptBridge, screen);
}

void BaseWebViewController::removeJSListener() {
    // Nothing to take off before addJSListener has run. The bridge itself stays in place
    // afterwards, so sendScriptEvent can still use it.
    if (!scriptBridge) return;
    for (auto& type : bridgeHandlerTypes()) scriptBridge->unregisterHandler(type);
    auto screen = self<BaseWebViewController>();
    for (auto& extension : WebPageServices::shareInstance()->extensions)
        if (extension.removeHandlers) extension.removeHandlers(scriptBridge, screen);
}

// --- handlers with more to them ----------------------------------------------------------

void BaseWebViewController::setPageTitle(const Json& payload) {
    // With no title in the payload the name is set to no value, while the shown title and
    // lastTitle_ become the empty text.
    auto title = bridgeText(payload, "title");
    setName(title);
    setTitle(title.value_or(""));
    lastTitle_ = title.value_or("");
}

void BaseWebViewController::getFinish(const Json& payload) {
    // The payload and the block are copied before the pop, because popping can release this screen
    // and its members with it. After the pop, the code works on these locals alone.
    Json kept = payload;
    auto block = paramBlock;
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
    // The block runs after the pop, so the opener gets the payload once this page has left the
    // stack. A null payload means the page closed with no answer, and the opener is not told.
    if (!kept.is_null() && block) block(kept);
}

void BaseWebViewController::setTitleBar(const Json& payload) {
    if (!customNavBar || !webView) return;
    bool hidden = !jsonBool(payload, "display");
    // The height below is changed relative to its present value, so this early return is needed:
    // repeating the same state would add or take 44 points each time.
    if (customNavBar->isHidden() == hidden) return;
    Weak<BaseWebViewController> weak = self<BaseWebViewController>();
    UIView::animateWithDuration(0.1, [weak, hidden] {
        auto s = weak.lock();
        if (!s) return;
        constexpr CGFloat kStatus = 20, kBar = 64;
        s->customNavBar->setHidden(hidden);
        // The web view's bottom edge stays where it is while its top moves. At y 64 with height
        // 603, hiding gives y 20 and height 647, and both end at 667; showing the bar again takes
        // off the same 44.
        CGRect frame = s->webView->frame();
        if (hidden)
            s->webView->setFrame(CGRectMake(frame.origin.x, kStatus, frame.size.width, frame.size.height + kBar - kStatus));
        else s->webView->setFrame(CGRectMake(frame.origin.x, kBar, frame.size.width, frame.size.height - (kBar - kStatus)));
    });
}

void BaseWebViewController::goBack(const Json& payload) {
    bool force = jsonValue(payload, "force") == Json(true) || jsonBool(payload, "force");
    // Unless forced, the web view's own history is used up first, one page for each message. With
    // no history left, or with force, the screen's back action runs.
    if (!force && webView && webView->canGoBack()) return webView->goBack();
    backAction(nullptr);
}

void BaseWebViewController::toPay(const Json& payload) {
    // Kept on the screen for sendPayComplete, which sends them back to the page. They are stored
    // before the service is looked up, so they are set even when there is no pay library.
    purchaseId = jsonValue(payload, "purchase_id");
    timestamp = jsonValue(payload, "timestamp");
    auto& pay = WebPageServices::shareInstance()->payWithOrderId;
    if (!pay) return NSLog("web page: no pay library");
    Weak<BaseWebViewController> weak = self<BaseWebViewController>();
    pay(jsonValue(payload, "purchase_id"), jsonValue(payload, "money"), jsonLong(payload, "type"), true,
        [weak](long result, long errorCode) {
            constexpr long kFailed = 1, kWeChatDidNotOpen = 1003013150;
            // Of the outcomes, one is reported from here: a failure with this particular error
            // code. For other results this closure sends nothing.
            auto screen = weak.lock();
            if (screen && result == kFailed && errorCode == kWeChatDidNotOpen)
                screen->sendScriptEvent("wsOpenFail", Json{{"", ""}});
        });
}

void BaseWebViewController::setPasswordSuccess() {
    // Pops every screen above this one, then tells the page to refresh.
    if (auto nav = navigationController()) nav->popToViewController(self<UIViewController>(), true);
    setRefresh();
}

// --- picture upload ------------------------------------------------------------------------

void BaseWebViewController::uploadImage(const Json&) {
    // The screen is the sheet's delegate, so the choice arrives in
    // actionSheet_clickedButtonAtIndex. That method compares button titles, so the texts here and
    // there must match exactly, inner blanks included.
    auto sheet = make<UIActionSheet>("选择照片", std::dynamic_pointer_cast<UIActionSheetDelegate>(self<BaseWebViewController>()),
                                     "取    消", std::nullopt, std::vector<std::string>{"拍    照", "从相册选取"});
    sheet->showInView(view());
}

void BaseWebViewController::actionSheet_clickedButtonAtIndex(const Ref<UIActionSheet>& sheet, long index) {
    if (index == sheet->cancelButtonIndex) return;
    // The source is chosen by title and not by position, so reordering the buttons does not change
    // what they do. A title it does not know opens nothing.
    std::string title = sheet->buttonTitleAtIndex(index);
    UIImagePickerControllerSourceType source;
    if (title == "拍    照") source = UIImagePickerControllerSourceTypeCamera;
    else if (title == "从相册选取") source = UIImagePickerControllerSourceTypePhotoLibrary;
    else return;
    // A device may lack the source, such as a camera; the picker is then not shown.
    if (!UIImagePickerController::isSourceTypeAvailable(source)) return;
    auto picker = make<UIImagePickerController>();
    picker->sourceType = source;
    picker->allowsEditing = false;
    picker->delegate = std::dynamic_pointer_cast<UIImagePickerControllerDelegate>(self<BaseWebViewController>());
    presentViewController(picker, true);
}

void BaseWebViewController::sendIamge(const Ref<UIImage>& image) {
    auto hud = HUDView::showHUDAddedTo(view(), true);
    hud->labelText = "提交中...";
    // Takes a picture through three steps: JPEG encoding here, writing to a temporary file on a
    // background queue, then uploadImageFile back on the main queue. A null picture and a failed
    // encoding both give empty data and end in the error message.
    Bytes data = image ? UIImageJPEGRepresentation(image, 0.6) : Bytes{};
    if (data.empty()) return hud->showError("发送失败", 2);
    // A file of its own in tmp/ for each picture, so two uploads never share one.
    std::string pattern = VXFileManagerTool::tmpDir() + "/webuploadImage-XXXXXX";
    Weak<BaseWebViewController> weak = self<BaseWebViewController>();
    Weak<HUDView> weakHud = hud;
    // File writing stays off the main queue. The bytes are moved in, which spares a copy of the
    // picture, and the screen and the HUD are captured weakly, to be locked back on the main
    // queue.
    dispatch_async(dispatch_get_global_queue(0, 0), [data = std::move(data), pattern, weak, weakHud] {
        // mkstemp writes the chosen name over the X characters, so it needs a copy it can change;
        // the captured pattern is const inside this lambda. Afterwards `path` holds the real file
        // name.
        std::string path = pattern;
        bool written = false;
        int fd = ::mkstemp(path.data());
        if (fd >= 0) {
            size_t done = 0;
            // One write may take fewer bytes than asked, so the loop carries on from `done`. A
            // result of 0 or below ends it, and the short count then marks the file as not
            // written.
            while (done < data.size()) {
                ssize_t n = ::write(fd, data.data() + done, data.size() - done);
                if (n <= 0) break;
                done += static_cast<size_t>(n);
            }
            written = done == data.size();
            // close stands first so that it runs even after a short write; the other way round, &&
            // would skip it and leak the descriptor. An error from close counts as a failed write,
            // and the partial file is deleted.
            written = (::close(fd) == 0) && written;
            if (!written) ::unlink(path.c_str());
        }
        dispatch_async(dispatch_get_main_queue(), [weak, weakHud, path, written] {
            auto screen = weak.lock();
            // Three outcomes: a failed write shows the error, a written file whose screen has gone
            // is deleted because nobody will upload it, and otherwise uploadImageFile takes the
            // file over.
            if (!written || !screen) {
                if (!written) {
                    if (auto h = weakHud.lock()) h->showError("发送失败", 2);
                }
                if (written) ::unlink(path.c_str());
                return;
            }
            screen->uploadImageFile(path, weakHud);
        });
    });
}

void BaseWebViewController::uploadImageFile(const std::string& path, const Weak<HUDView>& weakHud) {
    // From here on the file belongs to the two closures below, and each deletes it as its first
    // step, whatever the reply says. Neither holds the screen, so an upload can finish after the
    // screen is closed.
    Weak<BaseWebViewController> weak = self<BaseWebViewController>();
    APIClient::networkUpLoadImageWithAttachement(
        path,
        [weak, weakHud, path](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            ::unlink(path.c_str());
            // Code 1 is success: the result goes to the page if the screen still exists, and the
            // HUD shows the reply's message. Any other code shows that message as an error, and a
            // missing reply falls back on a fixed text.
            auto h = weakHud.lock();
            if (reply && reply->code == 1) {
                if (auto screen = weak.lock()) screen->sendScriptEvent("uploadImageComplete", reply->result);
                if (h) h->showSuccess(reply->message, 2);
            } else if (h) {
                h->showError(reply ? reply->message : "发送失败", 2);
            }
        },
        [weakHud, path](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            ::unlink(path.c_str());
            if (auto h = weakHud.lock()) h->hide(true);
        },
        nullptr);
}

// --- events to the page --------------------------------------------------------------------

void BaseWebViewController::sendScriptEvent(const std::string& type, const Json& payload) {
    // The event is recorded even when it cannot be sent, for lack of a bridge or a web view.
    // Nothing here sends recorded events again.
    events_.push_back({type, payload});
    if (scriptBridge && webView) scriptBridge->sendEvent(type, payload, webView, [] {});
}

void BaseWebViewController::getAuthToken() {
    auto token = UserDefaultTool::shareInstance()->getAuth_token();
    // A missing token is sent as the empty text, so the page always finds the key.
    sendScriptEvent("setAuthToken", Json{{"auth_token", token.value_or("")}});
}

// Same as the getLoginInfo message, except that the page is also reloaded if a login was needed
// first.
void BaseWebViewController::getUserInfo() { getLoginInfo(true); }

void BaseWebViewController::getLoginInfo(bool reload) {
    // user_info is sent as JSON text and not as a nested object, so the page has to parse it;
    // without a stored user it is the text "{}".
    auto send = [](BaseWebViewController& screen) {
        auto store = UserDefaultTool::shareInstance();
        auto user = store->getUserInfoDic();
        screen.sendScriptEvent("setUserInfo", Json{{"auth_token", store->getAuth_token().value_or("")},
                                                   {"user_info", user ? user->toDictionary().dump() : "{}"}});
    };
    // A logged-in user is answered at once, and `reload` has no effect on that path. After a login
    // the order is logInSuccessAction, then the reload if asked for, then the user data.
    if (!UserDefaultTool::shareInstance()->isAnonymous()) return send(*this);
    Weak<BaseWebViewController> weak = self<BaseWebViewController>();
    logAction([weak, reload, send] {
        auto screen = weak.lock();
        if (!screen) return;
        screen->logInSuccessAction();
        if (reload) screen->loadWebData();
        send(*screen);
    });
}

void BaseWebViewController::getVersionInfo() {
    auto bundle = NSBundle::mainBundle();
    // A bundle without this key sends an empty version text.
    Json version = bundle->objectForInfoDictionaryKey("CFBundleShortVersionString");
    sendScriptEvent("setVersionInfo", Json{{"version", jsonAsText(version).value_or("")},
                                           {"os", "ios"},
                                           {"channel", jsonText(UserDefaultTool::shareInstance()->appInfo(), "channel")},
                                           {"uuid", UUIDHelper::getUUIDFromKeyChain()}});
}

void BaseWebViewController::setCheckLogin() {
    sendScriptEvent("setCheckLogin", Json{{"isLogin", !UserDefaultTool::shareInstance()->isAnonymous()}});
}

void BaseWebViewController::setLogin() { sendScriptEvent("login", Json::object()); }

void BaseWebViewController::setLocation() {
    auto store = UserDefaultTool::shareInstance();
    auto city = store->getCity();
    auto [lat, lng] = store->getLocate();
    // Unknown values are sent as the text "0", and a coordinate of exactly 0 counts as unknown.
    // With neither city nor position the payload is CITY_ID, lng and lat, each "0"; CITY_NAME is
    // added when the city has a name.
    Json payload{{"CITY_ID", city ? std::to_string(city->city_id) : "0"},
                 {"lng", lng != 0 ? NSNumberText(lng) : "0"},
                 {"lat", lat != 0 ? NSNumberText(lat) : "0"}};
    if (city && city->name) payload["CITY_NAME"] = *city->name;
    sendScriptEvent("setLocation", payload);
}

void BaseWebViewController::setAddress(const Json& place) {
    // A coordinate missing from the place becomes the number 0, and one that is there keeps the
    // type it came with. setLocation differs: it sends coordinates as text.
    auto number = [&](const char* key) -> Json {
        const Json& value = jsonValue(place, key);
        return value.is_null() ? Json(0) : value;
    };
    sendScriptEvent("setAddress",
                    Json{{"address", jsonString(place, "location_addr")}, {"lng", number("lng")}, {"lat", number("lat")}});
}

void BaseWebViewController::setOnPageVisibility(const Json& isHidden) {
    sendScriptEvent("onPageVisibility", Json{{"isHidden", isHidden}});
}

void BaseWebViewController::sendOrientationChange() { sendScriptEvent("orientationChange", Json::object()); }

void BaseWebViewController::sendPayComplete() {
    // Both values come from the last toPay message. If either is null there is no payment to
    // report. They are not cleared here, so a second call sends the same event again.
    if (purchaseId.is_null() || timestamp.is_null()) return;
    sendScriptEvent("payComplete", Json{{"purchaseId", purchaseId}, {"timeStamp", timestamp}});
}

void BaseWebViewController::setRefresh() { sendScriptEvent("setRefresh", Json{{"", ""}}); }
