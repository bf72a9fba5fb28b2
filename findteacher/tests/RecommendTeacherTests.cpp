// The recommend-a-teacher page and pop-up against the sandbox: what each form sends, when it
// may send, the lesson-way list, the keyboard, the service call and the answers.
#include "findteacher/FindTeacherScreens.h"
#include "findteacher/Recommend/RecommandPopView.h"
#include "findteacher/Recommend/RecommendTeacherViewController.h"
#include "findteacher/tests/FindTeacherTestSupport.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/webkit/UIWebView.h"
#include "platform/foundation/coding/Json.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/popups/SuccessAndErrorPopView.h"
#include "ui/widgets/controls/DropDown.h"

namespace recommend_teacher_tests {

// Drives the two forms that send a recommendation request, the full page and the pop-up, and
// compares what reaches the sandbox server with what was entered. The page tests open the screen
// through its registered key, fill fields as typing would, tap the button and wait for the request
// before reading it. The pop-up's fixture builds on the page's, so both use the same helpers for
// choosing a lesson way and reading toasts. Answers arrive later than the request, so tests poll
// for them with runUntil.
constexpr const char* kPath = "/teacher/recommend";
constexpr double kSettled = 3;  // any spring or fade has come to rest

class RecommendTeacherTest : public FindTeacherTest {
protected:
    // The screens are registered after the base fixture is up and before openPage asks the key for
    // a page.
    void SetUp() override {
        FindTeacherTest::SetUp();
        registerFindTeacherScreens();
    }
    Ref<RecommendTeacherView> openPage() {
        // Failures here are EXPECT plus a null return, because a fatal assertion can't be used in
        // a function that returns a value. Callers assert on the result before using it.
        auto page = cast<RecommendTeacherViewController>(kRecommendTeacherViewController.make());
        EXPECT_TRUE(page);
        if (!page) return nullptr;
        navigation = make<UINavigationController>(page);
        showWindow(navigation);
        layout();
        return page->recommendView;
    }
    static void type(const Ref<UITextField>& field, const std::string& text) {
        // Text goes in through the focused field, not through setText, so the form's reactions to
        // editing run. insertText adds to what is there, which lets a test type a number in two
        // parts.
        field->becomeFirstResponder();
        field->insertText(text);
    }
    // Chooses a row of the open lesson-way list as a tap on it does.
    void choose(const Ref<DropDown>& list, long row) {
        // A failed assertion leaves just this helper, and the calling test goes on with its next
        // line.
        ASSERT_TRUE(list);
        list->tableView_didSelectRowAtIndexPath(list->table(), NSIndexPath::indexPathForRow(row, 0));
        advance(kSettled);
    }
    // The texts of the HUD toasts shown on the view.
    static std::vector<std::string> toasts(const Ref<UIView>& view) {
        std::vector<std::string> out;
        if (!view) return out;
        // Looks at direct subviews alone, so the caller must pass the very view that carries the
        // toast: the form for the page, the key window for the pop-up. A HUD that is no longer
        // shown is skipped.
        for (auto& sub : view->subviews())
            if (auto hud = std::dynamic_pointer_cast<HUDView>(sub); hud && hud->isShown()) out.push_back(hud->detailsLabelText);
        return out;
    }
    Ref<UINavigationController> navigation;
};

TEST_F(RecommendTeacherTest, ThePageSendsOnlyACompleteFormWithTheLessonWaysCode) {
    struct Case {
        long row;  // -1: the lesson way untouched
        const char* code;
    };
    // Codes do not follow the row order: row 1 sends 4, row 2 sends 1 and row 3 sends 2. With the
    // list untouched, the preset text sends 8.
    for (const Case& c : {Case{-1, "8"}, Case{2, "1"}, Case{3, "2"}, Case{1, "4"}}) {
        SCOPED_TRACE(c.code);
        // Drops the previous case's request, so that front() below is the one sent by this case.
        server.clearRequests();
        auto form = openPage();
        ASSERT_TRUE(form);
        EXPECT_EQ(form->lessonWayField->text(), "老师上门");
        type(form->subjectField, "钢琴");
        type(form->nameField, "李同学");
        EXPECT_FALSE(form->recommendBtn->isEnabled()) << "no number yet";
        type(form->phoneField, "1");
        // One digit is enough to enable the button: it depends on the fields having text, not on
        // the number being complete. The rest is typed next and gives 13800138000.
        EXPECT_TRUE(form->recommendBtn->isEnabled());
        form->phoneField->insertText("3800138000");
        if (c.row >= 0) {
            // Starting to edit the field, as a tap into it does.
            form->lessonWayField->becomeFirstResponder();
            EXPECT_FALSE(UIKeyboard::shared()->isVisible()) << "the lesson way is chosen from the list, never typed";
            choose(form->dropDown, c.row);
            // Choosing a row also releases the list, so the form holds no drop-down until the
            // field is edited again.
            EXPECT_FALSE(form->dropDown);
        }
        tap(form->recommendBtn);
        ASSERT_TRUE(waitForRequests(kPath));
        auto sent = server.requests(kPath).front();
        EXPECT_EQ(sent.field("lesson_way"), c.code);
        EXPECT_EQ(sent.field("course_name"), "钢琴");
        EXPECT_EQ(sent.field("user_name"), "李同学");
        EXPECT_EQ(sent.field("mobile"), "13800138000");
        // The form keeps a weak reference to the pop-up, so it has to be locked, and it stays
        // empty until the reply has been handled.
        ASSERT_TRUE(runUntil([&] { return form->resultPopView.lock() != nullptr; }));
        auto pop = form->resultPopView.lock();
        EXPECT_EQ(pop->messageLabel()->text(), "提交成功，课程顾问会尽快联系您");
        EXPECT_EQ(form->subjectField->text(), "钢琴") << "the form keeps its content";
        // The pop-up is answered and given time to settle before the next case opens a fresh page.
        pop->firstBtnAction(pop->firstBtn());
        advance(kSettled);
    }
}

TEST_F(RecommendTeacherTest, TheLessonWayListOpensAndClosesFromItsButton) {
    auto form = openPage();
    ASSERT_TRUE(form);
    auto arrow = std::dynamic_pointer_cast<UIButton>(form->lessonWayField->rightView);
    ASSERT_TRUE(arrow);
    tap(arrow);
    ASSERT_TRUE(form->dropDown);
    EXPECT_TRUE(form->dropDown->isopen);
    // The row numbers passed to choose count in this order from 0, so row 1 is the second text.
    EXPECT_EQ(form->dropDown->list(), (std::vector<std::string>{"老师上门", "学生上门", "协商地点", "在线授课"}));
    // The list's clear layer lies over the button: the second tap closes the list either way.
    tap(arrow);
    advance(kSettled);
    EXPECT_FALSE(form->dropDown);
    // Closing the list without a choice leaves the field's text as it was.
    EXPECT_EQ(form->lessonWayField->text(), "老师上门");
}

TEST_F(RecommendTeacherTest, OnASmallScreenTheEditedFieldStaysSeventyPointsAboveTheKeyboard) {
    // The smaller screen has to be set and the profile reloaded before the page is opened, since
    // the page is laid out against the screen's bounds.
    Settings::shared()->set("device.screen", "320x480@2");
    UIScreen::mainScreen()->reloadProfile();
    auto form = openPage();
    ASSERT_TRUE(form);
    form->phoneField->becomeFirstResponder();
    advance(1);
    const CGFloat keyboardTop = UIKeyboard::shared()->frame().origin.y;
    // A null target converts to window coordinates, so the field's bottom edge includes any shift
    // of the form and can be compared with the keyboard's top.
    const CGRect field = form->phoneField->convertRect(form->phoneField->bounds(), nullptr);
    EXPECT_DOUBLE_EQ(CGRectGetMaxY(field), keyboardTop - RecommendTeacherView::kKeyboardMargin);
    form->phoneField->resignFirstResponder();
    advance(1);
    // The shift is a transform on formView, and ending the edit must return it exactly to
    // identity, or the form would stay displaced.
    EXPECT_TRUE(CGAffineTransformIsIdentity(form->formView->transform()));
}

TEST_F(RecommendTeacherTest, ThePhoneButtonDialsTheServiceNumberWithoutBlanks) {
    auto form = openPage();
    ASSERT_TRUE(form);
    tap(form->phoneBtn);
    ASSERT_TRUE(form->callView);
    // Dialling works by loading a tel: address into a web view that stays hidden; the user sees no
    // page.
    EXPECT_TRUE(form->callView->isHidden());
    ASSERT_TRUE(form->callView->request());
    EXPECT_EQ(form->callView->request()->URL->absoluteString(), "tel:400-000-0000");
}

TEST_F(RecommendTeacherTest, ATransportFailureShowsNetworkGoneAndKeepsTheForm) {
    SandboxFault down;
    down.status = 500;
    // The fault is in place before the form sends, so the request meets status 500 in place of the
    // route's answer.
    server.setFault("POST", kPath, down);
    auto form = openPage();
    ASSERT_TRUE(form);
    type(form->subjectField, "英语");
    type(form->nameField, "王");
    type(form->phoneField, "13800138000");
    tap(form->recommendBtn);
    ASSERT_TRUE(runUntil([&] {
        auto shown = toasts(form);
        return std::find(shown.begin(), shown.end(), RecommendTeacherView::kNetworkError) != shown.end();
    }));
    EXPECT_EQ(form->nameField->text(), "王");
    // The button has to be usable again after the failure, so the user can retry with the text
    // still in the fields.
    EXPECT_TRUE(form->recommendBtn->isEnabled());
}

class RecommandPopTest : public RecommendTeacherTest {
protected:
    Ref<RecommandPopView> showPop() {
        root = make<UIViewController>();
        // show() is given no host view, so a window is put up before the pop-up is asked to
        // appear.
        showWindow(root);
        auto pop = make<RecommandPopView>();
        pop->show();
        advance(kSettled);
        return pop;
    }
};

TEST_F(RecommandPopTest, ChecksRunInOrderAndTheFirstFailureIsTheOnlyMessage) {
    struct Case {
        const char *course, *way, *name, *contact, *message;
    };
    // Each row fills one more field than the row above until the last, where the number is present
    // but too short. The first row leaves everything empty and still expects just the course
    // message.
    const Case cases[] = {
        {"", "", "", "", "课程不能为空"},
        {"数学", "", "", "", "上课方式不能为空"},
        {"数学", "老师上门", "", "", "用户名不能为空"},
        {"数学", "老师上门", "小明", "", "手机号不能为空"},
        {"数学", "老师上门", "小明", "1", "手机号格式有误"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto pop = showPop();
        pop->courseTextField->setText(c.course);
        pop->courseMethod->setText(c.way);
        pop->nameTextField->setText(c.name);
        pop->contactTextField->setText(c.contact);
        tap(pop->recommendBtn);
        // Comparing the whole list, not searching it, proves that one message and no second one is
        // shown.
        EXPECT_EQ(toasts(keyWindow()), std::vector<std::string>{c.message});
        // The wait lets this toast go away, so it is not counted with the message of the next
        // case.
        advance(kSettled);
        pop->dismiss();
        advance(kSettled);
    }
    // Covers the five cases together: none of the failed checks let a request through.
    EXPECT_TRUE(server.requests(kPath).empty());
}

TEST_F(RecommandPopTest, TypingIsCutToEachFieldsLimit) {
    auto pop = showPop();
    struct Case {
        Ref<UITextField> field;
        const char* typed;
        const char* kept;
    };
    // Limits count characters, not bytes: 11 characters are cut to 10 for the course, 9 to 8 for
    // the name and 13 digits to 12 for the contact. Text over the limit loses its tail and is not
    // refused as a whole.
    for (const Case& c : {Case{pop->courseTextField, "高中数学物理化学生物地", "高中数学物理化学生物"},
                          Case{pop->nameTextField, "欧阳一二三四五六七", "欧阳一二三四五六"},
                          Case{pop->contactTextField, "1380013800012", "138001380001"}}) {
        SCOPED_TRACE(c.typed);
        c.field->becomeFirstResponder();
        c.field->insertText(c.typed);
        EXPECT_EQ(c.field->text(), c.kept);
    }
}

TEST_F(RecommandPopTest, ReturnInTheContactFieldSendsAndOKClosesThePopUp) {
    auto pop = showPop();
    pop->courseTextField->setText("物理");
    pop->courseMethod->becomeFirstResponder();
    EXPECT_FALSE(UIKeyboard::shared()->isVisible());
    // Row 1 must send code 4, the same mapping as on the page.
    choose(pop->dropDown, 1);
    EXPECT_EQ(pop->courseMethod->text(), "学生上门");
    pop->nameTextField->setText("小红");
    pop->contactTextField->becomeFirstResponder();
    pop->contactTextField->insertText("13900139000");
    // Return in the last field stands in for a tap on the button, which this test never touches.
    pop->contactTextField->userPressReturn();
    ASSERT_TRUE(waitForRequests(kPath));
    EXPECT_EQ(server.requests(kPath).front().field("lesson_way"), "4");
    // Here the answer is an alert, not the result pop-up of the page, and confirming it must also
    // remove the form from its superview.
    ASSERT_TRUE(runUntil([&] { return !shownAlerts().empty(); }));
    EXPECT_EQ(shownAlerts().front()->message, "提交成功，课程顾问会尽快联系您");
    pressAlertButton("确定");
    advance(kSettled);
    EXPECT_FALSE(pop->superview());
}

TEST_F(RecommandPopTest, ATapOnTheDimmedAreaFirstEndsTypingThenCloses) {
    auto pop = showPop();
    pop->nameTextField->becomeFirstResponder();
    pop->backgroundTapAction(nullptr);
    EXPECT_FALSE(pop->nameTextField->isFirstResponder());
    advance(kSettled);
    // The wait before this check matters: had the first tap begun to close the pop-up, it would be
    // gone by now.
    EXPECT_TRUE(pop->superview());
    pop->backgroundTapAction(nullptr);
    advance(kSettled);
    EXPECT_FALSE(pop->superview());
}

TEST_F(RecommandPopTest, ThePhoneButtonDialsFromAHiddenWebView) {
    auto pop = showPop();
    tap(pop->phoneBtn);
    ASSERT_TRUE(pop->phoneCallWebView && pop->phoneCallWebView->request());
    EXPECT_EQ(pop->phoneCallWebView->request()->URL->absoluteString(), "tel:400-000-0000");
    // Takes the pop-up down and lets it finish before the fixture is torn down.
    pop->dismiss();
    advance(kSettled);
}

}  // namespace recommend_teacher_tests
