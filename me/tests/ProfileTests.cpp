// The profile screen as a student reaches it: signed in on the "我的" tab, the header tapped,
// rows tapped, editors typed into and saved, against the sandbox's account service; the avatar
// picked in the platform picker, uploaded and saved.

#include <filesystem>
#include <fstream>

#include "foundation/common/VXUploadFile.h"
#include "me/profile/EditHomeAddressViewController.h"
#include "me/profile/EditNickNameViewController.h"
#include "me/profile/MyInfoViewController.h"
#include "me/profile/MyProfileTableViewCell.h"
#include "platform/uikit/drawing/UIGraphics.h"
#include "platform/uikit/images/UIImagePickerController.h"
#include "me/tests/MeScenarioTest.h"

namespace {

class ProfileTest : public MeScenarioTest {
protected:
    void SetUp() override {
        MeScenarioTest::SetUp();
        launchOnPersonalTab();
        signInAsStudent();
        ASSERT_TRUE(tapText("小明"));  // the header
        settle();
        page = std::dynamic_pointer_cast<MyInfoViewController>(visibleController());
        ASSERT_TRUE(page);
    }
    Ref<MyProfileTableViewCell> row(const std::string& title) {
        for (auto& cell : findViewsOfClass<MyProfileTableViewCell>(page->tableView))
            if (cell->titleLabel->text() == title) return cell;
        return nullptr;
    }
    std::string shown(const std::string& title) {
        auto cell = row(title);
        return cell ? cell->contentField->text() : "<no row>";
    }
    // The row tapped, the editor's text replaced as typed, "保存".
    // Without `settled`, the pop's animation ends and replies are not waited for.
    void editNickname(const std::string& text, bool settled = true) {
        ASSERT_TRUE(row("用户昵称"));
        tap(row("用户昵称"));
        advance(0.5);
        auto editor = std::dynamic_pointer_cast<EditNickNameViewController>(visibleController());
        ASSERT_TRUE(editor);
        editor->textField->becomeFirstResponder();
        editor->textField->setText("");
        editor->textField->insertText(text);
        runUntilIdle();
        ASSERT_TRUE(tapText("保存"));
        if (settled) settle();
        else advance(0.5);
    }
    void editAddress(const std::string& text) {
        tap(row("家庭地址"));
        advance(0.5);
        auto editor = std::dynamic_pointer_cast<EditHomeAddressViewController>(visibleController());
        ASSERT_TRUE(editor);
        editor->messageTextView->textView()->becomeFirstResponder();
        editor->messageTextView->textView()->setText("");
        editor->messageTextView->textView()->insertText(text);
        runUntilIdle();
        ASSERT_TRUE(tapText("保存"));
    }
    size_t updates() { return server.requests("/student_center/updateInfo").size(); }
    bool waitUpdates(size_t n) {
        return runUntil([&] { return updates() >= n && HTTPClient::sharedClient()->activeCount() == 0; });
    }
    Json storedUser() { return api->accounts().account(AccountRoutes::kDemoMobile)->profile.value("user", Json::object()); }

    Ref<MyInfoViewController> page;
};

TEST_F(ProfileTest, AnEditorSavesAtOnceAndAnUnchangedSaveSendsNothing) {
    EXPECT_EQ(shown("用户昵称"), "小明同学");
    EXPECT_EQ(shown("手机号码"), "13800000000");
    EXPECT_EQ(row("手机号码")->contentField->rightViewMode, UITextFieldViewModeNever);
    EXPECT_EQ(row("真实姓名")->contentField->rightViewMode, UITextFieldViewModeAlways);
    EXPECT_EQ(shown("性别"), "男");
    EXPECT_EQ(shown("出生日期"), "2008-09-01");

    editNickname("小明同学");
    EXPECT_EQ(visibleControllerClassName(), "MyInfoViewController");
    EXPECT_EQ(updates(), 0u);

    // Nine characters are cut to eight as they are typed.
    editNickname("一二三四五六七八九");
    ASSERT_TRUE(waitUpdates(1));
    settle();
    auto sent = server.requests("/student_center/updateInfo").back();
    EXPECT_EQ(sent.field("nickname"), "一二三四五六七八");
    for (const char* absent : {"realname", "birthday", "sex", "location_addr", "avatar_id"})
        EXPECT_TRUE(std::none_of(sent.fields.begin(), sent.fields.end(), [&](auto& f) { return f.first == absent; })) << absent;
    EXPECT_EQ(storedUser().value("nickname", ""), "一二三四五六七八");
    EXPECT_EQ(shown("用户昵称"), "一二三四五六七八");
    EXPECT_EQ(UserDefaultTool::shareInstance()->getUserInfoDic()->nickname.value_or(""), "一二三四五六七八");
    EXPECT_FALSE(page->nickname);

    // An emptied nickname goes as an empty text.
    editNickname("");
    ASSERT_TRUE(waitUpdates(2));
    sent = server.requests("/student_center/updateInfo").back();
    ASSERT_TRUE(std::any_of(sent.fields.begin(), sent.fields.end(), [](auto& f) { return f.first == "nickname"; }));
    EXPECT_EQ(sent.field("nickname"), "");
}

// The first update is slow; the second, sent before its reply, carries both fields, and the
// first's late reply (a user without the address) does not replace the newer one.
TEST_F(ProfileTest, TwoChangesBeforeTheFirstReplyLoseNothing) {
    SandboxFault slow;
    slow.delaySeconds = 1.0;
    slow.times = 1;
    server.setFault("POST", "/student_center/updateInfo", slow);
    editNickname("小红", false);
    // The first update has reached the sandbox, which holds its reply for a second. (Other
    // requests, the statistics' periodic upload, may be on their way too.)
    ASSERT_TRUE(runUntil([&] { return updates() == 1; }));
    ASSERT_GE(HTTPClient::sharedClient()->activeCount(), 1u);
    editAddress("北京市海淀区\n中关村");  // a pasted line break stays
    ASSERT_TRUE(waitUpdates(2));
    settle();
    auto requests = server.requests("/student_center/updateInfo");
    ASSERT_EQ(requests.size(), 2u);
    auto second = std::find_if(requests.begin(), requests.end(), [](auto& r) { return !r.field("location_addr").empty(); });
    ASSERT_NE(second, requests.end());
    EXPECT_EQ(second->field("nickname"), "小红");
    EXPECT_EQ(page->userModel()->nickname.value_or(""), "小红");
    EXPECT_EQ(page->userModel()->location_addr.value_or(""), "北京市海淀区\n中关村");
    EXPECT_EQ(shown("家庭地址"), "北京市海淀区\n中关村");
    EXPECT_FALSE(page->nickname || page->location_addr);
}

TEST_F(ProfileTest, ARefusedUpdateFallsBackToTheLastConfirmedProfile) {
    editNickname("管理员");
    ASSERT_TRUE(waitUpdates(1));
    settle();
    EXPECT_EQ(page->nickname.value_or(""), "管理员");  // waits for the student's answer
    ASSERT_TRUE(findViewByText("昵称不能包含“管理员”"));
    ASSERT_TRUE(tapText("知道了"));
    advance(1);
    EXPECT_FALSE(page->nickname);
    EXPECT_EQ(page->userModel()->nickname.value_or(""), "小明同学");
    EXPECT_EQ(shown("用户昵称"), "小明同学");
    EXPECT_EQ(storedUser().value("nickname", ""), "小明同学");
}

TEST_F(ProfileTest, AFailedUpdateIsSentAgainWithTheSameFields) {
    SandboxFault down;
    down.dropConnection = true;
    down.times = 1;
    server.setFault("POST", "/student_center/updateInfo", down);
    editNickname("小刚");
    ASSERT_TRUE(runUntil([&] { return !shownAlerts().empty(); }));
    EXPECT_EQ(shownAlerts().front()->message, "是否重新保存?");
    ASSERT_TRUE(pressAlertButton("保存"));
    ASSERT_TRUE(waitUpdates(2));
    settle();
    EXPECT_EQ(server.requests("/student_center/updateInfo").back().field("nickname"), "小刚");
    EXPECT_EQ(shown("用户昵称"), "小刚");
}

TEST_F(ProfileTest, InviteCodesByReply) {
    // A code the server does not know: a toast, the row stays; a good one: the row goes.
    struct Case {
        const char* code;
        bool rowAfter;
    } cases[] = {{"NOPE", true}, {"QV2026", false}};
    for (const auto& c : cases) {
        ASSERT_TRUE(row("填写邀请码(可不填)")) << c.code;
        tap(row("填写邀请码(可不填)"));
        runUntilIdle();
        ASSERT_TRUE(page->codeTextField);
        page->codeTextField->becomeFirstResponder();
        page->codeTextField->setText("");
        page->codeTextField->insertText(c.code);
        ASSERT_TRUE(tapText("确定"));
        ASSERT_TRUE(runUntil([&] { return HTTPClient::sharedClient()->activeCount() == 0; }));
        settle();
        EXPECT_EQ(server.requests("/student_center/useInviteCode").back().field("code"), c.code);
        EXPECT_EQ(bool(row("填写邀请码(可不填)")), c.rowAfter) << c.code;
        if (!c.rowAfter) {
            ASSERT_TRUE(tapText("知道了"));
        }
        advance(3);
    }
    // The typed code is kept for the next opening of the alert.
    EXPECT_EQ(page->codeTextField->text(), "QV2026");
}

TEST_F(ProfileTest, APickedAvatarIsUploadedFromAPrivateFileAndSaved) {
    UIGraphicsBeginImageContextWithOptions({300, 200}, true, 1);
    UIGraphicsSetFillColor(UIColor::colorWithRed(0.2, 0.5, 0.9, 1));
    UIRectFill({0, 0, 300, 200});
    auto photo = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    const std::string file = home() + "/photo.jpg";
    auto bytes = UIImageJPEGRepresentation(photo, 0.9);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    tap(row("用户头像"));
    runUntilIdle();
    ASSERT_FALSE(shownActionSheets().empty());
    pressActionSheetButton(1);  // "从相册选取"
    settle();
    auto picker = UIImagePickerController::presentedPicker();
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->allowsEditing);
    ASSERT_TRUE(picker->pickFile(file));
    ASSERT_TRUE(waitUpdates(1));
    settle();
    ASSERT_EQ(api->webRoutes().uploads().size(), 1u);
    const std::string id = "100001";
    EXPECT_EQ(server.requests("/student_center/updateInfo").back().field("avatar_id"), id);
    EXPECT_NE(storedUser().value("avatar_url", "").find("/uploads/" + id + ".jpg"), std::string::npos);
    ASSERT_TRUE(page->upLoadAvatorImage);
    EXPECT_EQ(page->upLoadAvatorImage->size().width, MyInfoViewController::kAvatarSide);
    EXPECT_FALSE(page->avatarImage || page->avator_id);
    // The photo's file went with its upload.
    EXPECT_TRUE(std::filesystem::is_empty(VXUploadFile::privateDirectory(MyInfoViewController::kAvatarFolder)));
}

}  // namespace
