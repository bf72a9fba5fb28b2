// Replies of another shape than the routes': every reply the client gets on its way through the
// tour (the launch, the four tabs, the schedule with its courses and single-lesson card, the
// teacher, order and wallet pages the links open) has its `result` turned into [], {}, a text or
// null, or each of its fields into a value of another type. The client reads outside JSON only
// through the tolerant accessors, so each such reply is a failure the screen handles: the process
// lives on, the screens stay usable, and once the server answers as it should they load again.
// Walked as the server answers, the same roads leave a home that no other user can read.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/uikit/controllers/UITabBarController.h"
#include "routing/VXSURLScheme.h"
#include "schedule/cards/SysScheduleContentView.h"
#include "schedule/timetable/MyScheduleViewController.h"
#include "tests/AppScenarioTest.h"

namespace {

// A value of another type than `v`'s.
Json otherType(const Json& v) {
    if (v.is_string()) return 12345;
    if (v.is_number()) return "不是数字";
    if (v.is_boolean()) return "yes?";
    if (v.is_object()) return Json::array({1, "2"});
    if (v.is_array()) return Json{{"0", v.empty() ? Json() : v[0]}};
    return Json::object();
}

// Every member of the reply's result (of each object in it, when it is a list) of another type.
Json mistyped(const Json& result) {
    Json out = result;
    auto turn = [](Json& object) {
        if (object.is_object())
            for (auto& [key, value] : object.items()) value = otherType(value);
    };
    if (out.is_array())
        for (auto& element : out) turn(element);
    else turn(out);
    return out;
}

using Reshape = std::function<Json(const Json& result)>;

class ReplyShapeTest : public AppScenarioTest {
protected:
    void SetUp() override {
        AppScenarioTest::SetUp();
        auto store = UserDefaultTool::shareInstance();
        store->fillInfoToken("tok-shape", "im-tok", false, Json{{"number", "1001"}, {"name", "小明"}});
        store->setIsSchduleHasTeacherUsed(true);
        store->setIsSchduleHasLessonUsed(true);
    }
    // Every JSON reply from now on with its result reshaped.
    void reshapeReplies(Reshape reshape) {
        SandboxFault fault;
        fault.rewriteJSON = [reshape](const std::string& body) {
            Json reply = Json::parse(body, nullptr, false);
            if (!reply.is_object() || !reply.contains("result")) return body;
            reply["result"] = reshape(reply["result"]);
            return reply.dump();
        };
        server.setFault("*", "*", fault);
    }
    void open(const std::string& action) {
        auto home = tabStack(0);
        ASSERT_TRUE(home);
        VXSURLScheme::sendTotarget_handleWithUrl(home->topViewController(), "diziruzeziv://o.c?a=" + action);
        settle();
    }
    // The tour's roads, each reply reshaped; then the same with the server answering as it should.
    void walkTheTourWith(const Reshape& reshape) {
        if (reshape) reshapeReplies(reshape);
        launchApp();
        ASSERT_TRUE(delegate->mainController);
        for (size_t tab : {1, 2, 3, 0}) {
            delegate->mainController->setSelectedIndex(tab);
            settle();
        }
        const char* links[] = {"student_course",
                               "course_no_evaluate",
                               "student_lessons_need_confirm&serial_number=L2612004",
                               "student_tec_det&tid=T8",
                               "student_order_list&type=2",
                               "student_wallet",
                               "student_coupon&type=3",
                               "student_mycr",
                               "course_detail&cid=C1",
                               "find_teacher",
                               "student_se_me"};
        for (const char* link : links) {
            open(link);
            for (const char* button : {"确认约课", "确认课时", "取消约课"})
                if (auto view = findViewByText(button)) tap(view), settle();
            // The user closes a lesson card and goes back to the tabs.
            for (auto& w : windows())
                if (auto card = findViewOfClass<SysScheduleContentView>(w.window)) card->dissmiss();
            for (size_t tab : {0, 3}) tabStack(tab)->popToRootViewControllerAnimated(false);
            advance(3);  // cards and toasts go away
            settle();
        }
        EXPECT_GT(server.requests().size(), 20u);
        if (!reshape) return;
        // The same client, answered as the routes answer: its screens load again.
        server.clearFaults();
        server.clearRequests();
        open("course_no_evaluate");
        EXPECT_TRUE(std::dynamic_pointer_cast<MyScheduleViewController>(tabStack(0)->topViewController()));
        EXPECT_FALSE(server.requests("/order/studentCourse2").empty());
    }
};

TEST_F(ReplyShapeTest, AResultThatIsAnEmptyListIsAFailureTheScreensHandle) {
    walkTheTourWith([](const Json&) { return Json::array(); });
}
TEST_F(ReplyShapeTest, AResultThatIsAnEmptyObjectIsAFailureTheScreensHandle) {
    walkTheTourWith([](const Json&) { return Json::object(); });
}
TEST_F(ReplyShapeTest, AResultThatIsATextIsAFailureTheScreensHandle) {
    walkTheTourWith([](const Json&) { return Json("result"); });
}
TEST_F(ReplyShapeTest, AResultThatIsNullIsAFailureTheScreensHandle) {
    walkTheTourWith([](const Json&) { return Json(); });
}
TEST_F(ReplyShapeTest, FieldsOfAnotherTypeAreFailuresTheScreensHandle) { walkTheTourWith(mistyped); }

}  // namespace

namespace {

// After a run of the tour as the server answers it, nothing the client wrote in its home (the
// databases, the user defaults, the caches, downloaded pictures) can be read by another user.
TEST_F(ReplyShapeTest, AfterARunNoFileOfTheHomeIsReadableByOthers) {
    walkTheTourWith(nullptr);
    namespace fs = std::filesystem;
    const auto shared = fs::perms::group_all | fs::perms::others_all;
    std::vector<std::string> open;
    size_t files = 0;
    EXPECT_EQ(fs::status(home()).permissions() & shared, fs::perms::none);
    for (auto& entry : fs::recursive_directory_iterator(home())) {
        if (entry.is_symlink()) continue;
        files += entry.is_regular_file();
        if ((entry.status().permissions() & shared) != fs::perms::none) open.push_back(entry.path().string());
    }
    EXPECT_GT(files, 5u);
    EXPECT_TRUE(open.empty()) << ::testing::PrintToString(open);
}

}  // namespace
