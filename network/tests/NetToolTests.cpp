/*
 * Checks the path a request takes through NetTool: the common fields and signature, the anonymous
 * token fetched first when none is stored, and the reply's way to the caller, the host object and
 * the toasts. The tests talk to a sandbox server and compare what it recorded, so the form is
 * judged as it arrives. The store, settings, cookies and notification center are shared objects,
 * and a test sets them before the call that reads them. Handlers run later, so a test waits for a
 * flag, and before it claims that nothing happened it lets pending work finish.
 */
#include <filesystem>
#include <fstream>

#include "app/Base/UserDefaultTool.h"
#include "network/api/APIClient.h"
#include "network/api/APIClient+Account.h"
#include "network/api/APIClient+Pay.h"
#include "network/api/APIClient+Statistics.h"
#include "network/api/APIClient+Teacher.h"
#include "network/api/APIEndpoint.h"
#include "network/core/NetTool.h"
#include "network/core/SignatureTool.h"
#include "network/tests/NetworkSandboxTest.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "platform/testing/PlatformTest.h"
#include "sandbox/api/SandboxAPI.h"

namespace fs = std::filesystem;

namespace {

// Three sources meet in one form: the caller's fields, the stored values and the values made for
// the request. Which one wins depends on the field.
TEST_F(NetToolTest, CommonFieldsOfPostAndGet) {
    store()->setAuth_token("tok");
    // The caller's a_city_id of 77 is kept, while its timestamp and uuid are replaced. The field x
    // shows that ordinary names pass through.
    auto reply = post("/teacher/detail", Json{{"a_city_id", 77}, {"timestamp", "1"}, {"uuid", "mine"}, {"x", "y"}});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->code, 1);  // the sandbox accepted the signature
    auto r = last("/teacher/detail");
    EXPECT_EQ(r.field("a_city_id"), "77");
    EXPECT_EQ(r.field("timestamp"), SignatureTool::timestampText(PlatformClock::now()));
    EXPECT_NE(r.field("uuid"), "mine");
    EXPECT_EQ(r.field("auth_token"), "tok");
    EXPECT_EQ(r.field("x"), "y");
    // No location has been stored, and it is sent as "0" and not left out.
    EXPECT_EQ(r.field("a_lat"), "0");
    EXPECT_EQ(r.field("a_lng"), "0");
    EXPECT_EQ(r.field("platform"), "iPhone");
    EXPECT_EQ(r.field("channel"), "AppStore");
    EXPECT_FALSE(has(r, "umengudid"));

    // The last argument is the method: 0 sends a GET, while the calls without it are POSTs.
    ASSERT_TRUE(post("/teacher/list", Json{{"q", "1"}}, 0));
    auto g = last("/teacher/list");
    EXPECT_EQ(g.method, "GET");
    EXPECT_TRUE(g.fields.empty());
    // For a GET, field() also finds names in the query, so the empty answers here mean that the
    // request is unsigned in body and URL alike.
    EXPECT_EQ(g.field("timestamp"), "");
    EXPECT_EQ(g.field("signature"), "");

    // Stored now, after the first request was checked with neither, so the next POST has to pick
    // up the new values.
    store()->setCity(CityModel::initWithCity_id(110, "", "北京"));
    store()->setLocate(39.9, 116.4);
    post("/teacher/detail", Json());
    EXPECT_EQ(last("/teacher/detail").field("a_city_id"), "110");
    EXPECT_EQ(last("/teacher/detail").field("a_lat"), "39.9");
}

// A bad signature is an answer from the server and not a transport error: it reaches the success
// handler with its own code.
TEST_F(NetToolTest, AWrongSignatureIsRefusedByTheServer) {
    store()->setAuth_token("tok");
    // The client reads the key from the settings while signing, so replacing it here is enough to
    // make the next signature wrong.
    Settings::shared()->set("network.signatureKey", "not-the-key");
    auto reply = post("/order/list", Json());
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->code, SandboxAPI::kSignatureErrorCode);
}

// With no token stored, a request is held back until one has been fetched and stored, and then
// goes out. This applies to a GET as well.
TEST_F(NetToolTest, AnonymousTokenIsFetchedStoredAndThenSent) {
    auto reply = post("/teacher/list", Json(), 0);
    ASSERT_TRUE(reply);
    EXPECT_EQ(store()->getAuth_token(), "anon-1");
    EXPECT_TRUE(store()->isAnonymous());
    auto token = last("/auth/anonymous");
    EXPECT_EQ(token.field("user_type"), "2");
    // The token request cannot carry a token, and it goes unsigned. Treating it like other
    // requests would make it wait for itself.
    EXPECT_FALSE(has(token, "signature"));
    EXPECT_FALSE(has(token, "auth_token"));
    EXPECT_EQ(token.field("timestamp").find('.'), std::string::npos);  // whole seconds once common fields are set
    // The held request is sent once, after the token, and not a second time.
    EXPECT_EQ(server.requests("/teacher/list").size(), 1u);

    post("/order/list", Json());
    EXPECT_EQ(last("/order/list").field("auth_token"), "anon-1");
    // Still 1 after two calls: the second one found the stored token.
    EXPECT_EQ(api->anonymousTokensIssued(), 1);
}

// What matters is whether a token is stored, not whether it has text. Otherwise a server that
// hands out an empty one would be asked again before each request.
TEST_F(NetToolTest, AnEmptyTokenFromTheServerIsKeptAndAsksForNoOtherToken) {
    server.routeJSON("POST", "/auth/anonymous", R"({"code":1,"result":{"auth_token":""}})");
    ASSERT_TRUE(post("/teacher/list", Json(), 0));
    EXPECT_EQ(store()->getAuth_token(), "");
    ASSERT_TRUE(post("/teacher/list", Json(), 0));
    ASSERT_TRUE(post("/order/list", Json()));
    // Three requests were made, two GETs and a POST, and the first alone caused a fetch.
    EXPECT_EQ(server.requests("/auth/anonymous").size(), 1u);
    EXPECT_EQ(server.requests("/teacher/list").size(), 2u);
}

// A tracking link leads to somebody else's host, so it must not take along the client's cookies or
// set off a token fetch.
TEST_F(NetToolTest, ATrackingLinkGoesOutWithoutTheClientsCookiesOrAToken) {
    server.routeJSON("GET", "/track", "{}");
    auto cookie = make<NSHTTPCookie>();
    cookie->name = "session";
    cookie->value = "s1";
    // The cookie is made to match the sandbox's host. It would be sent with the link under the
    // usual cookie rules, so its absence is a decision of the client.
    cookie->domain = NSURL::URLWithString(server.baseURL())->host();
    NSHTTPCookieStorage::sharedHTTPCookieStorage()->setCookie(cookie);
    // A missing token is what would normally start a fetch, so the test has to begin without one.
    ASSERT_FALSE(store()->getAuth_token());
    bool done = false;
    // Either outcome ends the wait, since what counts is the request and not how its reply is
    // judged.
    APIClient::networkClickUrl(
        url("/track?ad=7"), [&](auto&, auto&, auto&) { done = true; }, [&](auto&, auto&) { done = true; });
    ASSERT_TRUE(runUntil([&] { return done; }));
    auto track = last("/track");
    EXPECT_EQ(track.header("Cookie"), "");
    EXPECT_EQ(track.field("ad"), "7");
    EXPECT_TRUE(server.requests("/auth/anonymous").empty());
    // The client's own hosts still get the cookie.
    store()->setAuth_token("tok");
    // The counterpart: the same cookie does go out with an ordinary request, so the empty header
    // above was not caused by a cookie that never matched.
    ASSERT_TRUE(post("/order/list", Json()));
    EXPECT_NE(last("/order/list").header("Cookie").find("session=s1"), std::string::npos);
}

// Three ways in which the token does not arrive. In each the waiting request is never sent and no
// token is stored, but the caller hears of it differently: a refusal comes to the success handler,
// an HTTP error to the failure handler, and after a cancel neither runs.
TEST_F(NetToolTest, AnonymousTokenRefusedFailedOrCancelled) {
    server.routeJSON("POST", "/auth/anonymous", R"({"code":0,"message":"设备受限"})");
    Ref<Response> reply;
    // Starts out as an object, so the null checked below must have been handed over by the
    // handler.
    Ref<VXCNRequestParams> description = make<VXCNRequestParams>();
    bool done = false;
    NetTool::vxHttpRequestMethod(
        1, url("/order/list"), Json(),
        [&](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>& d) { reply = r, description = d, done = true; },
        nullptr);
    ASSERT_TRUE(runUntil([&] { return done; }));
    // The caller gets the reply to the token request in place of its own, and so can show the
    // server's reason.
    EXPECT_EQ(reply->message, "设备受限");
    EXPECT_EQ(description, nullptr);
    EXPECT_TRUE(server.requests("/order/list").empty());
    EXPECT_EQ(store()->getAuth_token(), std::nullopt);

    SandboxFault down;
    down.status = 500;
    // Set on the token path alone. The order request itself would succeed, so the error must be
    // the token's, passed on.
    server.setFault("POST", "/auth/anonymous", down);
    Ref<NSError> error;
    NetTool::vxHttpRequestMethod(1, url("/order/list"), Json(), nullptr,
                                 [&](const Ref<NSError>& e, const Ref<VXCNRequestParams>&) { error = e; });
    ASSERT_TRUE(runUntil([&] { return error != nullptr; }));
    EXPECT_TRUE(server.requests("/order/list").empty());

    server.clearFaults();
    SandboxFault slow;
    // The delay leaves time to cancel while the token is still on its way.
    slow.delaySeconds = 0.3;
    server.setFault("POST", "/auth/anonymous", slow);
    // This reply would succeed and store "late", so the checks below fail if the cancelled fetch
    // is still carried through.
    server.routeJSON("POST", "/auth/anonymous", R"({"code":1,"result":{"auth_token":"late"}})");
    int calls = 0;
    auto handle = NetTool::vxHttpRequestMethod(
        1, url("/order/list"), Json(), [&](auto&, auto&, auto&) { ++calls; }, [&](auto&, auto&) { ++calls; });
    // The handle was returned before the order request existed, so cancelling it has to cover the
    // token fetch too.
    APIClient::cancelWithObject(handle);
    // The condition is never true, so this runs for the full 0.6 seconds, twice the delay, and a
    // late reply would have had time to arrive.
    runUntil([] { return false; }, 0.6);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(server.requests("/order/list").empty());
    EXPECT_EQ(store()->getAuth_token(), std::nullopt);
}

// Replies are also looked at on the host's behalf: codes 1003 and 1004 report a forced logout, and
// the common part can hold a popup.
TEST_F(NetToolTest, ForcedLogoutCodesAndPopupsReachTheHost) {
    store()->setAuth_token("tok");
    for (int code : {1003, 1004, 1}) {
        // The sandbox answers with the code it is sent, so the same path gives two logout codes
        // and an ordinary success.
        auto reply = post(SandboxAPI::kOfflinePath, Json{{"code", code}});
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->code, code);  // the screen still sees the reply
    }
    EXPECT_EQ(host->offline.size(), 2u);
    EXPECT_EQ(host->offline[0], "您的账号已在其他设备登录");

    bool sent = false;  // no success handler: no logout check
    NetTool::vxHttpRequestMethod(1, url(SandboxAPI::kOfflinePath), Json(), nullptr, [&](auto&, auto&) { sent = true; });
    // Three requests came from the loop, so the fourth is the one without a success handler. Its
    // reply calls nothing, which is why the wait looks at the server.
    runUntil([&] { return server.requests(SandboxAPI::kOfflinePath).size() == 4; });
    runUntilIdle();
    EXPECT_EQ(host->offline.size(), 2u);

    server.routeJSON("POST", "/popup/both",
                     R"({"code":1,"common":{"popup_coupon":{"title":"券"},"popup_integral":{"integral":"+5"}}})");
    server.routeJSON("POST", "/popup/credit", R"({"code":1,"common":{"popup_integral":{"integral":"+5"}}})");
    server.routeJSON("POST", "/popup/none", R"({"code":1,"common":{"other":1}})");
    // The coupon goes before the credit: this reply holds both popups and shows the coupon alone.
    post("/popup/both", Json());
    post("/popup/credit", Json());
    post("/popup/none", Json());
    EXPECT_EQ(host->coupons, std::vector<std::string>{"券"});
    // One entry and not two, because the credit in the reply with both popups was passed over. An
    // unknown name in common shows nothing.
    EXPECT_EQ(host->credits, std::vector<std::string>{"+5"});
}

// Being offline has a fixed text that ignores the error's description, another error shows its own
// description, and an empty description shows no toast.
TEST_F(NetToolTest, NetworkErrorToasts) {
    struct Case {
        long code;
        std::string description, toast;
    } cases[] = {{NSURLErrorNotConnectedToInternet, "offline", "连接失败，请检查网络"},
                 {NSURLErrorTimedOut, "请求超时。", "请求超时。"},
                 {NSURLErrorBadServerResponse, "", ""}};
    for (const auto& c : cases) {
        // The list is emptied for each case, while the count of hidden indicators runs on to the
        // end.
        host->toasts.clear();
        NetTool::handleAFHttpNetworkError(NSError::errorWithDomain(NSURLErrorDomain, c.code, c.description));
        EXPECT_EQ(host->toasts, c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
    }
    // The progress indicator is hidden in the case without a toast as well, hence 3 for three
    // cases.
    EXPECT_EQ(host->hudHides, 3);
}

// The first part has the bare name and the later ones get their index added: attachment,
// attachment1, attachment2. The file name carries no index, so the parts differ by name and
// content.
TEST_F(NetToolTest, MultipartPartsAreNamedByPosition) {
    std::vector<std::string> paths;
    for (int i = 0; i < 3; ++i) {
        paths.push_back(home() + "/f" + std::to_string(i) + ".jpg");
        // The unnamed stream is closed at the end of the statement, so the content is on disk
        // before the upload reads it. The number makes the files differ, and a mix-up in the order
        // would be seen.
        std::ofstream(paths.back()) << "img" << i;
    }
    bool done = false;
    NetTool::httpPostFileAddrRequest(
        url("/storage/uploadImage"), Json{{"data", paths}, {"name", "attachment"}, {"formate", "jpg"}, {"mineType", "image/jpg"}},
        Json(), [&](auto&, auto&, auto&) { done = true; }, nullptr, nullptr);
    ASSERT_TRUE(runUntil([&] { return done; }));
    auto r = last("/storage/uploadImage");
    ASSERT_EQ(r.files.size(), 3u);
    const char* names[] = {"attachment", "attachment1", "attachment2"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(r.files[i].name, names[i]);
        EXPECT_EQ(r.files[i].fileName, "attachment.jpg");
        EXPECT_EQ(r.files[i].contentType, "image/jpg");
        EXPECT_EQ(r.files[i].content, "img" + std::to_string(i));
    }
    EXPECT_FALSE(has(r, "auth_token"));  // no token stored, and uploads fetch none
    EXPECT_TRUE(server.requests("/auth/anonymous").empty());
}

// Three status values are set and one notice is posted. Reporting Wi-Fi twice posts nothing, and
// the loss of the connection posts 0.
TEST_F(NetToolTest, ReachabilityNotifiesOnlyRealChanges) {
    auto monitor = NetworkReachabilityManager::sharedManager();
    std::vector<long> posted;
    auto token = NSNotificationCenter::defaultCenter()->addObserverForName(
        QVLNetworkingReachabilityDidChangeNotification, nullptr, nullptr, [&](const NSNotification& n) {
            // The fallback -9 is no status, so a notice without the key would not pass for a real
            // one.
            posted.push_back(jsonLong(n.userInfo, QVLNetworkingReachabilityNotificationKeyStatus, -9));
        });
    // Called after the observer is in place, so a notice sent on starting the watch would be
    // counted too.
    NetTool::checkNetworkChange();
    for (auto status : {NetworkReachabilityStatusReachableViaWiFi, NetworkReachabilityStatusReachableViaWiFi,
                        NetworkReachabilityStatusNotReachable})
        monitor->setStatus(status);
    // Notices may be delivered later than the change, so pending work is finished before they are
    // counted.
    runUntilIdle();
    EXPECT_EQ(posted, std::vector<long>{0});
    EXPECT_EQ(NSUserDefaults::standardUserDefaults()->integerForKey("KNETSTATE"), 0);
    // The block writes to a local of this test and must not outlive it in the shared center.
    NSNotificationCenter::defaultCenter()->removeObserver(token.get());
}

// One row per rule of the endpoint notation; the form the sandbox records.
TEST_F(NetToolTest, EndpointFormsAndUrls) {
    // A stored token keeps the rows free of a fetch. The empty cid and the filled uid are a pair
    // for the login row: the first must be dropped and the second sent.
    store()->setAuth_token("tok");
    store()->setBaidu_cid("");
    store()->setBaidu_uid("uid-1");
    // One call and the form it must produce. Unlike the lists of fields, query concerns a single
    // name in the URL, city_id.
    struct Row {
        const char* what;
        std::function<void(NetToolSuccess)> call;
        std::string path;
        std::vector<std::pair<std::string, std::string>> present;
        // Names that must be missing from the recorded fields, and also from the URL unless the
        // row expects a query value.
        std::vector<std::string> absent;
        // The city_id wanted in the URL. Left empty, it means that the row makes no statement
        // about it.
        std::string query = "";
    };
    // The two click trackers have hosts of their own, which are turned to the sandbox before the
    // calls so that their requests are recorded.
    Settings::shared()->set("network.analyzeUrl", server.baseURL());
    Settings::shared()->set("network.searchClickHost", server.baseURL());
    Row rows[] = {
        {"a missing list value ends the list",
         [](NetToolSuccess s) { APIClient::networkAreaGetCurrentCityWithLat(Json(), 116.4, s, nullptr); },
         "/area/getCurrentCity",
         {},
         {"lat", "lng"}},
        {"a conditional list field is skipped, the list goes on",
         [](NetToolSuccess s) { APIClient::networkSnsLoginWithOpenid("o", "a", "", 3600, "wx", 2, s, nullptr); },
         "/sns/login",
         {{"openid", "o"}, {"expires_in", "3600"}, {"sns_type", "wx"}, {"usertype", "2"}, {"baidu_uid", "uid-1"}},
         {"unionid", "baidu_cid"}},
        {"a bracketed empty text is sent, a missing one is not",
         [](NetToolSuccess s) { APIClient::networkSignupStudent("138", Json(), "pw", 1234, "", 0, "c", "u", s, nullptr); },
         "/auth/signupStudent",
         {{"mobile", "138"}, {"verifycode", "1234"}, {"code", ""}, {"app_type", "2"}},
         {"email"}},
        {"a not-empty field drops the empty text",
         [](NetToolSuccess s) { APIClient::networkSendMessageCodeWithMobile("138", "1", Json(), "", s, nullptr); },
         "/auth/sendSmsCode",
         {{"mobile", "138"}, {"type", "1"}},
         {"voice", "captcha"}},
        {"a not-zero field drops 0",
         [](NetToolSuccess s) { APIClient::networkGetForgetPasswordSMSCodeWithMobile("138", 0, 0, s, nullptr); },
         "/auth/sendNormalSMSCode",
         {{"voice", "0"}},
         {"is_reg"}},
        {"query fields go in the URL, the rest in the body",
         [](NetToolSuccess s) { APIClient::networkStudent_center_index4WithCity(110, 116.5, 39.5, s, nullptr); },
         "/student_center/index4",
         {{"lng", "116.5"}, {"lat", "39.5"}},
         {"city_id"},
         "110"},
        {"stored values: no IM token, no field",
         [](NetToolSuccess s) { APIClient::networkAuthLogoutSuccess(s, nullptr); },
         "/auth/logout",
         {},
         {"im_token"}},
        {"pay notify splits each pair at its first '=' only",
         [](NetToolSuccess s) { APIClient::networkPayNotify("a=1&sign=ab==&a=2&bad", s, nullptr); },
         "/pay/payNotify",
         {{"a", "2"}, {"sign", "ab=="}},
         {"bad"}},
        {"a lesson-way text goes as its code; a missing mobile ends the list",
         [](NetToolSuccess s) {
             // The null mobile cuts off what follows, so neither the course nor the lesson way is
             // sent although both are given. How the text is turned into a code is therefore
             // checked in a test of its own.
             APIClient::networkGetTeacherRecommendWithUser_name("王", Json(), "数学", "协商地点", s, nullptr);
         },
         "/teacher/recommend",
         {{"user_name", "王"}},
         {"mobile", "course_name", "lesson_way"}},
        {"bracketed fields before the list are set on their own",
         [](NetToolSuccess s) { APIClient::networkGetTeacherDetailWithUser_id(Json(), 1, 375, Json(), s, nullptr); },
         "/teacher/showDetail3",
         {{"device_width", "375"}, {"basic", "1"}},
         {"user_id", "category_id"}},
        {"tracking clicks go as GET query fields, unsigned, with stored values",
         [](NetToolSuccess s) { APIClient::networkCourseAnalyzeWithType("home_page", Json(), "q1", 9, s, nullptr); },
         "/app.gif",
         {{"type", "home_page"}, {"qid", "q1"}, {"lon", "0"}, {"lat", "0"}, {"city_id", "0"}, {"channel", "AppStore"}},
         {"sub_type", "user_id", "signature", "timestamp"}},
        {"a search click drops empty texts, keeps q, user_id \"0\" while anonymous",
         [](NetToolSuccess s) { APIClient::networkLogSearchWithQ("数学 老师", Json(), "t", "", Json(), "7", s, nullptr); },
         "/w.gif",
         {{"q", "数学 老师"}, {"tid", "t"}, {"user_id", "0"}, {"stype", ""}, {"item_id", "7"}, {"type", "mobile"}},
         {"qid", "rank", "c_rank", "location"}},
        {"an argument the row does not use is not sent",
         [](NetToolSuccess s) { APIClient::networkPostUnionPaySuccessWithPurchase_id("p1", "t", "n", "tn", s, nullptr); },
         "/pay/unionpayReturn",
         {{"orderTime", "t"}, {"tn", "tn"}},
         {"purchase_id"}},
    };
    // Plain success in place of the sandbox's account state: only the form is checked here.
    for (const Row& row : rows) server.routeJSON("POST", row.path, R"({"code":1,"result":{},"message":""})");
    // The rows share the server and are checked in turn. A row has to be answered before the next
    // starts, because its handler writes to locals of the iteration.
    for (const Row& row : rows) {
        bool done = false;
        int code = 0;
        row.call([&](const Ref<Response>& r, auto&, auto&) { code = r->code, done = true; });
        // The rows pass no failure handler, so a failed call is noticed here, by the missing
        // reply, and the row is named.
        ASSERT_TRUE(runUntil([&] { return done; })) << row.what;
        EXPECT_EQ(code, 1) << row.what;  // signed as the server checks
        auto r = last(row.path);
        for (auto& [k, v] : row.present) EXPECT_EQ(r.field(k), v) << row.what << ": " << k;
        for (auto& k : row.absent) {
            EXPECT_FALSE(has(r, k)) << row.what << ": " << k;
            // A row that expects a query value lists the same name as absent: city_id has to be
            // missing from the body and be "110" in the URL. For such a row the search through the
            // URL must be skipped.
            if (row.query.empty()) {
                for (auto& [name, value] : r.query) EXPECT_NE(name, k) << row.what;
            }
        }
        // Stays empty when the URL has no city_id, which then fails against the expected text.
        std::string q;
        for (auto& [k, v] : r.query)
            if (k == "city_id") q = v;
        if (!row.query.empty()) {
            EXPECT_EQ(q, row.query) << row.what;
        }
    }
}

// For this method the toast is shown whether or not the caller handles the error, and the caller
// comes first, so it can act before the message appears.
TEST_F(NetToolTest, ErrorToastRunsAfterTheCallersHandlerAndWithoutOne) {
    store()->setAuth_token("tok");
    SandboxFault down;
    down.status = 500;
    server.setFault("POST", "/account/checkSMSCode", down);
    std::vector<std::string> order;
    // The order is checked inside the handler, at the one moment when the toast must not be there
    // yet.
    APIClient::networkValidateSMSCodeWithCode("1", nullptr, [&](auto&, auto&) {
        order.push_back("caller");
        EXPECT_TRUE(host->toasts.empty());
    });
    // Waits for the later of the two events, so the handler's entry can be checked without another
    // wait.
    ASSERT_TRUE(runUntil([&] { return !host->toasts.empty(); }));
    EXPECT_EQ(order, std::vector<std::string>{"caller"});
    APIClient::networkValidateSMSCodeWithCode("1", nullptr, nullptr);
    // The count of 2 includes the toast of the first call, as the list was not cleared.
    ASSERT_TRUE(runUntil([&] { return host->toasts.size() == 2; }));
    // Null and an object that is no request handle must both be accepted. There is nothing to
    // compare: the test passes if these calls return.
    APIClient::cancelWithObject(nullptr);
    APIClient::cancelWithObject(make<NSObject>());
}

// Two separate rules: how a lesson-way text is turned into its code, and that cookies survive
// being saved and loaded.
TEST_F(NetToolTest, LessonWayCodesAndCookiesKept) {
    store()->setAuth_token("tok");
    // Known texts become "8" and "2". A code that is already one, and a text that is not known, go
    // out unchanged, so callers may pass either form.
    for (auto [text, code] : {std::pair{"老师上门", "8"}, {"在线授课", "2"}, {"2", "2"}, {"别的", "别的"}}) {
        bool done = false;
        APIClient::networkGetTeacherRecommendWithUser_name(
            "王", "138", "数学", text, [&](auto&, auto&, auto&) { done = true; }, nullptr);
        ASSERT_TRUE(runUntil([&] { return done; }));
        EXPECT_EQ(last("/teacher/recommend").field("lesson_way"), code) << text;
    }

    auto cookie = make<NSHTTPCookie>();
    cookie->name = "sid";
    cookie->value = "v1";
    cookie->domain = "h.test";
    // An hour ahead, so the cookie is still valid when it is loaded and its expiry has to come
    // through the saved form.
    cookie->expiresDate = NSDate(PlatformClock::now() + 3600);
    NSHTTPCookieStorage::sharedHTTPCookieStorage()->setCookie(cookie);
    NetTool::saveCookies();
    // The storage is emptied between saving and loading, so the cookie found afterwards can only
    // come from the saved copy.
    NSHTTPCookieStorage::sharedHTTPCookieStorage()->removeAllCookies();
    NetTool::loadCookies();
    auto cookies = NSHTTPCookieStorage::sharedHTTPCookieStorage()->cookies();
    // Fatal, because the next lines read the first element.
    ASSERT_EQ(cookies.size(), 1u);
    EXPECT_EQ(cookies[0]->value, "v1");
    EXPECT_TRUE(cookies[0]->expiresDate.has_value());
}

}  // namespace
