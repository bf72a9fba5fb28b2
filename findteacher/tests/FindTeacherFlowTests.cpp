// The teacher-finding flow against the sandbox: the applicant screen's polling on the manual
// clock, the request form's submission as the sandbox receives it, the request list's first
// visit and reload, and the voice-note cache.
#include <filesystem>
#include <fstream>
#include <map>

#include "app/Base/UserDefaultTool.h"
#include "course/picker/ClassCategoryViewController.h"
#include "findteacher/ApplicantTeacherViewController.h"
#include "findteacher/FindTeacherListViewController.h"
#include "course/CourseScreens.h"
#include "findteacher/FindTeacherScreens.h"
#include "findteacher/LookingForTeacherViewController.h"
#include "findteacher/Model/FindTeacherBaseInfoModel.h"
#include "findteacher/Model/FindTeacherOrderListModel.h"
#include "findteacher/View/FindTeacherGuide.h"
#include "findteacher/Voice/VoiceNotePlayback.h"
#include "findteacher/tests/FindTeacherTestSupport.h"
#include "network/api/APIClient+Map.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/editing/UITextField.h"
#include "sandbox/api/account/WebRoutes.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/testing/RecordingScreenMaker.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/UIScreen.h"
#include "platform/foundation/storage/Settings.h"

namespace fs = std::filesystem;

namespace {

// Common ground for the tests below: a logged-in user, the registered screens, a navigation stack
// to push onto and a scripted poll route. Tests drive controllers directly and judge them by their
// public state and by the requests the sandbox server recorded.
class FindTeacherFlowTest : public FindTeacherTest {
protected:
    void SetUp() override {
        FindTeacherTest::SetUp();
        // Logs in before each test, so a tap on the submit button reaches its alert. The
        // logged-out test makes the same call again with no tokens and true as the third argument.
        UserDefaultTool::shareInstance()->fillInfoToken(std::string("token-1"), std::string("im-1"), false, Json::object());
        registerFindTeacherScreens();
        registerCourseScreens();  // the subject picker the form opens
    }
    // Builds a new stack over a bare root, so tests that loop over cases can call it each time and
    // start without the previous form.
    Ref<UINavigationController> showRoot() {
        root = make<UIViewController>();
        navigation = make<UINavigationController>(root);
        showWindow(navigation);
        return navigation;
    }
    // Answers the applicant polls in turn from `replies`; the last one repeats.
    void scriptPolls(std::vector<Json> replies) {
        // The route handler outlives this call, so the replies and the position are held in shared
        // pointers that it copies.
        auto script = std::make_shared<std::vector<Json>>(std::move(replies));
        auto next = std::make_shared<size_t>(0);
        server.route("POST", "/seek_teacher/teacherList", [script, next](const SandboxRequest&) {
            // With four replies, requests one to four get indexes 0 to 3 and a fifth gets 3 again.
            // The script must hold at least one reply, as size() - 1 would wrap around on an empty
            // one.
            const Json& r = (*script)[std::min(*next, script->size() - 1)];
            ++*next;
            // Each result is wrapped with code 1, the accepted form; the refused upload further
            // down answers with code 0.
            return SandboxReply::json(Json{{"code", 1}, {"result", r}, {"message", ""}}.dump());
        });
    }
    size_t polls() { return server.requests("/seek_teacher/teacherList").size(); }
    // Pushes the applicant screen and returns once its first poll has been answered and applied,
    // so that callers can check the list and the timer at once.
    Ref<ApplicantTeacherViewController> openApplicants() {
        showRoot();
        auto page = make<ApplicantTeacherViewController>();
        page->setOrderNumber(std::string("52011000"));
        navigation->pushViewController(page, false);
        layout();
        EXPECT_TRUE(waitForRequests("/seek_teacher/teacherList", 1));
        // A sent request is not yet a handled reply. Either a title or a teacher in the list shows
        // that the page has taken it in.
        runUntil([&] { return !page->title.empty() || !page->list.empty(); });
        return page;
    }
    Ref<UINavigationController> navigation;
};

// For {"A"} this gives one entry with number "A" and name "老师A".
Json teachers(std::initializer_list<const char*> numbers) {
    Json list = Json::array();
    for (const char* n : numbers) list.push_back({{"number", n}, {"name", std::string("老师") + n}});
    return list;
}
// Builds one poll result. Status 0 leaves the polling running and 1 ends it; the time is in
// milliseconds while the page keeps seconds, so 3000 shows up as an interval of 3.
Json poll(Json list, long status, long milliseconds) {
    return {{"teacher_list", std::move(list)}, {"status", status}, {"time", milliseconds}, {"seek_head", "正在为您推荐老师"}};
}
// Reduces the list to its numbers so that content and order are compared in one step; a teacher
// without a number becomes an empty string.
std::vector<std::string> numbersOf(const std::vector<Ref<FindTeacherBaseInfoModel>>& list) {
    std::vector<std::string> out;
    for (auto& t : list) out.push_back(t->number.value_or(""));
    return out;
}

// Four replies walk the page through its polling life: a first teacher, a merge at the same
// interval, a merge at a new interval, and the end.
TEST_F(FindTeacherFlowTest, PollingMergesInArrivalOrderKeepsOrRestartsTheIntervalAndStops) {
    // Traced through the merge: A, then A,B, then C,B adds just C at the end because B is already
    // held. The last reply is empty and leaves those three in place.
    scriptPolls({poll(teachers({"A"}), 0, 3000), poll(teachers({"A", "B"}), 0, 3000), poll(teachers({"C", "B"}), 0, 5000),
                 poll(teachers({}), 1, 0)});
    auto page = openApplicants();
    EXPECT_EQ(numbersOf(page->list), (std::vector<std::string>{"A"}));
    EXPECT_EQ(page->timeInterval, 3);
    // Kept to tell a timer that goes on running from one that was replaced.
    auto first = page->timer;

    advance(3);
    ASSERT_TRUE(waitForRequests("/seek_teacher/teacherList", 2));
    // Each poll names the teachers already held, joined by commas, here the single one from the
    // first reply.
    EXPECT_EQ(server.requests("/seek_teacher/teacherList")[1].field("teacher_numbers"), "A");
    runUntil([&] { return page->list.size() == 2; });
    EXPECT_EQ(numbersOf(page->list), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(page->timer, first);  // the same interval keeps the running timer

    advance(3);
    ASSERT_TRUE(waitForRequests("/seek_teacher/teacherList", 3));
    EXPECT_EQ(server.requests("/seek_teacher/teacherList")[2].field("teacher_numbers"), "A,B");
    // The third reply changes the interval from 3 to 5, so waiting for 5 shows that this reply has
    // been applied.
    runUntil([&] { return page->timeInterval == 5; });
    EXPECT_EQ(numbersOf(page->list), (std::vector<std::string>{"A", "B", "C"}));
    // The changed interval needs a new timer; keeping the old one would go on firing every 3
    // seconds.
    EXPECT_NE(page->timer, first);

    // At 3 seconds the old timer would have fired, so the count must stay at 3. The 2 seconds that
    // follow complete the new 5 and bring the fourth request.
    advance(3);
    runUntilIdle();
    EXPECT_EQ(polls(), 3u);  // restarted: the next request comes 5 s after the reply
    advance(2);
    ASSERT_TRUE(waitForRequests("/seek_teacher/teacherList", 4));
    runUntil([&] { return page->status == 1; });
    EXPECT_EQ(page->timeInterval, 0);
    EXPECT_FALSE(page->timer);
    // The tip counts the merged list, three teachers, and not the empty list of the final reply.
    EXPECT_EQ(page->tipLabel->text(), "共推荐3名老师");
    EXPECT_EQ(page->waitingDotLabel->text(), "推荐完成");
    // Four times the longest interval used here, enough for a timer left running to give itself
    // away.
    advance(20);
    runUntilIdle();
    EXPECT_EQ(polls(), 4u);
}

// Leaving the app drops the interval to 0 and coming back asks the server again, which then sets
// the interval anew.
TEST_F(FindTeacherFlowTest, PollingStopsInTheBackgroundAndResumesOnReturn) {
    scriptPolls({poll(teachers({"A"}), 0, 3000)});
    auto page = openApplicants();
    ASSERT_EQ(page->timeInterval, 3);
    enterBackground();
    EXPECT_EQ(page->timeInterval, 0);
    // Ten seconds would hold three ticks of the 3 second timer, yet the count stays at the one
    // request made on opening.
    advance(10);
    runUntilIdle();
    EXPECT_EQ(polls(), 1u);
    enterForeground();
    becomeActive();
    // The clock is not advanced after the return, so this request comes from the return itself and
    // not from a tick.
    ASSERT_TRUE(waitForRequests("/seek_teacher/teacherList", 2));
    runUntil([&] { return page->timeInterval == 3; });
    EXPECT_EQ(page->timeInterval, 3);

    // A server asking for a tenth of a second is held to the floor of one second.
    scriptPolls({poll(teachers({"A"}), 0, 100)});
    // Asking directly avoids waiting for the 3 second timer. The new script starts at its own
    // first reply, while the server's request count runs on, hence 3 below.
    page->requestServer();
    ASSERT_TRUE(waitForRequests("/seek_teacher/teacherList", 3));
    // 100 milliseconds would be 0.1 seconds; the page raises it to 1.
    runUntil([&] { return page->timeInterval == 1; });
    EXPECT_EQ(page->timeInterval, 1);
}

// One state of the request form and what its submission must and must not contain.
struct FormCase {
    const char* name;
    // The index is not the value that is sent: in these tests the positions 0, 1, 2 and 3 go out
    // as lesson_type 8, 4, 1 and 2. The case names speak of the sent value.
    size_t way;             // index into 老师上门, 学生上门, 协商地点, 在线授课
    // A bound of 0 is open and is left out: 400 and 0 send just the lower bound, 0 and 100 just
    // the upper one, 0 and 0 neither.
    int64_t low, up;        // price band
    std::string suggested;  // the suggested-address field
    // Switches the note to voice without giving it a clip.
    bool voice;
    std::map<std::string, std::string> sent;  // fields that must be sent, with their values
    // Kept apart from `sent` because leaving a field out differs from sending it empty: the text
    // cases send message_audio as "", the voice case without a clip must not send it at all.
    std::vector<std::string> absent;          // fields that must not be sent
};

// Each case fills a new form, confirms the alert and compares the recorded request with the table.
TEST_F(FindTeacherFlowTest, SubmissionSendsTheFieldsOfTheFormState) {
    for (const FormCase& c : {
             FormCase{"way 1, band 400+",
                      2,
                      400,
                      0,
                      "",
                      false,
                      {{"lesson_type", "1"},
                       {"location", ""},
                       {"pay_low_bound", "400"},
                       {"message_txt", "想提高成绩"},
                       {"message_audio", ""},
                       {"audition", "1"},
                       {"teacher_sex", "2"}},
                      {"pay_up_bound", "lng", "lat", "audio_length"}},
             FormCase{"way 4, band 0-100",
                      1,
                      0,
                      100,
                      "朝阳区望京",
                      false,
                      {{"lesson_type", "4"}, {"location", "朝阳区望京"}, {"pay_up_bound", "100"}},
                      {"pay_low_bound"}},
             FormCase{"way 2 drops the suggestion",
                      3,
                      0,
                      0,
                      "朝阳区望京",
                      false,
                      {{"lesson_type", "2"}, {"location", ""}},
                      {"pay_low_bound", "pay_up_bound"}},
             FormCase{"voice without a clip",
                      2,
                      200,
                      400,
                      "",
                      true,
                      {{"message_txt", ""}, {"pay_low_bound", "200"}, {"pay_up_bound", "400"}},
                      {"message_audio", "audio_length"}},
         }) {
        // Without this, waiting for one request would be met by the previous case's submission,
        // and front() would return that one.
        server.clearRequests();
        showRoot();
        auto form = make<LookingForTeacherViewController>();
        navigation->pushViewController(form, false);
        layout();
        // The rows have to be laid out before their controls exist; the next check and the note
        // field depend on it.
        form->tableView->layoutIfNeeded();
        ASSERT_EQ(form->wayButtons.size(), 4u) << c.name;
        auto subject = make<SubjectModel>();
        subject->subject_id = 100;
        subject->name = "数学";
        form->selectedCategory(subject);
        form->wayButtonTapped(form->wayButtons[c.way]);
        // Choosing a way can change the rows, so the table is laid out again before the fields are
        // filled.
        form->tableView->layoutIfNeeded();
        // The price band is set on the form directly, without going through its price row.
        form->pay_low_price = c.low;
        form->pay_up_price = c.up;
        // Not every way has a suggested-address row, so the field may be null.
        if (form->addressField) form->addressField->setText(c.suggested);
        form->noteField->setText("想提高成绩");
        // Done after the text was typed, so the case also shows that a note in voice mode sends
        // message_txt empty whatever the text field held.
        if (c.voice) form->switchNoteMode();
        // Stands for the tap on the submit button. It brings up the confirmation, and the order is
        // sent after the button at index 1 is pressed.
        form->findButton(nullptr);
        ASSERT_TRUE(form->shownAlert && form->shownAlert->isVisible()) << c.name;
        form->shownAlert->pressButtonAtIndex(1);  // "确定"
        ASSERT_TRUE(waitForRequests("/seek_teacher/newOrder", 1)) << c.name;
        auto sent = server.requests("/seek_teacher/newOrder").front();
        EXPECT_EQ(sent.field("subject_id"), "100") << c.name;
        for (const auto& [field, value] : c.sent) EXPECT_EQ(sent.field(field), value) << c.name << " " << field;
        for (const auto& field : c.absent) {
            bool found = false;
            // Goes through the field names, because a field sent with an empty value still counts
            // as sent.
            for (const auto& [name, value] : sent.fields) found |= name == field;
            EXPECT_FALSE(found) << c.name << " sent " << field;
        }
        // The accepted request opens its applicants in place of the form.
        runUntil([&] { return visibleControllerClassName() == "ApplicantTeacherViewController"; });
        EXPECT_EQ(visibleControllerClassName(), "ApplicantTeacherViewController") << c.name;
    }
}

// Located in another city than the chosen one: the alert's two buttons send the city each names.
TEST_F(FindTeacherFlowTest, TheOtherCityAlertSendsTheCityOfThePressedButton) {
    // Button 0 names the located city and must send 310; button 1 keeps the chosen city and must
    // send 110.
    struct Case {
        long button;
        const char* title;
        const char* city;
    } cases[] = {{0, "不，我找上海老师", "310"}, {1, "确定", "110"}};
    for (const auto& c : cases) {
        server.clearRequests();
        // The chosen city is Beijing, 110. It has to differ from the located one set below for the
        // alert to offer both.
        UserDefaultTool::shareInstance()->setCity(CityModel::initWithCity_id(110, "", "北京"));
        showRoot();
        auto form = make<LookingForTeacherViewController>();
        navigation->pushViewController(form, false);
        layout();
        form->tableView->layoutIfNeeded();
        auto subject = make<SubjectModel>();
        subject->subject_id = 100;
        subject->name = "数学";
        form->selectedCategory(subject);
        // Position 1 needs no address, so the form passes its checks without a trip to the map.
        form->wayButtonTapped(form->wayButtons[1]);
        form->cityResult = CityModel::initWithCity_id(310, "", "上海");
        form->findButton(nullptr);
        ASSERT_TRUE(form->shownAlert && form->shownAlert->isVisible()) << c.title;
        // Stops the test here if the button is missing, as the next check dereferences it.
        ASSERT_TRUE(form->shownAlert->buttonAtIndex(c.button));
        // Checking the title first ties the index to its meaning, so swapped buttons would fail
        // here and not just in the city sent.
        EXPECT_EQ(form->shownAlert->buttonAtIndex(c.button)->titleForState(UIControlStateNormal),
                  std::optional<std::string>(c.title));
        form->shownAlert->pressButtonAtIndex(c.button);
        ASSERT_TRUE(waitForRequests("/seek_teacher/newOrder", 1)) << c.title;
        EXPECT_EQ(server.requests("/seek_teacher/newOrder").front().field("a_city_id"), c.city) << c.title;
    }
}

// Part one walks through the form's checks, which name one missing item at a time: subject, way,
// then address. Part two sends a voice clip, once refused and once accepted.
TEST_F(FindTeacherFlowTest, ChecksComeFirstAndAVoiceClipIsUploadedBeforeTheOneSubmit) {
    showRoot();
    auto form = make<LookingForTeacherViewController>();
    navigation->pushViewController(form, false);
    layout();
    form->tableView->layoutIfNeeded();
    EXPECT_EQ(form->checkInfo(), std::optional<std::string>("请选择科目"));
    // "全部" stands for the whole category and is no subject to ask a teacher for, so its id 7 must
    // not reach the form and subjece_id stays 0.
    auto all = make<SubjectModel>();
    all->subject_id = 7;
    all->name = "全部";
    form->selectedCategory(all);
    EXPECT_EQ(form->subjece_id, 0);
    auto subject = make<SubjectModel>();
    subject->subject_id = 101;
    subject->name = "英语";
    form->selectedCategory(subject);
    EXPECT_EQ(form->checkInfo(), std::optional<std::string>("请选择上课方式"));
    form->wayButtonTapped(form->wayButtons[0]);
    EXPECT_EQ(form->checkInfo(), std::optional<std::string>("请输入上课地址"));
    // Position 0 adds the address entry as the third of this section; position 1 goes without it
    // and has two.
    EXPECT_EQ(form->dataArray[1].size(), 3u);
    form->wayButtonTapped(form->wayButtons[1]);
    EXPECT_EQ(form->dataArray[1].size(), 2u);
    // An empty optional means that nothing is missing.
    EXPECT_FALSE(form->checkInfo());

    std::string clip = NSTemporaryDirectory() + "/note.mp3";
    // Overwriting is allowed because a copy left in the temporary folder by an earlier run would
    // make copy_file fail.
    fs::copy_file(WebRoutes::mediaDirectory() + "/teacher-intro.mp3", clip, fs::copy_options::overwrite_existing);
    form->switchNoteMode();
    // Path and length are set by hand in place of a recording.
    form->audioUrl = clip;
    form->audio_length = 3;

    // Refused upload: no request goes out.
    server.route("POST", "/storage/uploadAudio",
                 [](const SandboxRequest&) { return SandboxReply::json(R"({"code":0,"result":{},"message":"上传失败"})"); });
    form->findButton(nullptr);
    form->shownAlert->pressButtonAtIndex(1);
    ASSERT_TRUE(waitForRequests("/storage/uploadAudio", 1));
    // Gives a submit wrongly sent after the refusal time to show up before the log is checked for
    // being empty.
    runUntilIdle();
    EXPECT_TRUE(server.requests("/seek_teacher/newOrder").empty());

    server.route("POST", "/storage/uploadAudio", [](const SandboxRequest&) {
        return SandboxReply::json(R"({"code":1,"result":{"id":7701,"url":"http://audio.example/n1.mp3"},"message":""})");
    });
    // The clip is not set again, so this second try also shows that the form kept it after the
    // refusal.
    form->findButton(nullptr);
    form->shownAlert->pressButtonAtIndex(1);
    ASSERT_TRUE(waitForRequests("/seek_teacher/newOrder", 1));
    // Lets any second submit arrive before the count is taken, since waiting for one request would
    // not notice two.
    runUntilIdle();
    auto sent = server.requests("/seek_teacher/newOrder");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("message_audio"), "7701") << "the clip's id";
    EXPECT_EQ(sent[0].field("audio_length"), "3");
    EXPECT_EQ(sent[0].field("message_txt"), "");
}

// A submit tap without a login opens the login screen and goes on by itself when that is closed.
TEST_F(FindTeacherFlowTest, ALoggedOutTapResumesAfterTheLogin) {
    UserDefaultTool::shareInstance()->fillInfoToken(std::nullopt, std::nullopt, true, Json::object());
    Ref<BaseViewController> login;
    // Puts a bare controller in place of the real login screen and keeps hold of it, so the test
    // can run its dismissBlock later.
    kNewLoginViewController.registerMaker([&login](ScreenArgs::LoginFields) -> Ref<UIViewController> {
        login = make<BaseViewController>();
        return login;
    });
    NSUserDefaults::standardUserDefaults()->setInteger(1, kFindTeacherGuideViewKey);  // past the first-visit guide
    showRoot();
    auto form = make<LookingForTeacherViewController>();
    navigation->pushViewController(form, false);
    layout();
    form->tableView->layoutIfNeeded();
    auto subject = make<SubjectModel>();
    subject->subject_id = 100;
    subject->name = "数学";
    form->selectedCategory(subject);
    // The form is complete at this point, so the missing login is what holds the tap back.
    form->wayButtonTapped(form->wayButtons[3]);
    form->findButton(nullptr);
    ASSERT_TRUE(login);
    EXPECT_FALSE(form->shownAlert);
    // The tokens must be in place before dismissBlock runs, because the block takes up the tap
    // again and would otherwise meet a user who is still logged out.
    UserDefaultTool::shareInstance()->fillInfoToken(std::string("token-2"), std::string("im-2"), false, Json::object());
    login->dismissBlock();
    // findButton was called once, before the login, so this alert comes from the resumed tap.
    EXPECT_TRUE(form->shownAlert && form->shownAlert->isVisible());
}

// Follows the list screen from no requests, where it shows the form and asks before leaving, to
// one request, where it shows the list and leaves at once.
TEST_F(FindTeacherFlowTest, AnEmptyListShowsTheFormAsksBeforeLeavingAndReloadsOnReturn) {
    showRoot();
    auto list = make<FindTeacherListViewController>();
    navigation->pushViewController(list, false);
    layout();
    ASSERT_TRUE(waitForRequests("/seek_teacher/orderList", 1));
    // The form controller appears after the empty reply has been handled, so the request alone is
    // not enough to wait for.
    runUntil([&] { return list->lookingVC != nullptr; });
    ASSERT_TRUE(list->lookingVC);
    // The form is shown inside the list screen's own view and is not pushed onto the stack.
    EXPECT_EQ(list->lookingVC->view()->superview(), list->view());
    // Were the guide left open, the check after backAction could be met by it instead of by the
    // question about leaving.
    if (list->shownAlert) list->shownAlert->dismissWithClickedButtonIndex(-1, false);  // the first-visit guide

    list->backAction(nullptr);
    ASSERT_TRUE(list->shownAlert && list->shownAlert->isVisible());
    list->shownAlert->pressButtonAtIndex(0);  // "取消"
    // Cancelling keeps the list on top.
    EXPECT_EQ(navigation->topViewController(), list);

    // A request posted meanwhile shows on return: every appearance reloads page 1.
    bool posted = false;
    // Posts straight through the API, past the form, so the list screen learns of the order from
    // the server alone.
    APIClient::networkFindTeacherOrderWithSubject_id(
        100, 2, 2, Json(), Json(""), 0, 0, Json("想学奥数"), Json(""), 0, 0, 0, true,
        [&](const Ref<Response>&, const Json&, const Ref<VXCNRequestParams>&) { posted = true; }, nullptr);
    // The order must be accepted before the screen returns, or the reload could still find an
    // empty list.
    ASSERT_TRUE(runUntil([&] { return posted; }));
    // Covering the screen and uncovering it makes it appear again, which sets off the second
    // orderList request.
    navigation->pushViewController(make<UIViewController>(), false);
    navigation->popViewControllerAnimated(false);
    layout();
    ASSERT_TRUE(waitForRequests("/seek_teacher/orderList", 2));
    ASSERT_TRUE(runUntil([&] { return list->list.size() == 1; }));
    EXPECT_EQ(list->list.front()->message_txt, std::optional<std::string>("想学奥数"));
    // With an order to show, the table has the list's own header.
    EXPECT_EQ(list->tableView->tableHeaderView(), list->headView);
    // The same call that asked a question on the empty list now leaves without one.
    list->backAction(nullptr);
    EXPECT_NE(navigation->topViewController(), list);
}

// Covers the cache names first, then one URL served broken, served whole and finally read from
// disk.
TEST_F(FindTeacherFlowTest, VoiceNotesAreCachedByTheirWholeAddressAndABrokenFileIsFetchedAgain) {
    // Both addresses end in the same clip.mp3 and differ in their host, so a name made from the
    // last component alone would mix them up.
    auto a = VoiceNotePlayback::localPath("http://cdn-a.example/notes/clip.mp3");
    auto b = VoiceNotePlayback::localPath("http://cdn-b.example/notes/clip.mp3");
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    EXPECT_FALSE(VoiceNotePlayback::localPath(""));

    std::ifstream in(WebRoutes::mediaDirectory() + "/teacher-intro.mp3", std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    std::string mp3((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Makes sure the 64 byte cut below really shortens the clip.
    ASSERT_GT(mp3.size(), 1000u);
    // Counts the answers given. The route holds its own copy of the pointer, so the test sees the
    // same number.
    auto served = std::make_shared<int>(0);
    server.route("GET", "/notes/clip.mp3", [served, mp3](const SandboxRequest&) {
        SandboxReply reply;
        reply.contentType = "audio/mpeg";
        // The first answer is cut short: what lands is no playable clip.
        reply.body = (*served)++ == 0 ? mp3.substr(0, 64) : mp3;
        return reply;
    });
    std::string url = server.baseURL() + "/notes/clip.mp3";
    auto playback = make<VoiceNotePlayback>();
    playback->startPlayAudio(url);
    // The success handler clears the download flag and calls playFile in one go, so the outcome
    // can be checked as soon as the flag is seen down.
    ASSERT_TRUE(runUntil([&] { return !playback->isDownloading(); }));
    EXPECT_FALSE(playback->isPlaying());
    // The 64 bytes were renamed into place as a finished download, then deleted because no player
    // could be made from them.
    EXPECT_FALSE(fs::exists(*VoiceNotePlayback::localPath(url)));

    playback->startPlayAudio(url);
    ASSERT_TRUE(runUntil([&] { return !playback->isDownloading(); }));
    // The deleted file forced a second request, which got the whole clip.
    EXPECT_EQ(*served, 2);
    EXPECT_TRUE(playback->isPlaying());
    // Stopping here makes sure the later isPlaying check speaks of the third play and not of this
    // one.
    playback->stopPlayAudio();
    // Cached now: a third play asks nothing.
    playback->startPlayAudio(url);
    // No waiting is needed: a cached file is played within startPlayAudio itself.
    EXPECT_EQ(*served, 2);
    EXPECT_TRUE(playback->isPlaying());
    playback->stopPlayAudio();
}

// A note still downloading when the user stops it, taps another note or the row is reused
// never plays over what plays now.
TEST_F(FindTeacherFlowTest, ANoteStoppedOrReplacedWhileDownloadingDoesNotPlayWhenItLands) {
    std::ifstream in(WebRoutes::mediaDirectory() + "/teacher-intro.mp3", std::ios::binary);
    const std::string mp3((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(mp3.size(), 1000u);
    // Each path serves the same whole clip, so the files differ just by name and timing decides
    // the outcome.
    for (const char* path : {"/notes/a.mp3", "/notes/b.mp3", "/notes/c.mp3"})
        server.route("GET", path, [mp3](const SandboxRequest&) {
            SandboxReply reply;
            reply.contentType = "audio/mpeg";
            reply.body = mp3;
            return reply;
        });
    const std::string a = server.baseURL() + "/notes/a.mp3", b = server.baseURL() + "/notes/b.mp3",
                      c = server.baseURL() + "/notes/c.mp3";
    // B is in the cache already.
    auto noteB = make<VoiceNotePlayback>();
    // Plays B once to get it into the cache, then stops it, so that its next tap starts without a
    // download.
    noteB->startPlayAudio(b);
    ASSERT_TRUE(runUntil([&] { return !noteB->isDownloading(); }));
    noteB->stopPlayAudio();

    SandboxFault slow;
    // Holds back the body of A's reply until the faults are cleared, which keeps that download
    // under way for as long as the test needs.
    slow.holdBody = true;
    server.setFault("GET", "/notes/a.mp3", slow);
    // Note A is tapped, then the cached note B: the screen stops A first.
    auto noteA = make<VoiceNotePlayback>();
    noteA->startPlayAudio(a);
    ASSERT_TRUE(noteA->isDownloading());
    // Withdraws the wish to play but lets the download go on.
    noteA->stopPlayAudio();
    noteB->startPlayAudio(b);
    EXPECT_TRUE(noteB->isPlaying());
    // A reused row: its old note is still coming when it is asked for its new one.
    auto row = make<VoiceNotePlayback>();
    row->startPlayAudio(a);
    // A different URL during a download cancels the first and starts the second, whereas the same
    // URL would just have renewed the wish to play.
    row->startPlayAudio(c);
    // A's body is still held, so it is C that ends this wait.
    ASSERT_TRUE(runUntil([&] { return !row->isDownloading(); }));
    EXPECT_TRUE(row->isPlaying());
    row->stopPlayAudio();

    // Releases A while B is playing, the moment at which a late note could talk over it.
    server.clearFaults();
    ASSERT_TRUE(runUntil([&] { return !noteA->isDownloading(); }));
    EXPECT_FALSE(noteA->isPlaying());
    EXPECT_TRUE(noteB->isPlaying());
    // The row was stopped after C, and the download of A that it dropped must not start it again.
    EXPECT_FALSE(row->isPlaying());
    EXPECT_TRUE(fs::exists(*VoiceNotePlayback::localPath(a))) << "the stopped note is kept for the next tap";
    // Plays at once from the file that landed after the stop.
    noteA->startPlayAudio(a);
    EXPECT_TRUE(noteA->isPlaying());
    noteA->stopPlayAudio();
    noteB->stopPlayAudio();
}

// Follows the address from the row to the picker, back into the row, into the picker again and at
// last into the order.
TEST_F(FindTeacherFlowTest, TheAddressRowOpensTheMapPickerAndItsAnswerIsPosted) {
    // Replaces the map screen and records each opening: first the address, then the point, then
    // the callback that takes the answer.
    RecordingScreenMaker picker(kSelectLocationCoordinateViewController);
    showRoot();
    auto form = make<LookingForTeacherViewController>();
    navigation->pushViewController(form, false);
    layout();
    form->tableView->layoutIfNeeded();
    // Row 2 of section 1, the same place as dataArray[1][2] below.
    const auto addressRow = NSIndexPath::indexPathForRow(2, 1);

    // The suggested-address row of "学生上门" opens nothing.
    form->wayButtonTapped(form->wayButtons[1]);
    form->tableView_didSelectRowAtIndexPath(form->tableView, addressRow);
    EXPECT_TRUE(picker.calls().empty());

    // Before a choice the picker starts from nothing; an answer that is no dictionary changes nothing.
    form->wayButtonTapped(form->wayButtons[0]);
    form->tableView_didSelectRowAtIndexPath(form->tableView, addressRow);
    ASSERT_EQ(picker.calls().size(), 1u);
    EXPECT_EQ(std::get<0>(picker.calls()[0]), std::nullopt);
    EXPECT_EQ(std::get<1>(picker.calls()[0]), Json::object());
    EXPECT_EQ(navigation->topViewController(), picker.made().back());
    // Calls the picker's callback with a null value; the row keeps its prompt and no location is
    // set.
    std::get<2>(picker.calls()[0])(Json());
    EXPECT_EQ(jsonText(form->dataArray[1][2], "subText"), "请选择位置");
    EXPECT_FALSE(form->location);

    const std::string place = "北京市海淀区中关村大街27号";
    // The answer fills the row's text and darkens it, and the point is kept on the form for the
    // order.
    std::get<2>(picker.calls()[0])(Json{{"location_addr", place}, {"lng", 116.316}, {"lat", 39.983}});
    EXPECT_EQ(form->dataArray[1][2],
              (Json{{"name", "上课地址"}, {"imgName", ""}, {"subText", place}, {"smallImage", ""}, {"infoColor", "dark"}}));
    EXPECT_DOUBLE_EQ(form->lng, 116.316);

    // Opened again, it starts from the chosen address and its point.
    navigation->popViewControllerAnimated(false);
    form->tableView_didSelectRowAtIndexPath(form->tableView, addressRow);
    ASSERT_EQ(picker.calls().size(), 2u);
    EXPECT_EQ(std::get<0>(picker.calls()[1]), std::optional<std::string>(place));
    // The point goes back as text with six decimals, so 39.983 becomes "39.983000".
    EXPECT_EQ(std::get<1>(picker.calls()[1]), (Json{{"lat", "39.983000"}, {"lng", "116.316000"}}));
    navigation->popViewControllerAnimated(false);

    auto subject = make<SubjectModel>();
    subject->subject_id = 100;
    subject->name = "数学";
    form->selectedCategory(subject);
    form->findButton(nullptr);
    ASSERT_TRUE(form->shownAlert && form->shownAlert->isVisible());
    form->shownAlert->pressButtonAtIndex(1);  // "确定"
    ASSERT_TRUE(waitForRequests("/seek_teacher/newOrder", 1));
    auto sent = server.requests("/seek_teacher/newOrder").front();
    // Position 0 is sent as lesson type 8, and it carries the address along with its point.
    EXPECT_EQ(sent.field("lesson_type"), "8");
    EXPECT_EQ(sent.field("location"), place);
    // Compared as numbers, so the check does not depend on how many decimals the request writes.
    EXPECT_DOUBLE_EQ(std::stod(sent.field("lng")), 116.316);
    EXPECT_DOUBLE_EQ(std::stod(sent.field("lat")), 39.983);
}

// Runs the same steps on a short and a taller screen, as whether the note field ends up behind the
// keyboard depends on the height.
TEST_F(FindTeacherFlowTest, OnASmallScreenTheKeyboardLiftsTheFormClearOfTheNoteField) {
    for (const char* screen : {"320x480@2", "375x667@2"}) {
        Settings::shared()->set("device.screen", screen);
        // The setting alone is not enough; the screen takes the new size when its profile is
        // reloaded.
        UIScreen::mainScreen()->reloadProfile();
        showRoot();
        auto form = make<LookingForTeacherViewController>();
        navigation->pushViewController(form, false);
        layout();
        form->tableView->layoutIfNeeded();
        ASSERT_TRUE(form->noteField) << screen;
        // Converted to window coordinates, so it can be compared with the keyboard's frame; the
        // field's own frame is relative to its row.
        const CGRect before = form->noteField->convertRect(form->noteField->bounds(), nullptr);
        form->noteField->becomeFirstResponder();
        // Gives the keyboard and the form a second on the manual clock to finish moving.
        advance(1);
        const CGFloat keyboardTop = UIKeyboard::shared()->frame().origin.y;
        const CGRect field = form->noteField->convertRect(form->noteField->bounds(), nullptr);
        // If the field's lower edge was below the keyboard's top, it must now end exactly the
        // clearance above it. A field that was already clear must leave the table where it was,
        // under the navigation bar.
        if (CGRectGetMaxY(before) > keyboardTop)
            EXPECT_DOUBLE_EQ(CGRectGetMaxY(field), keyboardTop - LookingForTeacherViewController::kKeyboardClearance) << screen;
        else EXPECT_DOUBLE_EQ(form->tableView->frame().origin.y, BaseViewController::kNavBarHeight) << screen;
        form->noteField->resignFirstResponder();
        advance(1);
        // Closing the keyboard brings the table back on both screens, lifted or not.
        EXPECT_DOUBLE_EQ(form->tableView->frame().origin.y, BaseViewController::kNavBarHeight) << screen;
    }
}

// The note holds 40 characters and the suggested address 20. The cut follows a change, waits
// during composition and is made once more on Return.
TEST_F(FindTeacherFlowTest, TheFieldsAreCutToTheirLimitsOnceNoCompositionIsOpenAndAgainOnReturn) {
    showRoot();
    auto form = make<LookingForTeacherViewController>();
    navigation->pushViewController(form, false);
    layout();
    form->wayButtonTapped(form->wayButtons[1]);  // 学生上门: the suggested-address row
    form->tableView->layoutIfNeeded();
    ASSERT_TRUE(form->addressField && form->noteField);
    // One more than the note's limit, so the cut is exercised with the smallest excess.
    const std::string fortyOne(41, 'a');
    auto utf16 = [](const Ref<UITextField>& f) { return static_cast<long>(f->textLength()); };

    form->noteField->becomeFirstResponder();
    form->noteField->paste(fortyOne);
    EXPECT_EQ(utf16(form->noteField), 40);
    form->addressField->becomeFirstResponder();
    form->addressField->paste(fortyOne);
    EXPECT_EQ(utf16(form->addressField), 20);

    // While a simplified-Chinese keyboard composes, the cut waits for the committed text.
    UITextInputMode::setCurrentPrimaryLanguage("zh-Hans");
    form->noteField->setText("");
    form->noteField->becomeFirstResponder();
    form->noteField->insertText(std::string(38, 'b'));
    form->noteField->setMarkedText("nihao");
    // 38 letters plus the 5 still being composed make 43, and none are cut yet because that would
    // break the composition.
    EXPECT_EQ(utf16(form->noteField), 43);
    // The three committed characters replace the five marked ones, giving 41, and the cut brings
    // that to 40.
    form->noteField->commitMarkedText("你好吗");
    EXPECT_EQ(utf16(form->noteField), 40);

    // Return cuts both fields (also text set without a change notice) and closes the keyboard.
    UITextInputMode::setCurrentPrimaryLanguage("en-US");
    // Both fields are set over their limits without a cut taking place, which leaves the work to
    // Return.
    form->addressField->setText(fortyOne);
    form->noteField->setText(fortyOne);
    form->noteField->becomeFirstResponder();
    advance(1);
    ASSERT_TRUE(UIKeyboard::shared()->isVisible());
    // Pressed in the note field, yet the address field must be cut as well.
    form->noteField->userPressReturn();
    advance(1);
    EXPECT_EQ(utf16(form->addressField), 20);
    EXPECT_EQ(utf16(form->noteField), 40);
    EXPECT_FALSE(UIKeyboard::shared()->isVisible());
}

// Opens the subject picker from the form, checks how it was set up and returns a choice through
// it.
TEST_F(FindTeacherFlowTest, TheSubjectRowOpensTheFindTeacherSubjectPickerWhoseChoiceFillsTheRow) {
    showRoot();
    auto form = make<LookingForTeacherViewController>();
    navigation->pushViewController(form, false);
    layout();
    const auto subjectRow = NSIndexPath::indexPathForRow(0, 0);
    // The first pass opens the picker with nothing chosen, and the second with the 100 that the
    // first pass left on the form.
    for (int64_t chosenBefore : {int64_t(0), int64_t(100)}) {
        form->tableView_didSelectRowAtIndexPath(form->tableView, subjectRow);
        // The cast gives null if the top screen is of another type, which the next check turns
        // into a clear failure.
        auto picker = std::dynamic_pointer_cast<ClassCategoryViewController>(navigation->topViewController());
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->type, 2);
        EXPECT_TRUE(picker->isOnlySelectThirdCategory);
        EXPECT_EQ(picker->subject_id, chosenBefore);
        // The picker reports to its delegate, so the form must be the one set here for the choice
        // to reach its row.
        EXPECT_EQ(picker->delegate.lock().get(), form.get());
        auto subject = make<SubjectModel>();
        subject->subject_id = 100;
        subject->name = "数学";
        picker->classCategorySelected(subject);
        // The choice closes the picker by itself; the test does not pop it.
        runUntil([&] { return navigation->topViewController() == form; });
        EXPECT_EQ(navigation->topViewController(), form);
        EXPECT_EQ(jsonText(form->dataArray[0][0], "subText"), "数学");
        EXPECT_EQ(jsonText(form->dataArray[0][0], "infoColor"), "dark");
        EXPECT_EQ(form->subjece_id, 100);
    }
}

}  // namespace
