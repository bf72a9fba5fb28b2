// The profile-completion overlay over a real screen: filled from the user, a picked avatar
// uploaded to the sandbox, the host's refusal shown with the overlay kept, a saved profile
// calling back once, and a tap outside closing it without a call back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "forum/core/BBSDiskOperateUtil.h"
#include "forum/core/BBSFramework.h"
#include "forum/personal/BBSUserInfoCompletingView.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "forum/tests/ForumTestHost.h"
#include "network/testing/SandboxUIKitTest.h"
#include "platform/net/HTTPClient.h"
#include "platform/uikit/drawing/UIGraphics.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

// Draws an opaque square at scale 1, so the file is 60 by 60 pixels whatever the screen's scale.
// The image has to be fetched before the context ends. The stream is a temporary that closes at
// the end of its statement, so the file is complete when the path is returned. The folder must
// exist already, and a second call with the same folder overwrites the first picture.
std::string completingPhotoFile(const std::string& folder) {
    UIGraphicsBeginImageContextWithOptions({60, 60}, true, 1);
    UIGraphicsSetFillColor(UIColor::colorWithRed(0.9, 0.4, 0.1, 1));
    UIRectFill({0, 0, 60, 60});
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    auto path = folder + "/avatar.jpg";
    auto bytes = UIImageJPEGRepresentation(image, 0.9);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

class CompletingViewTest : public SandboxUIKitTest {
protected:
    void SetUp() override {
        SandboxUIKitTest::SetUp();
        // A fatal failure in the base class only returns from its own SetUp(), so without this
        // check the lines below would go on with a server that may not have started.
        if (HasFatalFailure()) return;
        host->base = server.baseURL();
        host->user = make<BBSUser>();
        // The user has a nickname but no avatar. Tests that need "完成" enabled from the start set
        // the avatar's address themselves before they create the overlay.
        host->user->nickname = "小明";
        BBSFramework::sharedInstance()->setUniqueDelegate(host);
        screen = make<UIViewController>();
        navigation = make<UINavigationController>(screen);
        showWindow(navigation);
        runUntilIdle();
    }
    // The framework object is shared between tests, so the host has to be taken out of it again.
    // That comes last: work still running while the screens go away can then reach its delegate.
    void releaseScreens() override {
        navigation.reset();
        screen.reset();
        runUntilIdle();
        BBSFramework::sharedInstance()->setUniqueDelegate(nullptr);
    }
    void settle() { waitForRequests(); }
    std::shared_ptr<ForumTestHost> host = std::make_shared<ForumTestHost>();
    Ref<UIViewController> screen;
    Ref<UINavigationController> navigation;
};

TEST_F(CompletingViewTest, APickedAvatarIsUploadedAndASavedProfileCallsBackOnce) {
    // The facade's profile flow shows the real overlay over the asking screen.
    std::vector<std::string> told;
    BBSFramework::sharedInstance()->bbsRequireUpdateUserInfoFromViewController(
        screen, [&](const Ref<BBSUser>& user, bool ok, const std::optional<std::string>& message) {
            // Folds each call into one string, so the final comparison checks the number of calls,
            // the result, the nickname and the absence of a message all at once.
            told.push_back((ok ? "yes " : "no ") + (user ? user->nickname : std::string("-")) + message.value_or(""));
        });
    auto overlay = findViewOfClass<BBSUserInfoCompletingView>();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->superview(), screen->view());
    EXPECT_EQ(overlay->nicknameField->text(), "小明");
    layout();

    tap(overlay->avatarButton);
    advance(1);
    auto picker = UIImagePickerController::presentedPicker();
    ASSERT_TRUE(picker);
    ASSERT_TRUE(picker->pickFile(completingPhotoFile(home())));
    advance(1);
    EXPECT_FALSE(UIImagePickerController::presentedPicker());
    // The picker closes before the upload is done, so the requests are waited for here; the
    // avatar's id is known only once the server has answered.
    settle();
    ASSERT_EQ(api->webRoutes().uploads().size(), 1u);
    EXPECT_EQ(overlay->avatarID, "100001");
    // The avatar's file went with its upload.
    EXPECT_TRUE(std::filesystem::is_empty(BBSDiskOperateUtil::directoryPath(overlay->folderName())));

    // Typing past eight units cuts the text once no composition runs; a composing text stays whole
    // and "完成" refuses it before asking the host.
    overlay->nicknameField->setText("");
    overlay->nicknameField->becomeFirstResponder();
    // Nine characters go in and the ninth is dropped, with the notice shown.
    overlay->nicknameField->insertText("一二三四五六七八九");
    EXPECT_EQ(overlay->nicknameField->text(), "一二三四五六七八");
    EXPECT_TRUE(findViewByText("昵称过长"));
    // Gives the first notice time to leave. The same words are looked for again below, and a
    // notice left over from here would satisfy that check.
    advance(2.5);
    // A composing "九" joins the eight characters already there and makes nine. Cutting it now
    // would disturb the input method, so the length is checked once more when the user completes,
    // and the host is not called.
    overlay->nicknameField->setMarkedText("九");
    EXPECT_EQ(overlay->nicknameField->text(), "一二三四五六七八九");
    tap(overlay->completeButton);
    EXPECT_TRUE(findViewByText("昵称过长"));
    EXPECT_EQ(host->calls["update"], 0);
    overlay->nicknameField->unmarkText();
    advance(2.5);

    // The host refuses: its message shows and the overlay stays.
    host->updateAnswer = [&](BBSUserDelegate::UserCallback& callback) { callback(host->user, false, "昵称已被占用"); };
    overlay->nicknameField->setText("小明");
    tapText("完成");
    // The three values are the nickname, the id of the uploaded avatar and its address. The host
    // answers within the tap, so nothing has to be waited for.
    ASSERT_EQ(host->lastUpdate.size(), 3u);
    EXPECT_EQ(host->lastUpdate[0], "小明");
    EXPECT_EQ(host->lastUpdate[1], "100001");
    EXPECT_TRUE(host->lastUpdate[2].ends_with("/uploads/100001.jpg")) << host->lastUpdate[2];
    EXPECT_TRUE(findViewByText("昵称已被占用"));
    EXPECT_TRUE(overlay->superview());
    EXPECT_TRUE(told.empty());

    // The new name is written to the user before the callback runs, which is why the caller is
    // told "小明同学" and not the old nickname.
    host->updateAnswer = [&](BBSUserDelegate::UserCallback& callback) {
        host->user->nickname = host->lastUpdate[0];
        callback(host->user, true, std::nullopt);
    };
    advance(2.5);
    overlay->nicknameField->setText("小明同学");
    tapText("完成");
    EXPECT_FALSE(overlay->superview());
    // Exactly one entry: the refusal before it stayed between the host and the overlay and never
    // reached the caller.
    EXPECT_EQ(told, std::vector<std::string>{"yes 小明同学"});
}

TEST_F(CompletingViewTest, WithoutAnAvatarCompleteIsOffUntilAPickAndAKeptAvatarGoesAlong) {
    auto overlay = BBSUserInfoCompletingView::completingViewWithUser(host->user, screen->view(), [](auto&&...) {});
    ASSERT_TRUE(overlay);
    layout();
    EXPECT_FALSE(overlay->completeButton->isEnabled());
    // Called directly because a disabled button takes no tap. confirm() has to check for the
    // avatar itself and cannot rely on the button's state.
    overlay->confirm();
    EXPECT_TRUE(findViewByText("请上传头像"));
    EXPECT_EQ(host->calls["update"], 0);
    // Removed before the second overlay is made, so that looking up "完成" by its text cannot find
    // the button of the first one.
    overlay->removeFromSuperview();
    advance(2.5);

    // With an avatar already: on at once, and the saved nickname keeps the avatar's address.
    host->user->avatarURLString = server.baseURL() + "/pictures/avatar/student-02.png";
    overlay = BBSUserInfoCompletingView::completingViewWithUser(host->user, screen->view(), [](auto&&...) {});
    layout();
    EXPECT_TRUE(overlay->completeButton->isEnabled());
    tapText("完成");
    ASSERT_EQ(host->lastUpdate.size(), 3u);
    EXPECT_EQ(host->lastUpdate[1], "");
    // No picture was picked, so there is no new id, but the present address is sent along.
    // Otherwise a change of nickname alone would lose the avatar.
    EXPECT_EQ(host->lastUpdate[2], host->user->avatarURLString);
}

// The card as it is drawn: 25 in from the sides, the avatar with its camera badge, the labelled
// nickname box, the line and the round button; it rises with the keyboard by half of what the
// keyboard covers, and the return key saves as "完成" does.
TEST_F(CompletingViewTest, TheCardIsLaidOutAsDrawnRisesWithTheKeyboardAndReturnCompletes) {
    host->user->avatarURLString = server.baseURL() + "/pictures/avatar/student-02.png";
    auto overlay = BBSUserInfoCompletingView::completingViewWithUser(host->user, screen->view(), [](auto&&...) {});
    ASSERT_TRUE(overlay);
    layout();
    const CGRect card = overlay->contentView->frame();
    EXPECT_EQ(card.origin.x, 25);
    EXPECT_EQ(card.size.width, overlay->bounds().size.width - 50);
    EXPECT_DOUBLE_EQ(CGRectGetMidY(card), CGRectGetMidY(overlay->bounds()));
    EXPECT_EQ(overlay->titleLabel->frame(), (CGRect{10, 20, card.size.width - 20, 14}));
    const CGRect avatar = overlay->avatarView->frame();
    // The vertical chain can be followed in numbers: the title ends at 34, the avatar runs from 49
    // to 124, the nickname box from 144 to 188, the line is at 208, the button runs from 228 to
    // 272, and 20 more below it make the card 292 high. Changing one height moves everything
    // beneath it.
    EXPECT_EQ(avatar, (CGRect{(card.size.width - 75) / 2, 49, 75, 75}));
    EXPECT_EQ(overlay->cameraButton->frame(), (CGRect{CGRectGetMaxX(avatar) - 24, CGRectGetMaxY(avatar) - 24, 22, 22}));
    EXPECT_EQ(overlay->avatarProgressView->frame(), overlay->avatarView->bounds());
    EXPECT_TRUE(overlay->avatarProgressView->isHidden());
    const CGRect box = overlay->nicknameContainerView->frame();
    EXPECT_EQ(box, (CGRect{25, CGRectGetMaxY(avatar) + 20, card.size.width - 50, 44}));
    EXPECT_EQ(overlay->nicknameLabel->text(), "昵称：");
    EXPECT_EQ(overlay->nicknameLabel->frame().origin.x, 14);
    EXPECT_EQ(overlay->nicknameField->frame().origin.x, CGRectGetMaxX(overlay->nicknameLabel->frame()));
    EXPECT_EQ(CGRectGetMaxX(overlay->nicknameField->frame()), box.size.width - 14);
    EXPECT_EQ(overlay->separatorLine->frame().origin.y, CGRectGetMaxY(box) + 20);
    const CGRect button = overlay->completeButton->frame();
    EXPECT_EQ(button, (CGRect{box.origin.x, overlay->separatorLine->frame().origin.y + 20, box.size.width, 44}));
    // Half of the button's height of 44, which makes its ends full half circles; the two have to
    // change together.
    EXPECT_EQ(overlay->completeButton->layer()->cornerRadius, 22);
    EXPECT_EQ(card.size.height, CGRectGetMaxY(button) + 20);
    EXPECT_FALSE(findViewByText("点击设置头像"));

    overlay->nicknameField->becomeFirstResponder();
    advance(1);
    layout();
    const CGRect keyboard = overlay->convertRectFromView(UIKeyboard::shared()->frame(), nullptr);
    // Half of the covered height keeps the card centred in what remains visible. With an overlay
    // 568 high and the keyboard's top at 352, 216 are covered and the shift is -108: the centre
    // moves from 284 to 176, the middle of the free 352.
    EXPECT_DOUBLE_EQ(overlay->centerYOffset, -(overlay->bounds().size.height - keyboard.origin.y) / 2);
    EXPECT_DOUBLE_EQ(overlay->contentView->frame().origin.y, card.origin.y + overlay->centerYOffset);
    overlay->nicknameField->userPressReturn();
    EXPECT_EQ(overlay->nicknameField->text(), "小明") << "the return key typed nothing";
    ASSERT_EQ(host->lastUpdate.size(), 3u);
    EXPECT_EQ(host->lastUpdate[0], "小明");
}

TEST_F(CompletingViewTest, ATapOutsideClosesWithoutCallingBackButNotWhileEditing) {
    bool calledBack = false;
    auto overlay =
        BBSUserInfoCompletingView::completingViewWithUser(host->user, screen->view(), [&](auto&&...) { calledBack = true; });
    ASSERT_TRUE(overlay);
    layout();
    overlay->nicknameField->becomeFirstResponder();
    // The card begins 25 from the side, so x = 10 lies beside it at any height. The same point is
    // tapped twice, and only the editing state differs between the two taps.
    tapAt({10, 80});
    EXPECT_TRUE(overlay->superview()) << "the first tap only ends the editing";
    EXPECT_FALSE(overlay->nicknameField->isEditing());
    tapAt({10, 80});
    EXPECT_FALSE(overlay->superview());
    EXPECT_FALSE(calledBack);
    EXPECT_EQ(host->calls["update"], 0);
}

}  // namespace
