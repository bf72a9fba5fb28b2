// Writing an evaluation against the sandbox, opened through the app's registration: the first
// commentable lesson, the lesson drop-down, the checks before sending in their order, the count
// line under composing text, the banned-word alert, and the list's write rule for none, one and
// several purchases.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Base/UserDefaultTool.h"
#include "evaluation/EvaluationScreens.h"
#include "evaluation/List/TeacherCommentListChildViewController.h"
#include "evaluation/View/TeacherDetailSelectCommentPopupView.h"
#include "evaluation/Write/NewCommentViewController.h"
#include "network/testing/SandboxUIKitTest.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/ScreenKeys.h"

namespace {

// Signs a student in, registers the evaluation screens and offers helpers to open the form and
// type into it. Tests rely on the sandbox's data for the purchase and teacher numbers they use.
class WriteCommentTest : public SandboxUIKitTest {
protected:
    void SetUp() override {
        SandboxUIKitTest::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // checked here before going on.
        if (HasFatalFailure()) return;
        UserDefaultTool::shareInstance()->fillInfoToken("tok-w", "im-w", false, Json{{"number", "S1"}});
        registerEvaluationScreens();
    }
    void releaseScreens() override { nav.reset(); }
    void idle() { waitForRequests(); }
    // The writing screen as the openers make it, on a navigation stack of its own.
    Ref<NewCommentViewController> open(const std::string& purchase) {
        ScreenArgs::NewCommentProperties properties;
        properties.purchase_id = purchase;
        // The serial number and teacher number differ from those the purchase's reply leads to, so
        // a test can see that the form replaced them.
        properties.serial_number = "L3004";
        properties.teacherNumber = "999";
        auto root = make<UIViewController>();
        nav = make<BaseNavigationController>(root);
        showWindow(nav);
        auto screen = std::dynamic_pointer_cast<NewCommentViewController>(kNewCommentViewController.make(properties));
        EXPECT_TRUE(screen);
        // ASSERT macros cannot be used in a function that returns a value, so a failed cast gives
        // nullptr and each test asserts on the result.
        if (!screen) return nullptr;
        nav->pushViewController(screen, false);
        // Lets the pushed screen load first; the next line then waits for the requests this set
        // off.
        runUntilIdle();
        idle();
        return screen;
    }
    // Replaces the whole text. The new text goes in through insertText, as from a keyboard, and an
    // empty string just leaves the field cleared.
    void type(const Ref<NewCommentViewController>& s, const std::string& text) {
        auto input = s->textView->textView();
        input->becomeFirstResponder();
        input->setText("");
        if (!text.empty()) input->insertText(text);
    }
    // Each character is one UTF-16 unit but three bytes in UTF-8, so chars(15) counts as 15 for
    // the form while its std::string size is 45.
    static std::string chars(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "好";
        return s;
    }
};

TEST_F(WriteCommentTest, theFirstCommentableLessonIsChosenAndTheDropDownKeepsOthersOut) {
    auto s = open("20261217100003");
    ASSERT_TRUE(s);
    EXPECT_EQ(server.requests("/comment/getPurchaseInfo").back().field("purchase_id"), "20261217100003");
    EXPECT_EQ(s->serial_number.value_or(""), "L3002");  // replaces the opener's L3004
    EXPECT_EQ(s->classTypeLabel->text(), "第2课 巧算与速算");
    EXPECT_EQ(s->mainTeachersLabel->text(), "老师：陈建国");
    EXPECT_EQ(s->className->text(), "小学奥数思维训练");
    EXPECT_EQ(s->mainTeacherNum, "883203");

    tap(s->classInfoView);
    runUntilIdle();
    ASSERT_TRUE(s->dropDown);
    auto table = s->dropDown->table();
    ASSERT_EQ(table->numberOfRowsInSection(0), 4);
    // A lesson already evaluated: the toast, the list stays, the choice is kept.
    tap(table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    runUntilIdle();
    EXPECT_NE(findViewByText("请选择待评价课程"), nullptr);
    EXPECT_EQ(s->serial_number.value_or(""), "L3002");
    EXPECT_TRUE(s->dropDown->superview());
    tap(table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(2, 0)));
    advance(0.5);
    // Row 2 is the third lesson, still open to evaluation, so this time the choice moves from
    // L3002 to L3003.
    EXPECT_EQ(s->serial_number.value_or(""), "L3003");
    EXPECT_EQ(s->classTypeLabel->text(), "第3课 图形的面积");
}

TEST_F(WriteCommentTest, sendChecksRunInOrderAndAGoodFormReachesTheServer) {
    auto s = open("20261217100003");
    ASSERT_TRUE(s);
    // The length check comes before the stars: empty text with 0 stars gets the length toast.
    // Forty spaces count as too short in spite of their number, 14 characters miss the limit by
    // one, and 15 pass it and reach the star check.
    struct Case {
        std::string text;
        long stars;
        const char* toast;
    } cases[] = {
        {"", 0, "评价内容没到15字哦~写一些上课感受吧~"},
        {std::string(40, ' '), 5, "评价内容没到15字哦~写一些上课感受吧~"},
        {chars(14), 5, "评价内容没到15字哦~写一些上课感受吧~"},
        {chars(15), 0, "星星不能空着哦~给老师打个分吧~"},
    };
    for (const auto& c : cases) {
        type(s, c.text);
        s->allStarBar->setStarNumber(c.stars);
        tap(s->doneBtn);
        runUntilIdle();
        EXPECT_NE(findViewByText(c.toast), nullptr) << c.text.size();
        // Gives the toast time to go. The first three cases expect the same words, so one left
        // over could pass for the next.
        advance(3);
    }
    EXPECT_TRUE(server.requests("/comment/addComment").empty());

    type(s, chars(15));
    // A touch at the right edge of the bar gives the full score of 5, this time through the touch
    // path and not the setter used above.
    s->allStarBar->tapAtX(s->allStarBar->bounds().size.width - 1);
    EXPECT_EQ(s->startInfoLabel->text(), "非常满意");
    tap(s->anonymityBtn);
    tap(s->doneBtn);
    idle();
    auto sent = server.requests("/comment/addComment");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("info"), chars(15));
    EXPECT_EQ(sent[0].field("score"), "5");
    // The lesson and teacher sent are those chosen from the purchase's reply, not the L3004 and
    // 999 the form was opened with.
    EXPECT_EQ(sent[0].field("serial_number"), "L3002");
    EXPECT_EQ(sent[0].field("teacher_number"), "883203");
    EXPECT_EQ(sent[0].field("anonymous"), "1");
    // Without photos the field is an empty string.
    EXPECT_EQ(sent[0].field("photo_list"), "");
    advance(1);
    EXPECT_EQ(nav->viewControllers().size(), 1u);  // popped
}

TEST_F(WriteCommentTest, aBannedWordKeepsTheFormAndShowsTheAlert) {
    auto s = open("20261217100003");
    ASSERT_TRUE(s);
    // Seven characters and ten more make 17, and one star is set, so both earlier checks pass and
    // the alert can only be due to the banned word.
    type(s, "这个老师是骗子" + chars(10));
    s->allStarBar->setStarNumber(1);
    tap(s->doneBtn);
    idle();
    EXPECT_NE(findViewByText("您的评价中包含违禁词语，请修改后再发送"), nullptr);
    EXPECT_EQ(nav->topViewController(), std::static_pointer_cast<UIViewController>(s));
    EXPECT_EQ(s->textView->text(), "这个老师是骗子" + chars(10));
}

TEST_F(WriteCommentTest, theCountLineWaitsForAChineseComposition) {
    auto s = open("20261217100003");
    ASSERT_TRUE(s);
    struct Case {
        unsigned long length;
        const char* line;
    } lines[] = {{0, "还需输入15字"}, {14, "还需输入1字"}, {15, "还可输入185字"}, {200, "还可输入0字"}};
    // Below 15 the line tells how many are missing, 15 - 14 = 1; from 15 on it tells how many are
    // left, 200 - 15 = 185.
    for (const auto& c : lines) EXPECT_EQ(NewCommentViewController::countLine(c.length), c.line);

    auto input = s->textView->textView();
    input->becomeFirstResponder();
    UITextInputMode::setCurrentPrimaryLanguage("zh-Hans");
    input->insertText(chars(3));
    EXPECT_EQ(s->limitLabel->text(), "还需输入12字");
    // Marked text is still being composed, so its three letters are not counted: the line stays at
    // 12 and does not fall to 9. Once committed as one character the count is 4, which leaves 11.
    input->setMarkedText("hao");
    EXPECT_EQ(s->limitLabel->text(), "还需输入12字");
    input->commitMarkedText("好");
    EXPECT_EQ(s->limitLabel->text(), "还需输入11字");
    input->insertText(chars(198));  // 202: cut back to 200
    EXPECT_EQ(TextUTF16::length(input->text()), 200u);
    EXPECT_EQ(s->limitLabel->text(), "还可输入0字");
}

TEST_F(WriteCommentTest, theListsWriteRuleOpensTheFormThePickerOrAToast) {
    auto list = make<TeacherCommentListChildViewController>();
    list->setTeacher_id(std::string("880001"));
    nav = make<BaseNavigationController>(std::static_pointer_cast<UIViewController>(list));
    showWindow(nav);
    advance(0.2);
    idle();
    // The signed-in student may evaluate two purchases of this teacher.
    ASSERT_EQ(list->canCommentList.size(), 2u);
    list->commentBtnItemPressed();
    runUntilIdle();
    ASSERT_TRUE(list->popView);
    list->commentBtnItemPressed();  // a second press closes the picker
    // Time for the picker to close, after which the list must have let go of it.
    advance(1);
    EXPECT_FALSE(list->popView);

    // With a single purchase left, the same button opens the form for it directly, without the
    // picker.
    list->canCommentList = Json::array({list->canCommentList[0]});
    list->commentBtnItemPressed();
    runUntilIdle();
    auto writing = std::dynamic_pointer_cast<NewCommentViewController>(nav->topViewController());
    ASSERT_TRUE(writing);
    EXPECT_EQ(writing->purchase_id.value_or(""), "20261217100003");
    // Puts the list back on top before the last press.
    nav->popViewControllerAnimated(false);
    idle();

    list->canCommentList = Json::array();
    list->commentBtnItemPressed();
    runUntilIdle();
    EXPECT_NE(findViewByText("完成课程学习才能评价噢"), nullptr);
}

}  // namespace
