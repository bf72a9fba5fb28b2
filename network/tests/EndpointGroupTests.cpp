// The endpoint groups against the sandbox: one row per rule a method applies to its fields.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "network/api/APIClient.h"
#include "network/api/APIClient+Contacts.h"
#include "network/api/APIClient+Course.h"
#include "network/api/APIClient+Map.h"
#include "network/api/APIClient+Pay.h"
#include "network/api/APIClient+Search.h"
#include "network/api/APIClient+VideoCourse.h"
#include "network/lib/VXCNLogStatisticsUtil.h"
#include "network/lib/VXCNOptimizeManager.h"
#include "network/tests/NetworkSandboxTest.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "platform/sdk/accel/AccelerationSDK.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Fixture for calls made through the endpoint groups. NetToolTest brings the sandbox server, the
// user store and the host object; this class adds a stored token and sandbox addresses for calls
// whose host comes from a setting. A test calls an APIClient method, runs the loop until a handler
// or a toast shows the call is over, then reads the request the server recorded.
class EndpointGroupTest : public NetToolTest {
protected:
    // The base fixture is set up first, because the lines after it use the store and the server
    // address it provides.
    void SetUp() override {
        NetToolTest::SetUp();
        // Without a stored token a call would first fetch one from /auth/anonymous, so the tests
        // would meet an extra request and a different auth_token.
        store()->setAuth_token("tok");
        // Both hosts have to be in the settings before a call is made, or the suggestion and
        // geocoder requests would go to the configured hosts and the sandbox would record nothing.
        Settings::shared()->set("network.searchSuggestHost", server.baseURL());
        Settings::shared()->set("network.mainSiteUrl", server.baseURL());
    }
    static std::string queryField(const SandboxRequest& r, const std::string& name) {
        for (auto& [k, v] : r.query)
            if (k == name) return v;
        return "<none>";
    }
};

// One call with the form it must produce. The test's loop runs the call, looks the request up by
// path, and compares it with the three field lists.
struct Row {
    // Printed with each failed check, since the rows share the same assertion lines and would
    // otherwise not be told apart.
    const char* what;
    // Takes the success handler from the loop. The rows pass nullptr as the failure handler, so a
    // call that fails shows up as a wait that never ends in done.
    std::function<void(NetToolSuccess)> call;
    // Serves twice: as the address given a plain success reply, and as the key to find the
    // recorded request.
    std::string path;
    // Fields whose text must match exactly. Numbers and flags are listed as the text they become,
    // for example 7 as "7" and true as "1".
    Fields present;
    // Names that must not be sent, which is different from being sent with an empty value.
    std::vector<std::string> absent;
    // Expected URL query values, for requests that carry their arguments there. The default lets
    // the other rows leave it out.
    Fields query = {};
};

// Runs a table of calls whose fields follow special rules: dropped when empty, zero or -1,
// replaced by a default, or cut off after a missing value. The rule belongs to the single field,
// so the same argument value can be sent by one method and dropped by another.
TEST_F(EndpointGroupTest, FormsOfTheQuirkyRules) {
    // The row about the stored city depends on this: its filter says 5, and the form must say 110.
    store()->setCity(CityModel::initWithCity_id(110, "", "北京"));
    // The hour is chosen so that the local and the UTC calendar day differ. A date written in UTC
    // would come out as 2026-03-01 where the schedule row expects 2026-03-02.
    const NSDate morning = NSDate::date().dateByAddingTimeInterval(-9 * 3600);  // 01:00 local, the day before in UTC
    Row rows[] = {
        {"a course type names the content type",
         [](NetToolSuccess s) { APIClient::networkTrialCourseCheckWithCourse_id("c1", 4, s, nullptr); },
         "/student_advisory/check",
         {{"object_number", "c1"}, {"content_type", "cdb.org_course"}},
         {}},
        {"any other course type sends none",
         [](NetToolSuccess s) { APIClient::networkTrialCourseCreateWithCourse_id("c1", 1, "", s, nullptr); },
         "/student_advisory/create",
         {{"object_number", "c1"}},
         {"content_type", "words"}},
        {"an empty optional text is left out",
         [](NetToolSuccess s) { APIClient::networkClassCourseDetailWithCourse_id("9", "", s, nullptr); },
         "/student/classCourseDetail",
         {{"course_id", "9"}},
         {"course_type"}},
        {"a missing comment type is \"0\", also without a teacher",
         [](NetToolSuccess s) {
             // The arguments are null values and a cursor of 0. The teacher is dropped without
             // ending the list, so comment_type still goes out with its default.
             APIClient::networkGetTeacherCommentsWithComment_type(Json(), Json(), Json(), Json(), 0, s, nullptr);
         },
         "/comment/teacherComment2",
         {{"next_cursor", "0"}, {"comment_type", "0"}},
         {"teacher_number"}},
        {"schedule dates in the device's time zone",
         [morning](NetToolSuccess s) {
             // The end is 6 * 86400 = 518400 seconds after the start, which turns 2026-03-02 into
             // 2026-03-08, a week with both ends counted.
             APIClient::networkGetMyScheduleWithStartTime(morning, morning.dateByAddingTimeInterval(6 * 86400), s, nullptr);
         },
         "/lesson/studentSchedule",
         {{"start_time", "2026-03-02"}, {"end_time", "2026-03-08"}},
         {}},
        {"repeat count \"0\" and an empty note leave the four required fields",
         [](NetToolSuccess s) {
             // The text "0" is treated like an absent repeat count here, while the number 7 is
             // sent as the text "7".
             APIClient::networkLessonSetStudentReserveLessonPurchase_id("p", "9:00", "10:00", 7, "0", "", s, nullptr);
         },
         "/lesson/setStudentReserveLesson",
         {{"interval", "7"}},
         {"repeat_times", "note"}},
        {"a face type below 1 is left out",
         [](NetToolSuccess s) { APIClient::networkGetMyCreditWithFacetype(0, 2, s, nullptr); },
         "/comment/studentComment",
         {{"next_cursor", "2"}},
         {"face_type"}},
        {"lists of ids joined with \",\", a missing list as the empty text",
         [](NetToolSuccess s) {
             // The two lists differ on purpose: 3, 7 and 12 become "3,7,12", and the null list
             // still produces its field, so the server gets both names.
             APIClient::networkSetPreferSubjectWithPreferIds(Json{3, 7, 12}, Json(), s, nullptr);
         },
         "/student_center/setPrefer",
         {{"common", "3,7,12"}, {"more", ""}},
         {}},
        {"teacher2: a zero location goes even when the filter holds it; the extra form only adds",
         [](NetToolSuccess s) {
             // The order of merging decides the result. The zero location is applied after the
             // filter, so the filter's lng of 1.5 is removed. The extra form comes last and may
             // not overwrite: its q "other" loses to the argument, while page_from is new and gets
             // in.
             APIClient::networkSearchTeacherWithQ("数学", Json{{"lng", 1.5}, {"grade", "3"}}, 0, 110, 0, 0, "home",
                                                  Json{{"q", "other"}, {"page_from", "banner"}}, s, nullptr);
         },
         "/search/teacher2",
         {{"q", "数学"}, {"grade", "3"}, {"source", "home"}, {"page_from", "banner"}},
         {"lng", "lat"}},
        {"course3: the zero location goes before the filter, so the filter's lng stays",
         [](NetToolSuccess s) {
             // The opposite order to teacher2: dropping the zero location happens before the
             // filter is merged, so 2.5 survives. Moving either step would change which lng the
             // server sees.
             APIClient::networkSearchCourse3WithQ("q", Json{{"lng", 2.5}}, 0, Json(), 0, 0, Json(), s, nullptr);
         },
         "/search/course3",
         {{"lng", "2.5"}},
         {"lat", "city_id", "source"}},
        {"teacher search: defaults, integer prices, course \"0\", one destination coordinate",
         [](NetToolSuccess s) {
             // In this method a zero location is sent as "0", unlike in the searches above, but a
             // zero destination coordinate is dropped by itself: 39.9 gives dst_lat and no dst_lng
             // appears.
             APIClient::networkGetTeacherSearchWithQ(Json(), "0", "", "a", Json(), Json(), Json(), Json(), Json(), "0", "0",
                                                     Json(), 1, Json(), Json(), 0, 0, 0, 39.9, Json(), "5.1", "", s, nullptr);
         },
         "/search/teacher",
         {{"q", ""},
          {"sort", "all"},
          {"source", "ios"},
          {"lng", "0"},
          {"lat", "0"},
          {"area", "a"},
          {"price_start", "0"},
          {"dst_lat", "39.9"}},
         {"course", "sex", "price_end", "dst_lng"}},
        {"subjects: type 1 asks the course path, an empty query and a zero location go",
         [](NetToolSuccess s) { APIClient::networkSearchSubjectsWithType(1, 2, "", 110, 0, 0, s, nullptr); },
         "/search/courseSubjects",
         {{"city_id", "110"}, {"course_type", "2"}},
         {"q", "lng", "lat"}},
        {"the stored city replaces the filter's",
         [](NetToolSuccess s) {
             // The filter's number 1 arrives as the text "1", and its city 5 is overwritten by the
             // 110 stored at the start of the test.
             APIClient::networkGetCourseSearchSubjectsWithQ("英语", Json{{"city", 5}, {"grade", 1}}, s, nullptr);
         },
         "/teacher/courseSearchSubject",
         {{"city", "110"}, {"grade", "1"}, {"q", "英语"}},
         {}},
        {"suggestions: a GET whose key is escaped once, no type without an argument",
         [](NetToolSuccess s) { APIClient::networkSearchSuggestWithKey("a&b c", 110, Json(), s, nullptr); },
         "/app",
         {},
         {"timestamp", "signature"},
         {{"key", "a&b c"}, {"city", "110"}, {"type", "<none>"}}},
        {"a feedback over Wi-Fi without a SIM",
         [](NetToolSuccess s) { APIClient::networkSendFeedbackWithcontent("慢", Json(), s, nullptr); },
         "/message/feedback",
         {{"content", "慢"}, {"net_type", "wifi"}},
         {"contact_info", "operator"}},
        {"bank SMS check: a missing card number ends the list",
         [](NetToolSuccess s) {
             // The null stands where the card number belongs. The values "b" and "r" after it are
             // given and still not sent, because a missing value cuts off the rest of the list.
             // What stands before it, such as id_number, is kept.
             APIClient::networkAccountSendBankSmsVerifyWithOwner_name("王", "138", "id1", Json(), "b", "r", s, nullptr);
         },
         "/account/sendBankSmsVerify",
         {{"id_number", "id1"}},
         {"card_num", "bank_no", "region"}},
        {"add bank: an empty SMS code goes, the order id stays",
         [](NetToolSuccess s) {
             // An empty optional text is skipped without cutting the list, so the "o9" that
             // follows it is still sent. Compare the row above, where a null ends everything after
             // it.
             APIClient::networkAccountAddBankWithOwner_name("王", "138", "id1", "6222", "b", "r", "", "o9", s, nullptr);
         },
         "/account/addBank",
         {{"id", "o9"}, {"card_num", "6222"}},
         {"sms_code"}},
        {"recharge: an empty token is sent, an empty trade code is not",
         [](NetToolSuccess s) {
             // Emptiness is judged per field: token goes out empty, trade_code disappears. The
             // number 0 is no reason to drop double_tunnel, which is sent as "0".
             APIClient::networkRechargeMotoPayWithPurchase_id("p", 10, "u", "c", "o", "i", "m", "", "1", Json(), "", 0, s,
                                                              nullptr);
         },
         "/recharge_pay/rechargeMotoPay",
         {{"token", ""}, {"double_tunnel", "0"}},
         {"trade_code", "third_type"}},
        {"card verify: a missing exp does not end the fields",
         [](NetToolSuccess s) {
             // The null is the expiry, and the "123" right after it still arrives as cvv. These
             // fields are set one by one, so a missing one affects no other, unlike the list in
             // the bank SMS check.
             APIClient::networkCardVerifyWithPurchase_id("p", 10, 1, "u", "c", "t", Json(), "123", "o", "i", "m", "1", 0, s,
                                                         nullptr);
         },
         "/pay/cardVerify",
         {{"cvv", "123"}, {"owner_mobile", "m"}},
         {"exp"}},
        {"three-party call: an empty green channel goes, the call type 0 stays",
         [](NetToolSuccess s) { APIClient::networkTreeSideCallWithNumber("t1", 0, "", s, nullptr); },
         "/bell_system/call",
         {{"to_number", "t1"}, {"call_type", "0"}},
         {"green_channel"}},
        {"recent contacts carry the stored token",
         [](NetToolSuccess s) { APIClient::networkGetRecentContactsWithSuccess(s, nullptr); },
         "/im/getRecentContacts",
         {{"auth_token", "tok"}},
         {}},
        {"around teacher: cursor -1 and course \"0\" are left out",
         [](NetToolSuccess s) {
             // The cursor's "no value" is -1 here, and the text "0" means no course. The flag true
             // becomes "1", and the radius keeps its fraction as "3.5".
             APIClient::networkLbsGetAroundTeacherWithlng(116.4, 39.9, 3.5, true, "0", "", "d", Json(), Json(), Json(), Json(),
                                                          -1, s, nullptr);
         },
         "/lbs/aroundTeacher",
         {{"is_map", "1"}, {"radius", "3.5"}, {"date", "d"}},
         {"next_cursor", "course", "sex"}},
        {"find a teacher: a zero latitude goes, the subject as text, the audition as 0",
         [](NetToolSuccess s) {
             // Longitude and latitude are judged separately: 116.4 is sent although the latitude
             // of 0 is dropped. The audio length goes together with the missing audio, while false
             // is still sent as audition "0".
             APIClient::networkFindTeacherOrderWithSubject_id(12, 1, 2, 0, "家", 116.4, 0, "", Json(), 0, 0, 300, false, s,
                                                              nullptr);
         },
         "/seek_teacher/newOrder",
         {{"subject_id", "12"}, {"audition", "0"}, {"lng", "116.4"}, {"pay_up_bound", "300"}},
         {"lat", "audio_length", "message_audio"}},
        {"an answer without audio sends no audio length",
         [](NetToolSuccess s) { APIClient::networkAddAnswerWithQuesNum("q1", "t1", "文字", "", "", 12, s, nullptr); },
         "/wenda/answer",
         {{"content", "文字"}},
         {"pic", "audio", "audio_length"}},
        {"SMS sign-in: user type and app type as texts, login common fields",
         [](NetToolSuccess s) { APIClient::networkLoginBySMS("138", "1234", 2, s, nullptr); },
         "/auth/loginBySMS",
         {{"usertype", "2"}, {"app_type", "2"}, {"baidu_uid", "uid-9"}},
         {}},
        {"recommendations: type 0 is left out",
         [](NetToolSuccess s) { APIClient::networkCourseGetRecommendWithCityID(110, 0, s, nullptr); },
         "/recommend/getRecommend",
         {{"city_id", "110"}},
         {"type"}},
        {"live daily: an empty price type is \"1\", a missing date ends the list",
         [](NetToolSuccess s) { APIClient::networkApi_liveCourseDaily(Json(), "", "08:00", 0, s, nullptr); },
         "/live/liveDaily",
         {{"next_cursor", "0"}, {"begin_time", "08:00"}},
         {"date_time", "price_type"}},
        {"live daily: a price type given goes as it is",
         [](NetToolSuccess s) { APIClient::networkApi_liveCourseDaily("2026-03-02", "2", Json(), 0, s, nullptr); },
         "/live/liveDaily",
         {{"price_type", "2"}, {"date_time", "2026-03-02"}},
         {"begin_time"}},
        {"more comments: anonymous -1 is left out",
         [](NetToolSuccess s) { APIClient::networkMyGiveCommentListWithUser_id("u", "c", -1, 0, s, nullptr); },
         "/comment/getMoreComment",
         {{"user_id", "u"}},
         {"anonymous"}},
        {"more comments: anonymous 0 is sent",
         [](NetToolSuccess s) { APIClient::networkMyGiveCommentListWithUser_id(Json(), "c", 0, 0, s, nullptr); },
         "/comment/getMoreComment",
         {{"anonymous", "0"}},
         {"user_id"}},
        {"decode sends the play information alone",
         [](NetToolSuccess s) { APIClient::networkRecordVideo_decodeVideoPlayinfo("pi", "s1", "n1", s, nullptr); },
         "/video/decodeInfo",
         {{"playinfo", "pi"}},
         {"section_id", "number"}},
        {"the geocoder goes to the main web site",
         [](NetToolSuccess s) { APIClient::networkLbsGeocoderWithAddress("北京", s, nullptr); },
         "/lbs/geocoder",
         {{"address", "北京"}},
         {}},
    };
    // Needed before the calls run, because the SMS sign-in row expects this stored value among its
    // fields. The rows above only define the calls, so setting it here is early enough.
    store()->setBaidu_uid("uid-9");
    // Plain success in place of the sandbox's account state: only the form is checked here.
    for (const Row& row : rows) server.routeJSON("POST", row.path, R"({"code":1,"result":{},"message":""})");
    // Runs the rows one after another against the same server and store, so a row must leave no
    // requests behind for the next.
    for (const Row& row : rows) {
        bool done = false;
        // Starts at 0, so the expected 1 can only come from a reply.
        int code = 0;
        // The code is written before done, and both live in this iteration, which is why the wait
        // below has to finish before the loop goes on.
        row.call([&](const Ref<Response>& r, auto&, auto&) { code = r->code, done = true; });
        // Stops the whole test when a reply does not come. Going on would end the locals that a
        // late handler still writes to.
        ASSERT_TRUE(runUntil([&] { return done; })) << row.what;
        EXPECT_EQ(code, 1) << row.what;
        // Taken after the reply, when the server has surely recorded the request.
        auto r = last(row.path);
        for (auto& [k, v] : row.present) EXPECT_EQ(r.field(k), v) << row.what << ": " << k;
        for (auto& k : row.absent) EXPECT_FALSE(has(r, k)) << row.what << ": " << k;
        for (auto& [k, v] : row.query) EXPECT_EQ(queryField(r, k), v) << row.what << ": " << k;
        // Some paths occur in two rows, for example /live/liveDaily and /comment/getMoreComment.
        // Clearing keeps a row from being checked against the request of an earlier one.
        server.clearRequests();
    }
}

// The list travels as one form field holding indented JSON text, not as separate fields.
TEST_F(EndpointGroupTest, PlayHistoryGoesAsPrettyJsonText) {
    bool done = false;
    // The second entry has a time of 0, so the comparison below also shows that a zero inside the
    // list is kept.
    Json list = Json::array({Json{{"number", 1}, {"time", 30}}, Json{{"number", 2}, {"time", 0}}});
    APIClient::networkUploadVideoPlayHistory_courseNumbers(
        list, [&](auto&, auto&, auto&) { done = true; }, nullptr);
    ASSERT_TRUE(runUntil([&] { return done; }));
    std::string data = last("/video_history/setHistory").field("data");
    // Compact JSON text has no line breaks, so a newline is the sign of the indented form.
    EXPECT_NE(data.find('\n'), std::string::npos);
    // Compared as parsed values, so the width of the indent and the order of keys do not matter.
    EXPECT_EQ(Json::parse(data), list);
}

// On a cellular connection net_type is the generation, but just for those the method names. The
// carrier is sent in either case.
TEST_F(EndpointGroupTest, FeedbackOnCellularNamesCarrierAndGeneration) {
    Settings::shared()->set("device.carrierName", "中国移动");
    // "5G" is the fallback case: it is reported as "wifi" although the status is cellular. The
    // first element is a spelled-out std::pair because it fixes the list's type for the braces
    // after it.
    for (auto [generation, expected] : {std::pair{"4G", "4G"}, {"2G", "2G"}, {"5G", "wifi"}}) {
        Settings::shared()->set("device.cellularGeneration", generation);
        NetworkReachabilityManager::sharedManager()->setStatus(NetworkReachabilityStatusReachableViaWWAN);
        bool done = false;
        APIClient::networkSendFeedbackWithcontent(
            "c", "qq", [&](auto&, auto&, auto&) { done = true; }, nullptr);
        ASSERT_TRUE(runUntil([&] { return done; }));
        auto r = last("/message/feedback");
        EXPECT_EQ(r.field("net_type"), expected) << generation;
        // Checked for the "5G" round too, so the carrier does not depend on what net_type says.
        EXPECT_EQ(r.field("operator"), "中国移动");
    }
}

// Two rules of single methods: a null teacher id stops the call without telling the caller, and
// the permit-chat call takes its number of retries from its argument.
TEST_F(EndpointGroupTest, MissingTeacherIdSendsNothingAndRetryCountComesFromTheArgument) {
    bool called = false;
    // Both handlers set the same flag, so a reply and an error would be noticed alike. A caller
    // that waits for either after passing a null id would wait forever.
    APIClient::networkTeacherDetailGetCoursesWithUserid(
        Json(), [&](auto&, auto&, auto&) { called = true; }, [&](auto&, auto&) { called = true; });
    APIClient::networkTeachingTimeWithTeacher_id(Json(), nullptr, [&](auto&, auto&) { called = true; });
    // Lets queued work run first. Without it a handler that fires a little later would escape the
    // check below.
    runUntilIdle();
    EXPECT_FALSE(called);
    EXPECT_TRUE(server.requests("/teacher/courseList").empty());

    SandboxFault down;
    down.status = 500;
    // The fault stays in place for the retries as well, so the call has to use up its attempts
    // before it fails.
    server.setFault("POST", "/im/permitChat", down);
    bool failed = false;
    APIClient::networkIMPermitchatWithUser_number("u1", 2, 2, nullptr, [&](auto&, auto&) { failed = true; });
    // The failure handler reports the end of the last attempt, not of the first, so the count on
    // the next line is final.
    ASSERT_TRUE(runUntil([&] { return failed; }));
    EXPECT_EQ(server.requests("/im/permitChat").size(), 3u);  // the first attempt and two more
}

// With a failure handler the category call leaves the message to the caller, and without one it
// shows a toast. The call-me-back method shows it in both cases. The toasts are not cleared in
// between, so the expected count grows from 0 to 1 to 2.
TEST_F(EndpointGroupTest, ToastFollowsTheFlagOrTheMissingHandler) {
    SandboxFault down;
    down.status = 500;
    server.setFault("POST", "/live/category", down);
    server.setFault("POST", "/bell_system/callMeBack", down);
    bool failed = false;
    APIClient::networkLiveCategoryWithPage_type(1, nullptr, [&](auto&, auto&) { failed = true; });
    ASSERT_TRUE(runUntil([&] { return failed; }));
    // A toast would come after the caller's handler, so the check for none has to wait until
    // nothing is pending.
    runUntilIdle();
    EXPECT_TRUE(host->toasts.empty());  // the caller's handler alone
    APIClient::networkLiveCategoryWithPage_type(1, nullptr, nullptr);
    ASSERT_TRUE(runUntil([&] { return host->toasts.size() == 1; }));
    // The flag is still true from the first call and must be reset to say something about the next
    // one.
    failed = false;
    APIClient::networkBell_systemCallMeBackWithTo_number("t", nullptr, [&](auto&, auto&) { failed = true; });
    // Waits for the toast and not for the flag: the handler runs before the toast, so it must have
    // run by now.
    ASSERT_TRUE(runUntil([&] { return host->toasts.size() == 2; }));
    EXPECT_TRUE(failed);
}

// Sends recognisable secrets through three calls and then searches the written logs for them.
TEST_F(EndpointGroupTest, SecretsReachNoLog) {
    std::string nslog = (std::filesystem::path(NSHomeDirectory()) / "endpoint-nslog.txt").string();
    // Removes what an earlier run may have left, so the text found later comes from this test.
    std::filesystem::remove(nslog);
    ASSERT_TRUE(NSLogSetFile(nslog));
    // Replaces the fixture's "tok", which is too short and common to search for in a log.
    store()->setAuth_token("auth-secret-9");
    int replies = 0;
    // Shared by the three calls and counts their replies, so the logs are read only when the last
    // one is finished.
    NetToolSuccess count = [&](auto&, auto&, auto&) { ++replies; };
    APIClient::networkUnBindCardWithPwd("pw-secret-1", count, nullptr);
    APIClient::networkCreateDrawCashWithCardId("card", "pw-secret-2", 10, count, nullptr);
    APIClient::networkCardVerifyWithPurchase_id("p", 1, 1, "u", "6222-secret", "t", "12/30", "cvv-secret", "o", "i", "m", "1", 0,
                                                count, nullptr);
    ASSERT_TRUE(runUntil([&] { return replies == 3; }));
    NSLogSetFile("");
    std::string logs;
    // Two logs are joined: the NSLog file set above and the file the statistics log is currently
    // writing.
    for (const std::string& path : {nslog, VXCNLogStatisticsUtil::sharedInstance()->currentWritePath()}) {
        std::ifstream in(path);
        // A file that cannot be opened adds nothing and raises no error, so the check for a known
        // path below has to rule out empty logs.
        std::stringstream text;
        text << in.rdbuf();
        logs += text.str();
    }
    EXPECT_NE(logs.find("/account/unbindBank"), std::string::npos);  // the request log was written
    // Searched as prefixes: "pw-secret" finds both passwords, and "auth-secret" finds the token
    // that ends in -9.
    for (const char* secret : {"pw-secret", "cvv-secret", "6222-secret", "auth-secret"}) {
        EXPECT_EQ(logs.find(secret), std::string::npos) << secret;
    }
}

// A connection that must send an upload's body again (here after a 307) gets a fresh copy of it.
TEST_F(EndpointGroupTest, UploadBodyIsSentAgainAfterARedirect) {
    // A redirect makes the client send the upload twice. A body that could be read just once would
    // arrive empty or cut short the second time.
    std::string path = (std::filesystem::path(NSHomeDirectory()) / "endpoint-upload.jpg").string();
    // The length 20 is given because the text holds a zero byte, where a plain C string would end:
    // 2 + 13 + 1 + 4 bytes. The unnamed stream closes at the end of the statement, so the file is
    // complete before the upload opens it.
    std::ofstream(path, std::ios::binary) << std::string("\xff\xd8 image bytes \0 end", 20);
    // The same address again, so the signature still names it.
    server.route("POST", "/storage/uploadImage", [](const SandboxRequest& r) {
        // The query tells the two visits apart: the first has none and is redirected, the second
        // carries again=1 and gets the success.
        if (!r.query.empty()) return SandboxReply::json(R"({"code":1})");
        SandboxReply moved;
        // 307 obliges the client to repeat the same method and body; a 302 may be followed by a
        // GET without one.
        moved.status = 307;
        moved.headers.emplace_back("Location", "/storage/uploadImage?again=1");
        return moved;
    });
    int code = 0;
    APIClient::networkUpLoadImageWithAttachement(
        path, [&](const Ref<Response>& r, auto&, auto&) { code = r->code; }, nullptr, nullptr);
    // 0 means no reply yet. There is no failure handler, so a failed upload ends as a timed-out
    // wait.
    ASSERT_TRUE(runUntil([&] { return code != 0; }));
    EXPECT_EQ(code, 1);
    auto sent = server.requests("/storage/uploadImage");
    ASSERT_EQ(sent.size(), 2u);
    // Refers into the vector above, which has to stay alive as long as this is used.
    const SandboxRequest& again = sent.back();
    const SandboxFile* file = again.file("attachment");
    // Must be fatal, since the next check reads through the pointer.
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->content, std::string("\xff\xd8 image bytes \0 end", 20));
    // The ordinary form fields are part of the repeated body too, not just the file.
    EXPECT_EQ(again.field("auth_token"), "tok");
}

// The acceleration start: once, with the settings' keys, and in step with the application's life.
TEST_F(EndpointGroupTest, AccelerationStartsOnceAndFollowsTheApplication) {
    // The keys must be in the settings before the start, because that is when they are handed to
    // the SDK.
    Settings::shared()->set("network.acceleration.appId", "app-7");
    Settings::shared()->set("network.acceleration.appKey", "key-7");
    auto center = NSNotificationCenter::defaultCenter();
    auto manager = VXCNOptimizeManager::sharedInstance();
    auto sdk = AccelerationSDK::shared();
    // Posted before the start to show that the manager passes on no life-cycle event until it is
    // enabled.
    center->postNotificationName("UIApplicationWillEnterForegroundNotification");
    EXPECT_TRUE(sdk->calls.empty());  // not started: nothing to activate

    manager->enableOptimizeWithConfiguration(make<VXCNOptimizeConfiguration>("dev-1"));
    // The second configuration is ignored, not applied: the list of starts still holds "dev-1"
    // alone.
    manager->enableOptimizeWithConfiguration(make<VXCNOptimizeConfiguration>("dev-2"));
    EXPECT_TRUE(manager->isEnabled());
    EXPECT_EQ(sdk->starts, std::vector<std::string>{"dev-1"});
    EXPECT_EQ(sdk->appId(), "app-7");
    EXPECT_EQ(sdk->appKey(), "key-7");

    center->postNotificationName("UIApplicationWillEnterForegroundNotification");
    center->postNotificationName("UIApplicationWillTerminateNotification");
    // The whole history in order. The foreground event from before the start has left no entry,
    // and the second enable has not added another "start".
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"start", "activate", "stop"}));
    EXPECT_FALSE(sdk->isRunning());
}

}  // namespace
