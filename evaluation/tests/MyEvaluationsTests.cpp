// The student's own evaluations against the sandbox, opened through the app's registration: the
// two lists behind the bar's control (the received one loads when first shown, a switch reloads
// nothing, an anonymous user's switch changes nothing), the given list's header and card menu,
// appending (blank refused, "刚刚追评", no second append), the editing screen (the score only
// rises, the evaluation changed in place, the list redrawn) and the item view's heights.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Base/UserDefaultTool.h"
#include "evaluation/EvaluationScreens.h"
#include "evaluation/Manage/MyGiveEvaluationViewController.h"
#include "evaluation/Manage/ReceiveCommentListViewController.h"
#include "evaluation/Manage/StudentCommentManageTableViewCell.h"
#include "evaluation/Manage/StudentCommentManageViewController.h"
#include "evaluation/Write/UpdateCommentViewController.h"
#include "network/testing/SandboxUIKitTest.h"
#include "platform/uikit/text/TextUTF16.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/ScreenKeys.h"

namespace {

// The tests share one signed-in user and one page with two child lists. The accessors below look
// the children up afresh on each call, so they need openPage() to have run.
class MyEvaluationsTest : public SandboxUIKitTest {
protected:
    void SetUp() override {
        SandboxUIKitTest::SetUp();
        // Stops here when the base could not be set up, since the steps below build on it.
        if (HasFatalFailure()) return;
        UserDefaultTool::shareInstance()->fillInfoToken("tok-m", "im-m", false, Json{{"number", "S1"}});
        // Has to run before openPage(), which makes the page through its registered key instead of
        // constructing it.
        registerEvaluationScreens();
    }
    void releaseScreens() override {
        nav.reset();
        page.reset();
    }
    // Waits for the replies first and then moves the clock a little, so that what a reply sets off
    // has happened before a test looks at the views.
    void settle() {
        waitForRequests();
        advance(0.1);
    }
    // The page as the personal tab opens it.
    void openPage() {
        auto root = make<UIViewController>();
        nav = make<BaseNavigationController>(root);
        showWindow(nav);
        page = kStudentCommentManageViewController.makeAs<StudentCommentManageViewController>();
        // Ends openPage() alone when the key makes no page of this class; the test that called it
        // carries on.
        ASSERT_TRUE(page);
        nav->pushViewController(page, false);
        runUntilIdle();
        settle();
    }
    // The children are found by position, 0 for the given list and 1 for the received one. A child
    // of another class would come back as null.
    Ref<MyGiveEvaluationViewController> given() const {
        return std::dynamic_pointer_cast<MyGiveEvaluationViewController>(page->viewControllers().at(0));
    }
    Ref<ReceiveCommentListViewController> received() const {
        return std::dynamic_pointer_cast<ReceiveCommentListViewController>(page->viewControllers().at(1));
    }
    // Null when the row has no cell or a cell of another class. A card belongs to its cell, so
    // after the list is redrawn it should be asked for again.
    Ref<StudentCommentManagerContentView> card(long row) {
        auto cell = std::dynamic_pointer_cast<StudentCommentManageTableViewCell>(
            given()->tableView()->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0)));
        return cell ? cell->cellContentView : nullptr;
    }

    Ref<StudentCommentManageViewController> page;
};

TEST_F(MyEvaluationsTest, theTwoListsLoadOnceAndAnAnonymousSwitchChangesNothing) {
    openPage();
    EXPECT_EQ(server.requests("/comment/myCommentList").size(), 1u);
    // Opening the page asks for the given list alone; the received one has sent nothing until its
    // segment is tapped.
    EXPECT_TRUE(server.requests("/comment/studentComment").empty());
    EXPECT_EQ(page->currentViewController(), std::static_pointer_cast<UIViewController>(given()));
    EXPECT_EQ(given()->commentArr.size(), 2u);
    EXPECT_NE(findViewByText("您有2节课待评价，快去评价吧"), nullptr);

    tap(page->segment()->itemsArray[1]);
    settle();
    EXPECT_EQ(page->currentViewController(), std::static_pointer_cast<UIViewController>(received()));
    ASSERT_EQ(server.requests("/comment/studentComment").size(), 1u);
    EXPECT_EQ(received()->commentArr.size(), 2u);
    EXPECT_EQ(received()->headContentView->goodRateLabel->text(), "4.5分");
    EXPECT_EQ(received()->headContentView->rateLabel->text(), "来自2条学习评价");

    // Going back and forth shows both lists again, yet the counts below stay at one request each.
    tap(page->segment()->itemsArray[0]);
    tap(page->segment()->itemsArray[1]);
    settle();
    EXPECT_EQ(server.requests("/comment/myCommentList").size(), 1u);
    EXPECT_EQ(server.requests("/comment/studentComment").size(), 1u);

    // The account changes while the page is open, which shows that the switch looks at the account
    // when tapped and not when the page was made. The third argument makes accountType() 1.
    UserDefaultTool::shareInstance()->fillInfoToken("tok-a", "im-a", true, Json{{"number", "V1"}});
    ASSERT_EQ(UserDefaultTool::shareInstance()->accountType(), 1);
    tap(page->segment()->itemsArray[0]);
    // The received list was current before the tap and remains so.
    EXPECT_EQ(page->currentViewController(), std::static_pointer_cast<UIViewController>(received()));
}

TEST_F(MyEvaluationsTest, aCardsMenuAppendsOnceAndABlankTextIsRefused) {
    openPage();
    auto first = card(0), second = card(1);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->moreButton->isHidden());
    EXPECT_TRUE(second->moreButton->isHidden());  // neither changed nor appended any more
    EXPECT_EQ(second->zanBtn->titleForState(UIControlStateNormal).value_or(""), "999+");

    tap(first->moreButton);
    ASSERT_TRUE(given()->listView);
    // With one entry fewer the height drops by 30, to the 55 checked at the end of this test.
    EXPECT_EQ(given()->listView->blackViewFrame.size.height, 85);  // both entries, 5 above the content
    ASSERT_TRUE(tapText("追加评价"));
    advance(0.5);
    auto input = given()->textView->textView();
    // Choosing the entry puts the cursor in the input without a further tap.
    ASSERT_TRUE(input->isFirstResponder());
    input->insertText("   ");
    // Three spaces already select the send button, so its look depends on there being text at all.
    // Blank text is caught only when the button is tapped, before a request is made.
    EXPECT_TRUE(given()->senderBtn->isSelected());
    tap(given()->senderBtn);
    EXPECT_NE(findViewByText("不能发送空白信息"), nullptr);
    EXPECT_TRUE(server.requests("/comment/addCommentAddition").empty());
    advance(3);

    // The refused attempt is not continued: the append is started again from the card's menu.
    tap(first->moreButton);
    ASSERT_TRUE(tapText("追加评价"));
    advance(0.5);
    given()->textView->textView()->insertText("又上了一个月，孩子更喜欢数学了");
    tap(given()->senderBtn);
    settle();
    auto sent = server.requests("/comment/addCommentAddition");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("comment_id"), "GV001");
    // The list's own model is changed in place. Its time becomes a fixed phrase instead of a date,
    // and can_addition turns false, which takes the entry out of the menu opened below.
    auto model = given()->commentArr[0];
    ASSERT_TRUE(model->additional && model->additional->student);
    EXPECT_EQ(model->additional->student->create_time.value_or(""), "刚刚追评");
    EXPECT_FALSE(model->can_addition);
    advance(1);
    EXPECT_NE(findViewByText("又上了一个月，孩子更喜欢数学了"), nullptr);
    // The menu now offers the change alone.
    tap(card(0)->moreButton);
    EXPECT_EQ(given()->listView->blackViewFrame.size.height, 55);
    EXPECT_EQ(findViewByText("追加评价"), nullptr);
}

TEST_F(MyEvaluationsTest, theEditingScreenOnlyRaisesTheScoreAndChangesTheEvaluationInPlace) {
    openPage();
    // Held from before the edit, so the checks after the send can tell that this very object was
    // changed and not replaced.
    auto model = given()->commentArr[0];
    tap(card(0)->moreButton);
    ASSERT_TRUE(tapText("修改评价"));
    advance(1);
    auto edit = std::dynamic_pointer_cast<UpdateCommentViewController>(nav->topViewController());
    ASSERT_TRUE(edit);
    // Compares pointers: the editing screen works on the list's object, not on a copy.
    EXPECT_EQ(edit->model, model);
    EXPECT_EQ(edit->allStarBar->starNumber(), 4);
    EXPECT_EQ(edit->classTypeLabel->text(), "第1课 数的整除");
    EXPECT_EQ(edit->photoWall->photos().size(), 2u);
    EXPECT_EQ(edit->photoImages, (std::vector<std::string>{"GP1", "GP2"}));
    // What is left of five photos after the two the evaluation already has.
    EXPECT_EQ(edit->photoCount, 3);
    // The limit is counted in UTF-16 units, so a character outside the basic plane, such as many
    // emoji, takes two of the 200.
    EXPECT_EQ(edit->limitLabel->text(), "还可输入" + std::to_string(200 - TextUTF16::length(model->info.value_or(""))) + "字");

    // On a bar of five stars 0.3 of the width is 1.5 stars, which lies in the second. That is
    // below the current 4, so the score stays and the toast explains why.
    edit->allStarBar->tapAtX(edit->allStarBar->bounds().size.width * 0.3);  // two stars
    EXPECT_EQ(edit->allStarBar->starNumber(), 4);
    EXPECT_NE(findViewByText(UpdateCommentViewController::kHigherOnlyToast), nullptr);
    // One point inside the right edge lies in the fifth star, and 5 is accepted because it is
    // higher than 4.
    edit->allStarBar->tapAtX(edit->allStarBar->bounds().size.width - 1);
    EXPECT_EQ(edit->allStarBar->starNumber(), 5);
    // Every photo removed: none is sent and the evaluation has none left.
    while (!edit->photoWall->photos().empty()) tap(edit->photoWall->photos().front()->viewPhoto->deleteButton);
    auto input = edit->textView->textView();
    input->becomeFirstResponder();
    // The old text is cleared first, as insertText adds at the cursor and would otherwise leave it
    // in place.
    input->setText("");
    input->insertText("陈老师讲题很有条理，孩子的奥数思路打开了不少，成绩也提高了。");
    tap(edit->doneBtn);
    settle();
    auto sent = server.requests("/comment/modifyComment");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("comment_id"), "GV001");
    EXPECT_EQ(sent[0].field("score"), "5");
    EXPECT_EQ(sent[0].field("photo_list"), "");
    EXPECT_EQ(model->comprehensive_score.value_or(""), "5");
    EXPECT_EQ(model->info.value_or(""), "陈老师讲题很有条理，孩子的奥数思路打开了不少，成绩也提高了。");
    // The evaluation cannot be changed a second time once the send has succeeded.
    EXPECT_FALSE(model->can_modify);
    // The flag is text, and both it and the list have to be cleared so that the model agrees with
    // itself.
    EXPECT_EQ(model->has_photo.value_or(""), "0");
    EXPECT_TRUE(model->photo_list.empty());
    advance(2);
    EXPECT_EQ(nav->topViewController(), std::static_pointer_cast<UIViewController>(page));
    EXPECT_NE(findViewByText("陈老师讲题很有条理，孩子的奥数思路打开了不少，成绩也提高了。"), nullptr);
    // The server kept it: the list asked again shows the change.
    given()->resetPaging();
    // Paging is reset first so that this request starts again from the first page.
    given()->requestServer();
    settle();
    // Read from the list again and not from model, which already held "5" before this request and
    // would prove nothing.
    EXPECT_EQ(given()->commentArr[0]->comprehensive_score.value_or(""), "5");
}

// The item's height, from the model alone, on the fixed-advance measurer.
TEST_F(MyEvaluationsTest, itemHeightsAreASumOfTheirParts) {
    // Has to come before the first height is asked for, so that text sizes do not depend on the
    // fonts installed.
    useFixedAdvanceText();
    // A short text alone gives 98 + 10 + 30 = 138. Photos put 66 in place of the 10, giving 194,
    // but only when the flag is "1" and the list is not empty. An appended text adds 52 and the
    // teacher's reply 72, so both give 262; empty ones add nothing.
    struct Case {
        const char* json;
        CGFloat height;
    } cases[] = {
        {R"({"info": "短"})", 98 + 10 + 30},
        {R"({"info": "短", "has_photo": "1", "photo_list": [{"url": "x"}]})", 98 + 66 + 30},
        {R"({"info": "短", "has_photo": "1", "photo_list": []})", 98 + 10 + 30},
        {R"({"info": "短", "additional": {"student": {"info": "追"}, "teacher": {"info": "回"}}})", 98 + 10 + 30 + 52 + 72},
        {R"({"info": "短", "additional": {"student": {"info": ""}, "teacher": {"info": ""}}})", 98 + 10 + 30},
    };
    for (const auto& c : cases) {
        auto model = CommentModel::initWithDic(Json::parse(c.json));
        EXPECT_DOUBLE_EQ(StudentCommentManagerContentView::heightWithData(model), c.height) << c.json;
        // The cell is 10 points taller than the content it holds, so the plain case gives 148.
        EXPECT_DOUBLE_EQ(StudentCommentManageTableViewCell::heightForCourseModel(model), c.height + 10) << c.json;
    }
}

}  // namespace
