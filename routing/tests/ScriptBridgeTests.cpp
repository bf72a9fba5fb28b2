// The script bridge of the web page screen, driven from the sandbox's sample pages.

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include <fmt/format.h>

#include "foundation/common/VXFileManagerTool.h"
#include "platform/uikit/alerts/UIActionSheet.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImagePickerController.h"
#include "routing/bridge/WebPageServices.h"
#include "routing/tests/WebPageTest.h"
#include "ui/base/ScreenKeys.h"

namespace {

// Adds access to the shared WebPageServices. Tests assign their own functions to its members, so a
// share or a payment started by a page ends in a lambda that records it.
class ScriptBridgeTest : public WebPageTest {
protected:
    Ref<WebPageServices> services() { return WebPageServices::shareInstance(); }
};

TEST_F(ScriptBridgeTest, AuthTokenComesAsAnEventAndThePageCallbackNeverRuns) {
    auto page = open(pageURL("/pages/order.html"));
    click(page, "[data-type=getAuthToken]");
    ASSERT_TRUE(waitReceived(page, "setAuthToken"));
    EXPECT_EQ(receivedOf(page, "setAuthToken")[0], (Json{{"auth_token", "tok-web"}}));
    // A late callback gets time to arrive before the zero below is believed.
    settle();
    EXPECT_EQ(js(page, "window.callbacks.length"), "0");
    // The page acknowledged the event: nothing stays pending on the client.
    EXPECT_EQ(page->sentScriptEvents().back().name, "setAuthToken");
}

TEST_F(ScriptBridgeTest, AChildPageFinishingHandsItsPayloadToTheOpener) {
    auto opener = open(pageURL("/pages/order.html"));
    // Opens the child from the opener and returns it once its page is ready to be clicked. Used
    // twice, to finish with and without a payload.
    auto openChild = [&]() -> Ref<BaseWebViewController> {
        click(opener, "[data-type=toNewWindow]");
        // The lambda returns a value, and a failing ASSERT would need a plain return. So it uses
        // EXPECT and hands back null, which the callers check with ASSERT_TRUE.
        EXPECT_TRUE(runUntil([&] { return nav->topViewController() != opener; }));
        // Lets the push finish before the new top screen is examined.
        advance(1);
        auto child = std::dynamic_pointer_cast<BaseWebViewController>(nav->topViewController());
        EXPECT_TRUE(child);
        if (!child) return nullptr;
        EXPECT_EQ(child->name(), "填写备注");
        EXPECT_TRUE(child->hidesBottomBarWhenPushed);
        EXPECT_TRUE(waitReady(child));
        return child;
    };
    auto child = openChild();
    ASSERT_TRUE(child);
    click(child, "button[data-payload]");
    ASSERT_TRUE(waitReceived(opener, "setPayload"));
    // The payload can arrive while the child is still closing, so the stack is read after the
    // animation has had its time.
    advance(1);
    EXPECT_EQ(nav->topViewController(), opener);
    EXPECT_EQ(receivedOf(opener, "setPayload")[0], (Json{{"remark", "孩子基础一般，希望老师多讲例题。"}}));

    // Finishing without a payload only closes the child.
    child = openChild();
    ASSERT_TRUE(child);
    click(child, "button:not([data-payload])");
    ASSERT_TRUE(runUntil([&] { return nav->topViewController() == opener; }));
    settle();
    // Still the one payload from the first round: closing without a payload sends no empty event.
    EXPECT_EQ(receivedOf(opener, "setPayload").size(), 1u);
}

// Puts a recorder in the place of each screen's maker, sends script calls from one page and reads
// back the arguments the handlers passed. The page stays on the stack and is returned to after
// each call, so that every case starts from it.
TEST_F(ScriptBridgeTest, HandlersOpenTheScreensTheyName) {
    RecordingScreenMaker teacher(kTeacherDetailsAViewController);
    RecordingScreenMaker map(kVXMapViewController);
    RecordingScreenMaker video(kVideoCourseViewController);
    RecordingScreenMaker fans(kMyAtAndFansNoScreenedViewController);
    // The chat is made through the router's own entry (user, role, group), as links make it.
    RecordingScreenMaker chat(kChatViewController);
    auto page = open(pageURL("/pages/teacher.html"));
    // Each case sends one call and reads what the handler made, as text: its maker's arguments,
    // or "" when nothing opened.
    auto madeCount = [&] { return teacher.calls().size() + map.calls().size() + video.calls().size() + fans.calls().size(); };
    // Takes the counts from before a call and describes the last entry of the first recorder that
    // has grown. With equal counts everywhere it returns "".
    auto describeLast = [&](size_t teachers, size_t maps, size_t videos, size_t fanLists) -> std::string {
        if (teacher.calls().size() > teachers) {
            const auto& [number, segment] = teacher.calls().back();
            return "teacher " + number.value_or("-") + " " + std::to_string(segment);
        }
        if (map.calls().size() > maps) {
            const auto& [point, address, fromTeacher] = map.calls().back();
            // Two decimals keep the comparison apart from floating-point noise: 39.98 and 116.31
            // print as "39.98,116.31". A latitude of 0 or below drops the longitude as well, so -3
            // and 116.31 give "0.00,0.00" and the address is left to find the place.
            return fmt::format("map {:.2f},{:.2f} {} {}", point.latitude, point.longitude, address, fromTeacher);
        }
        if (video.calls().size() > videos) return "video " + std::get<0>(video.calls().back()).value_or("-");
        if (fans.calls().size() > fanLists) {
            const auto& [number, role, type] = fans.calls().back();
            return "fans " + number.value_or("-") + " " + role.value_or("-") + " " + std::to_string(type);
        }
        return "";
    };
    const std::tuple<const char*, const char*, Json, const char*> cases[] = {
        {"teacher, second tab", "toTeacherDetail", {{"number", "T100234"}, {"teacher_detail_tab", 1}}, "teacher T100234 1"},
        {"teacher without number", "toTeacherDetail", {{"number", ""}}, ""},
        {"map by coordinate", "toMap", {{"lat", 39.98}, {"lng", 116.31}, {"address", "中关村"}}, "map 39.98,116.31 中关村 false"},
        {"map, latitude 0", "toMap", {{"lat", 0}, {"lng", 116.31}, {"address", "中关村"}}, "map 0.00,0.00 中关村 false"},
        {"map, negative latitude", "toMap", {{"lat", -3}, {"lng", 116.31}, {"address", "中关村"}}, "map 0.00,0.00 中关村 false"},
        {"video course", "toVideoCourseDetail", {{"number", 7}}, "video 7"},
        {"fans", "openFansPage", {{"user_number", "S9"}, {"user_role", 2}}, "fans S9 2 1"},
    };
    for (const auto& [name, type, payload, expected] : cases) {
        SCOPED_TRACE(name);
        const size_t t = teacher.calls().size(), m = map.calls().size(), v = video.calls().size(), f = fans.calls().size();
        const size_t before = madeCount();
        send(page, type, payload);
        // There is no event to wait for when nothing should open, so the test lets some time pass
        // and then compares the count.
        if (std::string(expected).empty()) {
            settle(0.3);
            EXPECT_EQ(madeCount(), before);
            continue;
        }
        ASSERT_TRUE(runUntil([&] { return madeCount() > before; }));
        EXPECT_EQ(describeLast(t, m, v, f), expected);
        advance(1);
        EXPECT_NE(nav->topViewController(), page);
        // Without this the next call would come from a page covered by the screen just opened.
        nav->popToViewController(page, false);
    }
    EXPECT_TRUE(teacher.made().front()->hidesBottomBarWhenPushed);

    // A group id other than 0 wins over the user: with group 88 the user 100234 and role 1 are
    // both passed as 0. With group 0 they are kept, converted from text to numbers.
    const std::pair<Json, std::tuple<int64_t, int64_t, int64_t>> chats[] = {
        {{{"c_id", "100234"}, {"c_role", "1"}, {"group_id", 0}}, {100234, 1, 0}},
        {{{"c_id", "100234"}, {"c_role", "1"}, {"group_id", 88}}, {0, 0, 88}},
    };
    for (const auto& [payload, call] : chats) {
        const size_t mine = chat.calls().size();
        send(page, "IM", payload);
        ASSERT_TRUE(runUntil([&] { return chat.calls().size() > mine; }));
        EXPECT_EQ(chat.calls().back(), call);
        advance(1);
        EXPECT_EQ(nav->topViewController(), chat.made().back());
        nav->popToViewController(page, false);
    }

    // Pages the router also opens by a text: one maker serves links and pages.
    RecordingScreenMaker news(kNewsDetailViewController);
    RecordingScreenMaker course(kCourseDetailsViewController);
    // Both makers take one optional text, so one table can hold pointers to either recorder.
    const std::tuple<const char*, Json, RecordingScreenMaker<std::optional<std::string>>*, const char*> byText[] = {
        {"toNews", {{"url", "http://m.quorvel.com/news/1"}}, &news, "http://m.quorvel.com/news/1"},
        {"toClassCourse", {{"number", "C2001"}}, &course, "C2001"},
    };
    for (const auto& [type, payload, shownBy, argument] : byText) {
        SCOPED_TRACE(type);
        send(page, type, payload);
        auto* maker = shownBy;  // clang 14 cannot capture a structured binding
        // Each recorder is used by one row, so a non-empty list is enough to show that this call
        // arrived.
        ASSERT_TRUE(runUntil([maker] { return !maker->calls().empty(); }));
        EXPECT_EQ(std::get<0>(maker->calls().back()), std::optional<std::string>(argument));
        advance(1);
        EXPECT_EQ(nav->topViewController(), maker->made().back());
        nav->popToViewController(page, false);
    }
}

TEST_F(ScriptBridgeTest, ShareOnOneChannelGoesByThePayloadsFirstKey) {
    std::vector<std::pair<Json, long>> shared;
    services()->shareContent = [&](const Json& content, long type, const Ref<UIViewController>&) {
        shared.emplace_back(content, type);
    };
    auto page = open(pageURL("/pages/teacher.html"));
    // The order of the keys decides the channel, so the calls are spelled out as JavaScript
    // literals, whose key order the page keeps. share_qq in front gives type 24.
    js(page, "window.sendToClient('doShare', {share_qq: 1, title: '王老师'})");
    ASSERT_TRUE(runUntil([&] { return shared.size() == 1; }));
    EXPECT_EQ(shared[0].second, 24);
    EXPECT_EQ(jsonString(shared[0].first, "title"), "王老师");
    // The same two keys with title in front must share nothing. The click after it is a valid
    // share, so it marks the point by which this call has been handled.
    js(page, "window.sendToClient('doShare', {title: '王老师', share_qq: 1})");
    click(page, "[data-type=doShare]");  // first key share_weixin
    ASSERT_TRUE(runUntil([&] { return shared.size() == 2; }));
    // Waits a little longer so that a third share, if the call with title in front had produced
    // one, would show in the count.
    settle(0.3);
    ASSERT_EQ(shared.size(), 2u);
    EXPECT_EQ(shared[1].second, 22);
}

TEST_F(ScriptBridgeTest, ThirdPartyPaymentAsksAnAnonymousTokenToLogInButNotAVisitor) {
    RecordingScreenMaker login(kNewLoginViewController);
    std::vector<std::string> payPages;
    // Records the order number in place of opening a payment page.
    services()->createPayController = [&](const std::string& order, const Ref<UIViewController>&) { payPages.push_back(order); };
    auto page = open(pageURL("/pages/order.html"));
    // A visitor passes straight on to the payment; the login recorder must stay empty.
    logOut(2);  // a visitor account
    click(page, "[data-type=toThirdPartyPayment]");
    ASSERT_TRUE(runUntil([&] { return payPages.size() == 1; }));
    EXPECT_EQ(payPages[0], "P20160518001");
    EXPECT_TRUE(login.made().empty());

    logOut(1);  // an anonymous token
    click(page, "[data-type=toThirdPartyPayment]");
    ASSERT_TRUE(runUntil([&] { return login.made().size() == 1; }));
    // The payment is held back while the login screen is up.
    EXPECT_EQ(payPages.size(), 1u);
    // The login has to be in place before dismissBlock() is called, as the held payment is carried
    // out from that block with the user's new state.
    logIn();
    login.made()[0]->dismissBlock();
    // Read right after the block, without waiting: the payment is resumed within that call.
    EXPECT_EQ(payPages.size(), 2u);
    ASSERT_TRUE(waitReceived(page, "login"));
}

TEST_F(ScriptBridgeTest, PayCompleteGoesOutOnEveryActivationAfterAPayment) {
    std::function<void(long, long)> payCallback;
    Json order;
    // Keeps the order and the result callback, so the test can later play payment results itself.
    services()->payWithOrderId = [&](const Json& orderId, const Json&, long action, bool notShowResultSuc,
                                     std::function<void(long, long)> callback) {
        order = orderId;
        EXPECT_EQ(action, 1);
        EXPECT_TRUE(notShowResultSuc);
        payCallback = std::move(callback);
    };
    auto page = open(pageURL("/pages/order.html"));
    // Sends nothing, which the data checked below confirms: the two events received both belong to
    // the payment.
    page->sendPayComplete();  // no payment yet
    click(page, "[data-type=toPay]");
    ASSERT_TRUE(runUntil([&] { return payCallback != nullptr; }));
    EXPECT_EQ(order, "P20160518001");
    // Two activations, two events. Sending does not clear the purchase id or the timestamp, so the
    // second event carries the same data as the first.
    page->sendPayComplete();
    page->sendPayComplete();
    ASSERT_TRUE(waitReceived(page, "payComplete", 2));
    EXPECT_EQ(receivedOf(page, "payComplete")[1], (Json{{"purchaseId", "P20160518001"}, {"timeStamp", "1463571000"}}));

    // Sent before the code that does count: if it caused an event as well, two would have been
    // received by the size check below.
    payCallback(1, 42);  // another failure: nothing
    payCallback(1, 1003013150);
    ASSERT_TRUE(waitReceived(page, "wsOpenFail"));
    EXPECT_EQ(receivedOf(page, "wsOpenFail").size(), 1u);
}

TEST_F(ScriptBridgeTest, BadMessagesAreDroppedAndIdsCannotEndTheCallback) {
    auto page = open(pageURL("/pages/order.html"));
    int probes = 0;
    // Counts the messages that get through to a handler. Of the three frames below two are
    // unusable, so the count must end at one.
    page->scriptBridge->registerHandler("probe", [&](const Ref<UIWebView>&, const Json&) { ++probes; });
    // Raw frames, as a page could make them: a cut-short object and an array.
    js(page, R"JS(
        window.QuorvelBridge._claim = function () { return true; };
        window.QuorvelBridge._callback = function (id) { window.lastCallbackId = id; };
        function raw(text) {
          var f = document.createElement('iframe');
          f.src = 'qvlbridge://event/1?' + encodeURIComponent(text);
          document.body.appendChild(f);
        }
        raw('{"id":"1","type":"probe"');
        raw('[1,2]');
        raw(JSON.stringify({id: '"); window.injected = 1; ("', type: 'probe', payload: null}));
    )JS");
    ASSERT_TRUE(runUntil([&] { return probes == 1; }));
    ASSERT_TRUE(runUntil([&] { return js(page, "String(window.lastCallbackId)") != "undefined"; }));
    // The id comes back as the same text, quotes included. Put into the script unescaped, its
    // first quote would have closed the string and the rest would have run as a statement.
    EXPECT_EQ(js(page, "window.lastCallbackId"), "\"); window.injected = 1; (\"");
    // Shows that the assignment inside the id was not executed.
    EXPECT_EQ(js(page, "typeof window.injected"), "undefined");
    settle(0.3);
    EXPECT_EQ(probes, 1);
}

// Adds the user's side of an upload: the action sheet, the picker and the chosen file. The tests
// differ in whether the app can write its own copy of the picture.
class PictureUploadTest : public ScriptBridgeTest {
protected:
    // The page asks for a picture; the user picks one from the library.
    void pickPicture(const Ref<BaseWebViewController>& page) {
        std::string picture = home() + "/photo.png";
        Bytes png = UIImagePNGRepresentation(UIImage::imageWithSize(CGSizeMake(64, 48), 1, 0xFF3366CC));
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement, before the picker reads it.
        std::ofstream(picture, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
        click(page, "[data-type=uploadImage]");
        // A failed ASSERT leaves this helper alone; the test that called it carries on.
        ASSERT_TRUE(runUntil([&] { return !UIActionSheet::visibleSheets().empty(); }));
        auto sheet = UIActionSheet::visibleSheets().front();
        EXPECT_EQ(sheet->title, "选择照片");
        // The button is found by its title, not its position; -1 stays when no button has it.
        long library = -1;
        for (long i = 0; i < sheet->numberOfButtons(); ++i)
            if (sheet->buttonTitleAtIndex(i) == "从相册选取") library = i;
        ASSERT_GE(library, 0);
        pressActionSheetButton(library);
        // The sheet has to finish closing before the picker can be looked for.
        advance(1);
        auto picker = UIImagePickerController::presentedPicker();
        ASSERT_TRUE(picker);
        std::string why;
        ASSERT_TRUE(picker->pickFile(picture, &why)) << why;
        // The picker's dismissal finishes before the test goes on (an unfinished one keeps the
        // screens it animates).
        advance(1);
        EXPECT_FALSE(UIImagePickerController::presentedPicker());
    }
};

// The user picks a PNG, but what is sent must be a JPEG.
TEST_F(PictureUploadTest, APickedPictureReachesTheSandboxAsJPEG) {
    auto page = open(pageURL("/pages/qa.html"));
    pickPicture(page);
    ASSERT_TRUE(runUntil([&] { return api->webRoutes().uploads().size() == 1; }));
    auto upload = api->webRoutes().uploads().front();
    // Guards the two index accesses below against an empty upload.
    ASSERT_GT(upload.content.size(), 3u);
    // FF D8 opens a JPEG file. The cast matters: where char is signed, the byte FF would compare
    // as -1 and not as 255.
    EXPECT_EQ(static_cast<unsigned char>(upload.content[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(upload.content[1]), 0xD8);
    ASSERT_TRUE(waitReceived(page, "uploadImageComplete"));
    // The address the sandbox serves the picture at.
    const std::string url = jsonString(receivedOf(page, "uploadImageComplete")[0], "url");
    EXPECT_TRUE(url.starts_with("http://") && url.ends_with("/uploads/100001.jpg")) << url;
    // The picture's file in tmp/ is gone once uploaded.
    for (auto& entry : std::filesystem::directory_iterator(VXFileManagerTool::tmpDir()))
        EXPECT_EQ(entry.path().filename().string().find("webuploadImage"), std::string::npos) << entry.path();
}

TEST_F(PictureUploadTest, APictureThatCannotBeWrittenIsNotSent) {
    auto page = open(pageURL("/pages/qa.html"));
    // The temporary folder is a file: no picture file can be made there.
    std::string tmp = VXFileManagerTool::tmpDir();
    // The folder has to go first, since a file cannot be created under the name of an existing
    // directory.
    std::filesystem::remove_all(tmp);
    std::ofstream(tmp) << "x";
    pickPicture(page);
    // The failure message is what to wait for here, as no upload and no event will come.
    ASSERT_TRUE(runUntil([&] { return findViewByText("发送失败") != nullptr; }));
    settle(0.3);
    EXPECT_TRUE(api->webRoutes().uploads().empty());
    EXPECT_TRUE(receivedOf(page, "uploadImageComplete").empty());
    // Clears the file away again, so that the name is free for a folder.
    std::filesystem::remove(tmp);
}

TEST_F(ScriptBridgeTest, TheRecorderLimitIsAWholeNumberOfSecondsTheRecorderCanHold) {
    RecordingScreenMaker recorder(kRecordAudioController);
    auto page = open(pageURL("/pages/order.html"));
    // The highest limit expected. A double such as 1e300 has no integer value and converting it is
    // undefined, so it must be held to this bound before the conversion.
    constexpr long kMost = std::numeric_limits<int>::max();
    // No value on the right means that no limit is handed over. 45.9 is cut to 45, while 0.5 is
    // raised to 1.
    const std::pair<Json, std::optional<long>> cases[] = {
        {Json::object(), 90},
        {Json{{"max_time", nullptr}}, 90},
        {Json{{"max_time", "30"}}, 90},  // no number: the default
        {Json{{"max_time", true}}, 90},
        {Json{{"max_time", 45.9}}, 45},
        {Json{{"max_time", 0.5}}, 1},                    // truncated to 0 it would lift the limit
        {Json{{"max_time", 4294967296.0 + 30}}, kMost},  // past 32 bits: no wrap to a small or negative limit
        {Json{{"max_time", 1e300}}, kMost},
        {Json{{"max_time", 0}}, std::nullopt},  // 0 and below leave the recorder's own limit
        {Json{{"max_time", -5}}, std::nullopt},
    };
    for (const auto& [payload, limit] : cases) {
        size_t before = recorder.calls().size();
        send(page, "uploadAudio", payload);
        // The payload is printed on failure, since the rows carry no names.
        ASSERT_TRUE(runUntil([&] { return recorder.calls().size() > before; })) << payload.dump();
        EXPECT_EQ(std::get<0>(recorder.calls().back()), limit) << payload.dump();
        // The recorder shown for this row is dismissed so that the next one can be presented from
        // the same page.
        if (auto shown = page->presentedViewController()) shown->dismissViewControllerAnimated(false);
        runUntilIdle();
    }
}

TEST_F(ScriptBridgeTest, PhoneCallsTakeOnlyPhoneNumbers) {
    auto app = UIApplication::sharedApplication();
    auto page = open(pageURL("/pages/order.html"));
    // Must be refused as a whole, not shortened to the digits at its start. It goes first, so by
    // the time the valid number is opened it has had its turn.
    send(page, "toMakePhoneCall", Json{{"phone_number", "10086;javascript:alert(1)"}});
    send(page, "toMakePhoneCall", Json{{"phone_number", "+86 400-810-1234"}});
    ASSERT_TRUE(runUntil([&] { return !app->openedURLs().empty(); }));
    settle(0.3);
    ASSERT_EQ(app->openedURLs().size(), 1u);
    // The space is escaped as %20 while "+" and "-" stay as they are.
    EXPECT_EQ(app->openedURLs()[0], "tel:+86%20400-810-1234");
}

}  // namespace

namespace {

TEST_F(ScriptBridgeTest, QuestionsAboutTheClientAreAnsweredAsEvents) {
    auto store = UserDefaultTool::shareInstance();
    // Stored as numbers, the coordinates and the city id come back to the page as text: 39.9 as
    // "39.9" and 110100 as "110100".
    store->setLocate(39.9, 116.4);
    store->setCity(CityModel::initWithCity_id(110100, "2", "北京"));
    auto page = open(pageURL("/pages/qa.html"));
    send(page, "getCheckLogin");
    send(page, "getLocation");
    send(page, "getVersionInfo");
    // Has no answering event; the effect is read from the shown title and from name().
    send(page, "setPageTitle", Json{{"title", "问题详情页"}});
    // The answers are indexed with [0] below, so they must have arrived. getCheckLogin was sent
    // ahead of both questions waited for here.
    ASSERT_TRUE(waitReceived(page, "setVersionInfo"));
    ASSERT_TRUE(waitReceived(page, "setLocation"));
    EXPECT_EQ(receivedOf(page, "setCheckLogin")[0], (Json{{"isLogin", true}}));
    Json location = receivedOf(page, "setLocation")[0];
    EXPECT_EQ(location["CITY_ID"], "110100");
    EXPECT_EQ(location["CITY_NAME"], "北京");
    EXPECT_EQ(location["lat"], "39.9");
    EXPECT_EQ(location["lng"], "116.4");
    Json version = receivedOf(page, "setVersionInfo")[0];
    EXPECT_EQ(version["os"], "ios");
    EXPECT_FALSE(jsonString(version, "uuid").empty());
    ASSERT_TRUE(runUntil([&] { return shownTitle(page) == "问题详情页"; }));
    EXPECT_EQ(page->name(), "问题详情页");
}

TEST_F(ScriptBridgeTest, UserInfoWaitsForALoginAndReloadsThePage) {
    RecordingScreenMaker login(kNewLoginViewController);
    logOut(1);
    auto page = open(pageURL("/pages/teacher.html"));
    // The page has been requested once or more by now; the reload is recognised by a request
    // beyond this number.
    size_t loads = server.requests("/pages/teacher.html").size();
    click(page, "[data-type=getUserInfo]");
    ASSERT_TRUE(runUntil([&] { return login.made().size() == 1; }));
    // While the login screen is up the page gets no user data.
    EXPECT_TRUE(receivedOf(page, "setUserInfo").empty());
    logIn();
    login.made()[0]->dismissBlock();
    ASSERT_TRUE(runUntil([&] { return server.requests("/pages/teacher.html").size() > loads; }));
    // The page was loaded again; what it got before the reload is gone with it, so the client's
    // record shows the order.
    std::vector<std::string> sent;
    for (auto& event : page->sentScriptEvents()) sent.push_back(event.name);
    // login goes out before setUserInfo, and the user data carries the token of the account that
    // has just logged in.
    EXPECT_EQ(sent, (std::vector<std::string>{"login", "setUserInfo"}));
    EXPECT_EQ(jsonString(page->sentScriptEvents()[1].data, "auth_token"), "tok-web");
}

TEST_F(ScriptBridgeTest, ForcedGoBackLeavesThePageDespiteItsHistory) {
    // Opens the order page and moves on to the child page inside the same web view. It waits for
    // canGoBack() and for webViewLoads to reach 0, so the history exists and no load is running
    // when goBack is sent.
    auto withHistory = [&] {
        auto page = open(pageURL("/pages/order.html"));
        js(page, "location.href = '/pages/child.html'");
        EXPECT_TRUE(runUntil([&] { return page->webView->canGoBack() && page->webViewLoads == 0; }));
        EXPECT_TRUE(waitReady(page));
        return page;
    };
    auto page = withHistory();
    send(page, "goBack", Json{{"force", false}});
    // Without force the step is taken in the web view's history: the order page is back and the
    // screen stays on top.
    ASSERT_TRUE(runUntil([&] { return page->webView->pageURL().find("order.html") != std::string::npos; }));
    EXPECT_EQ(nav->topViewController(), page);

    auto other = withHistory();
    send(other, "goBack", Json{{"force", true}});
    // The second screen lies above the first, so leaving it uncovers page even though its own web
    // view could still have gone back.
    ASSERT_TRUE(runUntil([&] { return nav->topViewController() == page; }));
}

}  // namespace
