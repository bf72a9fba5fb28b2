// The teacher evaluation form against the sandbox, by its interface (no screen opens it): the
// checks in their order as each choice is made through its drop-down, the request's fields, the
// line break that ends editing, a picture through the sheet moving the rows, a refusal that keeps
// the form and a success that pops it; the teacher tile's looks.

#include <gtest/gtest.h>

#include <string>

#include "app/Base/UserDefaultTool.h"
#include "evaluation/Write/InviteCommentViewController.h"
#include "network/testing/SandboxUIKitTest.h"
#include "platform/foundation/NSData.h"
#include "platform/uikit/images/UIImagePickerController.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {

// Each test starts with a signed-in user and the form pushed above a plain root, so the navigation
// stack holds two controllers until the form is popped.
class InviteCommentTest : public SandboxUIKitTest {
protected:
    void SetUp() override {
        SandboxUIKitTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the steps below would run on a fixture that is not ready.
        if (HasFatalFailure()) return;
        UserDefaultTool::shareInstance()->fillInfoToken("tok-i", "im-i", false, Json{{"number", "S1"}});
        form = make<InviteCommentViewController>();
        // The texts in lesson_ways become the drop-down's rows and their keys decide the code:
        // "student" gives 4, while "later" matches no known key and gives 0. The teacher number
        // and the chosen course's id come back as fields of the request.
        form->teacherModel = TeacherModel::initWithDic(
            Json{{"number", "883207"},
                 {"courses", Json::array({Json{{"id", "c1"}, {"subject_all_name", "初中物理"}},
                                          Json{{"id", "c2"}, {"subject_all_name", "高中物理"}}})},
                 {"lesson_ways", Json{{"online", "在线授课"}, {"student", "老师上门"}, {"later", "以后再说"}}}});
        nav = make<BaseNavigationController>(make<UIViewController>());
        showWindow(nav);
        nav->pushViewController(form, false);
        runUntilIdle();
    }
    void releaseScreens() override {
        nav.reset();
        form.reset();
    }
    // Opens a drop-down by its button and taps the row with that text.
    void choose(const Ref<UIButton>& button, const std::string& row) {
        tap(button);
        runUntilIdle();
        // A failed assertion here leaves only this helper. The calling test goes on, and its own
        // checks then fail too.
        ASSERT_TRUE(form->dropDown);
        auto table = form->dropDown->table();
        // The row number also indexes list(), so the table must show the list in its own order.
        for (long i = 0; i < table->numberOfRowsInSection(0); ++i)
            if (form->dropDown->list()[size_t(i)] == row) {
                tap(table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(i, 0)));
                advance(0.5);
                // The button takes the row's text even when the choice has no code: after "以后再说"
                // the title changes while lessonWay() stays 0.
                EXPECT_EQ(button->titleForState(UIControlStateNormal).value_or(""), row);
                return;
            }
        ADD_FAILURE() << "no row " << row;
    }
    // Taps send and looks for the toast before the clock moves on. The three seconds afterwards
    // separate this refusal from the next step.
    void sendExpecting(const char* toast) {
        tap(form->doneBtn);
        runUntilIdle();
        EXPECT_NE(findViewByText(toast), nullptr) << toast;
        advance(3);
    }

    Ref<InviteCommentViewController> form;
};

// A send stops at the first gap, so each toast also shows that the checks before it passed. The
// order of the steps here has to match the order of the checks in the form.
TEST_F(InviteCommentTest, eachMissingChoiceIsNamedInOrderAndAFullFormIsSent) {
    EXPECT_EQ(form->sumRate(), 1);  // the good verdict starts selected
    sendExpecting("请选择教学科目");
    choose(form->courseBtn, "高中物理");
    // The row shows the course's name but the form keeps its id, here that of the second course.
    EXPECT_EQ(form->courseId(), "c2");
    sendExpecting("请选择上课方式");
    choose(form->methodBtn, "以后再说");  // a text no known key carries changes nothing
    EXPECT_EQ(form->lessonWay(), 0);
    choose(form->methodBtn, "老师上门");
    EXPECT_EQ(form->lessonWay(), 4);
    sendExpecting("请选择课程时长");
    choose(form->timeBtn, "5小时以上");
    // The hours are kept as text, and "5小时以上" is reduced to "5", which goes out as teach_hours.
    EXPECT_EQ(form->teacherhours(), "5");
    sendExpecting("请输入评价信息");

    // A line break ends editing instead of going into the text.
    auto input = form->textView->textView();
    input->becomeFirstResponder();
    input->insertText("讲得清楚");
    input->insertText("\n");
    EXPECT_EQ(form->textView->text(), "讲得清楚");
    EXPECT_FALSE(input->isFirstResponder());
    // The verdict has been 1 from the start, so the score still missing here is that of the star
    // bars.
    sendExpecting("请填写评分");

    tap(form->view()->viewWithTag(13));  // 差评
    EXPECT_EQ(form->sumRate(), 3);
    // The three bars get different values so that swapped fields would show: 4 goes out as
    // desc_match, 5 from attitudeBar as teach_result and 3 as service_attitude.
    form->descBar->setStarNumber(4);
    form->attitudeBar->setStarNumber(5);
    form->serviceBar->setStarNumber(3);
    tap(form->doneBtn);
    waitForRequests();
    auto sent = server.requests("/teacher/postComment");
    // Exactly one request also proves that the five refused sends above never reached the server.
    ASSERT_EQ(sent.size(), 1u);
    struct Field {
        const char* name;
        const char* value;
    } fields[] = {{"teacher_number", "883207"}, {"teacher_course_id", "c2"}, {"teach_hours", "5"},      {"face_type", "3"},
                  {"desc_match", "4"},          {"teach_result", "5"},       {"service_attitude", "3"}, {"lesson_way", "4"},
                  {"info", "讲得清楚"},         {"photo_list", ""}};
    for (const auto& f : fields) EXPECT_EQ(sent[0].field(f.name), f.value) << f.name;
    advance(1);
    EXPECT_EQ(nav->viewControllers().size(), 1u);  // popped on success
}

TEST_F(InviteCommentTest, aRefusalKeepsTheFormAndAPictureMovesTheRows) {
    choose(form->courseBtn, "初中物理");
    choose(form->methodBtn, "在线授课");
    choose(form->timeBtn, "1小时");
    auto input = form->textView->textView();
    input->becomeFirstResponder();
    input->insertText("很好");
    form->descBar->setStarNumber(5);
    form->attitudeBar->setStarNumber(5);
    form->serviceBar->setStarNumber(5);

    // Taken before the picture is added, as the later check needs the row's old position.
    const CGFloat rowsBefore = form->descBar->frame().origin.y;
    tap(form->photoBtn);
    auto sheets = shownActionSheets();
    ASSERT_EQ(sheets.size(), 1u);
    // The title counts the pictures still allowed, 5 with none added. After one upload photoCount
    // is 4.
    EXPECT_EQ(sheets[0]->title, "您还可以上传5张图片");
    pressActionSheetButton(sheets[0]->firstOtherButtonIndex());
    advance(1);
    auto picker = UIImagePickerController::presentedPicker();
    ASSERT_TRUE(picker);
    const std::string file = home() + "/p.jpg";
    ASSERT_TRUE(NSDataWriteToFile(UIImageJPEGRepresentation(UIImage::imageWithSize({400, 300}, 1, 0xFF336699), 0.9), file, true));
    ASSERT_TRUE(picker->pickFile(file));
    // Both conditions are needed: before the upload starts none is running either, so the wait
    // also asks for the id to have arrived. The clock is moved inside the condition so that timed
    // work can go on.
    ASSERT_TRUE(runUntil([this] {
        advance(0.3);
        return !form->photoWall->hasUploadRunning() && !form->photoImages.empty();
    }));
    EXPECT_GT(form->descBar->frame().origin.y, rowsBefore);
    // The first star row follows the wall's bottom edge: 10 down and 14 back up puts its top 4
    // points above that edge.
    EXPECT_EQ(form->descBar->frame().origin.y, CGRectGetMaxY(form->photoWall->frame()) + 10 - 14);
    ASSERT_EQ(form->photoImages.size(), 1u);
    EXPECT_EQ(form->photoCount, 4);

    server.setFault("POST", "/teacher/postComment", SandboxFault{.status = 500});
    tap(form->doneBtn);
    waitForRequests();
    advance(0.5);
    // The form is still on top with its text, so the second send below needs nothing filled in
    // again.
    EXPECT_EQ(nav->topViewController(), std::static_pointer_cast<UIViewController>(form));
    EXPECT_EQ(form->textView->text(), "很好");
    server.clearFaults();
    tap(form->doneBtn);
    waitForRequests();
    auto sent = server.requests("/teacher/postComment");
    ASSERT_FALSE(sent.empty());
    // The refused post is recorded as well, so the last request is the one compared. A single id
    // goes out without a comma.
    EXPECT_EQ(sent.back().field("photo_list"), form->photoImages[0]);
}

TEST_F(InviteCommentTest, theLessonWayCodesAndTheTeacherTile) {
    struct Case {
        const char* key;
        long code;
    } ways[] = {{"discuss", 1}, {"online", 2}, {"student", 4}, {"teacher", 8}, {"later", 0}, {"", 0}};
    // Known keys give 1, 2, 4 and 8; an unknown key and an empty one both give 0.
    for (const auto& w : ways) EXPECT_EQ(InviteCommentViewController::lessonWayCode(w.key), w.code) << w.key;

    auto tile = make<CommentSelecTeachertBtn>(CGRect{0, 0, 80, 90});
    EXPECT_EQ(tile->avatar->frame(), (CGRect{18, 13, 45, 45}));
    // Half of the 45-point side, which makes the avatar a circle.
    EXPECT_EQ(tile->avatar->layer()->cornerRadius, 22.5);
    tile->setSelected(true);
    EXPECT_TRUE(tile->name->textColor->isEqual(vx_orange()));
    EXPECT_TRUE(tile->backgroundColor()->isEqual(vx_orange_50()));
    // Clearing the selection has to restore both the name's colour and the background, as
    // selecting changes both.
    tile->setSelected(false);
    EXPECT_TRUE(tile->name->textColor->isEqual(vx_grey_400()));
    EXPECT_TRUE(tile->backgroundColor()->isEqual(UIColor::whiteColor()));
}

}  // namespace
