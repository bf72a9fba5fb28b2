// The QR card: its name line and avatar, the code read back from the rendered card, and the
// album save with its HUD, on success and on failure.
#include <filesystem>

#include "app/Base/Model/TeacherBaseModel.h"
#include "findteacher/FindTeacherScreens.h"
#include "findteacher/TeacherQRViewController.h"
#include "findteacher/tests/FindTeacherTestSupport.h"
#include "platform/foundation/NSError.h"
#include "platform/media/ALAssetsLibrary.h"
#include "platform/media/AVMetadataMachineReadableCodeObject.h"
#include "platform/media/detail/CodeReader.h"
#include "platform/permissions/PermissionProvider.h"
#include "platform/render/ViewRenderer.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/uikit/images/PhotoLibraryFiles.h"
#include "platform/uikit/images/UIImageView.h"
#include "teacher/Model/TeacherDetailHomeModel.h"
#include "teacher/TeacherDetailHomeViewController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/AsynImageView.h"

namespace fs = std::filesystem;

namespace {

// The tests both put this link on the card and expect it back from the rendered code, so a change
// here moves input and expectation together.
constexpr const char* kShareURL = "https://m.quorvel.example/teacher/880017?source=qr";

// Gives the tests a window to present in and holds the pop-up of the card shown last, because the
// card itself is returned to the test while closing goes through `alert`.
class TeacherQRTest : public FindTeacherTest {
protected:
    void SetUp() override {
        FindTeacherTest::SetUp();
        root = make<UIViewController>();
        showWindow(root);
        // Set again before each test, so the refusal that the failure test leaves behind does not
        // reach the next test of this fixture, where a save has to get as far as the write.
        PermissionProvider::forKind(PermissionKindPhotos)->status = PlatformAuthorizationAuthorized;
    }
    // Builds the card directly rather than through its screen key, and lays it out before
    // returning so that frames can be read at once. `alert` is overwritten by each call, so a test
    // that shows several cards dismisses one before presenting the next.
    Ref<TeacherQRViewController> present(Json share, std::optional<std::string> name, std::optional<std::string> avatar) {
        auto card = make<TeacherQRViewController>(std::move(share), std::move(name), std::move(avatar));
        alert = TeacherQRViewController::presentCard(card);
        layout();
        return card;
    }
    // Counts the files directly in the album folder whose extension is exactly ".JPG". With the
    // error code passed in, a folder that does not exist yet gives an empty walk and a count of 0
    // instead of an exception.
    size_t albumPhotos() const {
        fs::path album = fs::path(PhotoLibraryFiles::folder()) / PhotoLibraryFiles::kSavedPhotosAlbum;
        size_t n = 0;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(album, ec)) n += entry.path().extension() == ".JPG";
        return n;
    }
    Ref<CustomAlertView> alert;
};

// What a reader sees of the rendered code: on white, with a margin.
std::optional<std::string> readCode(const Ref<UIView>& view) {
    auto image = ViewRenderer::renderView(view, 2);
    auto bitmap = image->bitmap();
    // The search area is in unit coordinates, so this covers the whole bitmap. Finding no code
    // returns nothing, which makes a comparison with the expected link fail cleanly instead of
    // reading an absent entry.
    auto codes = CodeReader::read(*bitmap, {{0, 0}, {1, 1}}, {AVMetadataObjectTypeQRCode});
    if (codes.empty()) return std::nullopt;
    return codes.front().text;
}

TEST_F(TeacherQRTest, NameLineAndAvatarFromEitherCaller) {
    auto teacher = make<TeacherDetailHomeModel>();
    teacher->profile = make<TeacherBaseModel>();
    teacher->profile->name = "王老师";
    teacher->profile->avatar = "https://img.quorvel.example/a/1.png@1e_90w_90h_1c_0i_1o_90Q_1x.png";
    teacher->share = Json{{"url", "https://m.quorvel.example/t/1"}, {"title", "王老师的主页"}};
    auto fromTeacher = make<TeacherQRViewController>(teacher);
    EXPECT_EQ(fromTeacher->name, std::optional<std::string>("王老师"));
    EXPECT_EQ(jsonText(fromTeacher->share, "url"), "https://m.quorvel.example/t/1");

    // `line` is the expected text under the code and `keptAvatar` the address the card should
    // hold. The first case loses everything from the "@" on, so "1.png@1e_90w…" becomes "1.png";
    // an address without "@" stays whole. A name that is given is followed by two spaces and the
    // suffix, while a missing one leaves the suffix alone, without the spaces.
    struct Case {
        std::optional<std::string> name, avatar;
        std::string line;
        std::optional<std::string> keptAvatar;
    };
    for (const Case& c : {
             Case{"王老师", "https://img.quorvel.example/a/1.png@1e_90w_90h_1c_0i_1o_90Q_1x.png", "王老师  @Quorvel",
                  "https://img.quorvel.example/a/1.png"},
             Case{"", "https://img.quorvel.example/a/2.png", "  @Quorvel", "https://img.quorvel.example/a/2.png"},
             Case{std::nullopt, std::nullopt, "@Quorvel", std::nullopt},
         }) {
        auto card = present(Json{{"url", kShareURL}}, c.name, c.avatar);
        EXPECT_EQ(card->textLabel->text(), c.line);
        EXPECT_EQ(card->avatar, c.keptAvatar);
        EXPECT_EQ(bool(card->avatarImageView), bool(c.keptAvatar));
        if (card->avatarImageView) {
            EXPECT_EQ(card->avatarImageView->superview(), card->imageView);
            // The avatar is a subview of the 200 × 200 code image, so (100, 100) in that view's
            // coordinates is its middle.
            EXPECT_EQ(card->avatarImageView->center(), (CGPoint{100, 100}));
        }
        EXPECT_EQ(card->imageView->frame(), (CGRect{{25, 60}, {200, 200}}));
        // The buttons reach from x = 15 to 235 and the code from 25 to 225, so both are centred on
        // x = 125, with 20 points between the buttons.
        EXPECT_EQ(card->shareBtn->frame(), (CGRect{{15, 286}, {100, 34}}));
        EXPECT_EQ(card->saveBtn->frame(), (CGRect{{135, 286}, {100, 34}}));
        alert->dismissWithClickedButtonIndex(-1, false);
    }
}

TEST_F(TeacherQRTest, TheRenderedCardReadsBackAsTheShareLinkAndAnEmptyLinkGivesNoCode) {
    // This has to run before the registration below: until then the key has no screen behind it
    // and must hand back nothing.
    auto before = kTeacherQRViewController.make(Json::object(), std::nullopt, std::nullopt);
    EXPECT_FALSE(before);
    registerFindTeacherScreens();
    auto made =
        kTeacherQRViewController.makeAs<TeacherQRViewController>(Json{{"url", kShareURL}}, std::string("数学课"), std::nullopt);
    ASSERT_TRUE(made);
    alert = TeacherQRViewController::presentCard(made);
    layout();
    ASSERT_TRUE(made->imageView->image());
    // Renders the whole pop-up, not just the image view, so anything drawn over the code that made
    // it unreadable would fail here.
    EXPECT_EQ(readCode(alert), std::optional<std::string>(kShareURL));
    alert->dismissWithClickedButtonIndex(-1, false);

    // Without a link the card must still open with both buttons and merely lack its image; a
    // missing key and a null value count as the same thing.
    for (Json share : {Json::object(), Json{{"url", nullptr}}, Json{{"url", ""}}}) {
        auto card = present(share, std::string("数学课"), std::nullopt);
        EXPECT_FALSE(card->imageView->image());
        EXPECT_TRUE(card->shareBtn && card->saveBtn);
        alert->dismissWithClickedButtonIndex(-1, false);
    }
}

TEST_F(TeacherQRTest, SavingShowsTheHUDFirstAndClosesOnlyAfterAWriteThatWorked) {
    auto card = present(Json{{"url", kShareURL}}, std::string("王老师"), std::nullopt);
    // Calls the action directly, so the test itself does not turn the loop between the press and
    // the checks that follow.
    card->saveBtnAction(nullptr);
    // The write waits for the next turn of the loop: the HUD is up and nothing is saved yet.
    EXPECT_TRUE(card->progressHUD()->isShown());
    EXPECT_EQ(card->progressHUD()->labelText, "保存中…");
    EXPECT_EQ(albumPhotos(), 0u);
    runUntilIdle();
    EXPECT_EQ(albumPhotos(), 1u);
    EXPECT_EQ(card->progressHUD()->labelText, "已保存");
    EXPECT_EQ(card->progressHUD()->mode, HUDViewModeCustomView);
    EXPECT_TRUE(alert->isVisible());
    // The pop-up stays up for the result delay so the message can be read; the extra half second
    // puts the check clearly past it.
    advance(TeacherQRViewController::kResultDelay + 0.5);
    EXPECT_FALSE(alert->isVisible());
}

TEST_F(TeacherQRTest, AFailedWriteSaysSoAndKeepsTheCard) {
    ALAssetsLibrary::failWritesWith(NSError::errorWithDomain("ALAssetsLibraryErrorDomain", -3310, "denied"));
    auto card = present(Json{{"url", kShareURL}}, std::string("王老师"), std::nullopt);
    tap(card->saveBtn);
    runUntilIdle();
    EXPECT_EQ(card->progressHUD()->labelText, "保存失败");
    // Waits longer than a successful save needs to close the card, which shows that a failure
    // takes down the HUD alone.
    advance(TeacherQRViewController::kResultDelay + 1);
    EXPECT_TRUE(alert->isVisible());
    EXPECT_FALSE(card->progressHUD()->isShown());
    EXPECT_EQ(albumPhotos(), 0u);
    // Clears the forced error first, so the second save can fail for no reason but the refused
    // permission.
    ALAssetsLibrary::failWritesWith(nullptr);

    // Photo access refused: the same result.
    PermissionProvider::forKind(PermissionKindPhotos)->status = PlatformAuthorizationDenied;
    tap(card->saveBtn);
    runUntilIdle();
    EXPECT_EQ(card->progressHUD()->labelText, "保存失败");
    EXPECT_TRUE(alert->isVisible());
}

TEST_F(TeacherQRTest, TheTeacherPagesQREntryOpensTheCardWhichClosesItsHostAfterASave) {
    registerFindTeacherScreens();
    auto teacher = make<TeacherDetailHomeModel>();
    teacher->profile = make<TeacherBaseModel>();
    teacher->profile->name = "王老师";
    teacher->share = Json{{"url", kShareURL}};
    auto home = make<TeacherDetailHomeViewController>();
    home->setHomeModel(teacher);
    home->gotoBrowserQR();
    layout();
    // The page opens the pop-up itself and returns no handle, so the test finds it by class and
    // reaches the card through its content controller.
    auto host = findViewOfClass<CustomAlertView>();
    ASSERT_TRUE(host && host->isVisible());
    auto card = std::dynamic_pointer_cast<TeacherQRViewController>(host->contentController);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->textLabel->text(), "王老师  @Quorvel");
    EXPECT_EQ(card->view()->frame().size, (CGSize{TeacherQRViewController::kWidth, TeacherQRViewController::kHeight}));
    EXPECT_EQ(readCode(host), std::optional<std::string>(kShareURL));
    // Opened by name, the card was given no pop-up: it closes the one it sits in.
    EXPECT_EQ(card->alert(), host);
    tap(card->saveBtn);
    runUntilIdle();
    EXPECT_EQ(card->progressHUD()->labelText, "已保存");
    advance(TeacherQRViewController::kResultDelay + 0.5);
    EXPECT_FALSE(host->isVisible());
}

}  // namespace
