// The forum's host boundary, its request building, the photo files, the palette and the home's
// badge: routing by protocol, the unread count, requests as a table of cases, private folders.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "forum/core/BBSDiskOperateUtil.h"
#include "forum/core/BBSFramework.h"
#include "forum/core/BBSGuideView.h"
#include "forum/core/BBSNetwork.h"
#include "forum/core/BBSViewController.h"
#include "forum/tests/ForumTestHost.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

// Runs the singleton BBSFramework against a recording host. The singleton outlives a test, so
// whatever a test plugs into it has to be unplugged again, or the next test would get its answers
// from a stale host.
class ForumCoreTest : public UIKitTest {
protected:
    // The base class sets up first, and TearDown goes the other way round: the delegates are
    // removed while the platform set up by UIKitTest is still there.
    void SetUp() override {
        UIKitTest::SetUp();
        forum = BBSFramework::sharedInstance();
        forum->setUniqueDelegate(unique);
    }
    // Besides the unique delegate, the three per-protocol ones are cleared, since a test may have
    // set one and then left early through a failed ASSERT.
    void TearDown() override {
        forum->setUniqueDelegate(nullptr);
        forum->userDelegate.reset();
        forum->logDelegate.reset();
        forum->networkDelegate.reset();
        UIKitTest::TearDown();
    }
    Ref<BBSFramework> forum;
    // The shared pointer kept here holds the host for the whole test. Tests change its fields
    // directly to decide the next answer and read its counters afterwards.
    std::shared_ptr<ForumTestHost> unique = std::make_shared<ForumTestHost>();
};

TEST_F(ForumCoreTest, EachQuestionGoesToItsProtocolsDelegateElseToTheUniqueOne) {
    auto users = std::make_shared<ForumTestHost>();
    users->user = make<BBSUser>();
    forum->userDelegate = users;
    EXPECT_EQ(forum->bbsGetLoginUser(), users->user);
    // Reading a counter that was not yet touched gives 0, so this line says that the unique host
    // was not asked in addition to the user delegate.
    EXPECT_EQ(unique->calls["user"], 0);
    forum->bbsShareWithDictionary(Json::object(), nullptr);  // no sharing delegate: the unique one
    EXPECT_EQ(unique->calls["share"], 1);
    EXPECT_EQ(users->calls["share"], 0);

    users.reset();  // held weakly: gone, so the unique one answers again
    EXPECT_EQ(forum->bbsGetLoginUser(), nullptr);
    // The count is 1 and not 2, because the first question went to the user delegate. The null
    // user comes from the unique host, which has none set.
    EXPECT_EQ(unique->calls["user"], 1);

    // No delegate at all: nothing happens, nothing is answered, the development base remains.
    forum->setUniqueDelegate(nullptr);
    EXPECT_EQ(forum->bbsGetLoginUser(), nullptr);
    EXPECT_EQ(forum->bbsEnvironmentType(), 0);
    EXPECT_EQ(forum->bbsBaseURLString(), "http://dev-forum-api.quorvel.com");
    EXPECT_EQ(forum->bbsNavigateToBBSViewControllerFromViewController(nullptr, false), nullptr);
}

// The host's own base wins whenever it is not empty, even with environment 1. With an empty one, 1
// gives the beta base, 0 the development base, and both 2 and the unlisted value 7 give the https
// base.
TEST_F(ForumCoreTest, AnEmptyHostBaseGivesTheBuiltInBaseOfTheEnvironment) {
    struct Case {
        long environment;
        std::string host, expected;
    } cases[] = {
        {1, "", "http://beta-forum-api.quorvel.com"},
        {7, "", "https://forum-api.quorvel.com"},
        {2, "", "https://forum-api.quorvel.com"},
        {0, "", "http://dev-forum-api.quorvel.com"},
        {1, "http://127.0.0.1:9/api", "http://127.0.0.1:9/api"},
    };
    // Both inputs are written in each round, so the rows do not depend on their order. The
    // streamed environment and host tell which row failed.
    for (const auto& c : cases) {
        unique->environment = c.environment;
        unique->base = c.host;
        EXPECT_EQ(forum->bbsBaseURLString(), c.expected) << c.environment << " " << c.host;
    }
}

TEST_F(ForumCoreTest, OptionalHostAnswersAndTheHomePageLabel) {
    // A host without the teacher confirmation: (nil, YES) at once, and NO.
    bool called = false, goOn = false;
    // The callback runs before the call returns, hence no waiting here. In the lambda, called
    // becomes true only for a null confirmation, so the later check covers the argument as well as
    // the call itself.
    EXPECT_FALSE(forum->bbsRequireTeacherConfirmationWithCallback(
        [&](const Ref<BBSTeacherConfirmation>& c, bool go) { called = c == nullptr, goOn = go; }, nullptr));
    EXPECT_TRUE(called && goOn);
    unique->teacherConfirmation = true;
    // With a host that does answer, the result turns to true. A null callback and a null
    // controller are accepted on this path.
    EXPECT_TRUE(forum->bbsRequireTeacherConfirmationWithCallback(nullptr, nullptr));

    // A log delegate without page ends gets the starts only; a nil sku is a plain start.
    unique->answersPageEnds = false;
    forum->beginLogPageView("BBSViewController");
    forum->beginLogPageView("BBSViewController", std::nullopt);
    forum->beginLogPageView("BBSGroup", std::string("11"));
    forum->endLogPageView("BBSViewController", 1);
    // Four calls leave three entries: the end is missing because the host does not take page ends.
    // The sku "11" is appended to its page's name, while nullopt leaves the same text as the call
    // without a sku.
    EXPECT_EQ(unique->pages,
              (std::vector<std::string>{"begin BBSViewController", "begin BBSViewController", "begin BBSGroup 11"}));

    // Role 2 reads as student and role 0 as teacher. Role 1 has no word of its own and comes back
    // as its digits.
    EXPECT_EQ(BBSFramework::homePageRoleLabel(2), "学生");
    EXPECT_EQ(BBSFramework::homePageRoleLabel(0), "老师");
    EXPECT_EQ(BBSFramework::homePageRoleLabel(1), "1");
}

TEST_F(ForumCoreTest, ModifyAvatarHandsTheOverlayAUserWithoutAvatarAndAFailedLoginEndsTheFlow) {
    Ref<BBSUser> shown;
    // completingOverlay gives a reference to a replaceable hook, so the test can catch the user
    // that would be shown instead of building the real overlay. The lambda refers to a local
    // variable and must be taken out before the test ends.
    BBSFramework::completingOverlay() = [&](const Ref<BBSUser>& user, const Ref<UIView>&, BBSUserDelegate::UserCallback) {
        shown = user;
    };
    auto screen = make<UIViewController>();
    showWindow(screen);
    unique->user = make<BBSUser>();
    unique->user->avatarURLString = "http://pictures/me.png";
    forum->bbsRequireModifyAvatarFromViewController(screen, nullptr);
    ASSERT_TRUE(shown);
    // The host's user has an avatar, yet the overlay receives an empty one. A change that passes
    // the user through untouched would fail here.
    EXPECT_TRUE(shown->avatarURLString.empty());

    shown = nullptr;
    unique->user = nullptr;
    bool calledBack = false;
    // With no user from the host, the flow stops without an overlay and without telling the
    // caller. Code that starts this flow therefore can't count on its callback. The variadic
    // lambda fits whatever arguments the callback type has.
    forum->bbsRequireModifyNicknameFromViewController(screen, [&](auto&&...) { calledBack = true; });
    EXPECT_FALSE(shown);
    EXPECT_FALSE(calledBack);
    BBSFramework::completingOverlay() = nullptr;
}

TEST_F(ForumCoreTest, TheUnreadCountIsStoredAndAnnouncedOnEveryWrite) {
    // The count lives in the user defaults under this key, so the stored value is removed first. A
    // missing key reads as 0.
    NSUserDefaults::standardUserDefaults()->removeObjectForKey("BBSFramework_messageUnreadCount");
    EXPECT_EQ(forum->messageUnreadCount(), 0);  // a fresh install
    int posts = 0;
    auto token = NSNotificationCenter::defaultCenter()->addObserverForName(BBSMessageUnreadCountDidChangeNotification, nullptr,
                                                                           nullptr, [&](const NSNotification&) { ++posts; });
    forum->setMessageUnreadCount(120);
    forum->setMessageUnreadCount(120);
    // Writing 120 a second time posts again, although nothing changed. Observers get one
    // notification per write and must cope with repeats.
    EXPECT_EQ(posts, 2);
    EXPECT_EQ(NSUserDefaults::standardUserDefaults()->integerForKey("BBSFramework_messageUnreadCount"), 120);
    // The observer's block refers to the local counter, so it is removed before that counter goes
    // out of scope. Later writes in other tests would otherwise reach it.
    NSNotificationCenter::defaultCenter()->removeObserver(token.get());

    struct Case {
        long count;
        std::string text;
    } badges[] = {{150, "99"}, {120, "99"}, {99, "99"}, {7, "7"}, {0, ""}, {-3, ""}};
    // The badge stops at "99" with no plus sign: 99, 120 and 150 look alike. Zero and negative
    // counts give an empty text, and 7 stays "7".
    for (const auto& c : badges) EXPECT_EQ(BBSViewController::badgeText(c.count), c.text) << c.count;
}

TEST_F(ForumCoreTest, RequestsJoinBaseAndPathAsTheyAreAndPutFieldsByMethod) {
    unique->commonFields = Json{{"timestamp", "100"}, {"auth_token", "T"}};
    auto network = BBSNetwork::sharedInstance();
    struct Case {
        std::string base;
        long method;
        Json fields;
        std::string url;
        Json post, get;
    } cases[] = {
        {"http://h", 1, Json{{"next_cursor", 2}}, "http://h/forum/hotThread",
         Json{{"timestamp", "100"}, {"auth_token", "T"}, {"next_cursor", 2}}, Json::object()},
        {"http://h/", 1, Json::object(), "http://h//forum/hotThread", Json{{"timestamp", "100"}, {"auth_token", "T"}},
         Json::object()},
        {"http://h", 0, Json{{"timestamp", "7"}}, "http://h/forum/hotThread", Json::object(),
         Json{{"timestamp", "7"}, {"auth_token", "T"}}},
    };
    // In the third row the common timestamp "100" meets the call's own "7", and the call's value
    // wins while auth_token is still added. The first row shows that a number stays a number:
    // next_cursor is 2, not "2".
    for (const auto& c : cases) {
        unique->base = c.base;
        auto request = network->requestParamsWithAPIPath("/forum/hotThread", c.fields, c.method);
        EXPECT_EQ(request->url, c.url);
        EXPECT_EQ(request->httpMethod(), c.method);
        EXPECT_EQ(request->urlPostParams(), c.post) << c.url;
        EXPECT_EQ(request->urlGetParams(), c.get) << c.url;
        EXPECT_EQ(request->maxRetryCount, 0u);
        EXPECT_EQ(request->requestTimeOut, 60);
    }
    unique->commonFields = nullptr;  // no common fields: the call's own only
    // A null set of common fields has to be merged like an empty one. The single field of the call
    // is then the whole body.
    EXPECT_EQ(network->requestParamsWithAPIPath("/x", Json{{"a", 1}}, 1)->urlPostParams(), (Json{{"a", 1}}));
}

// The first part has no number and the following ones count from 1. The file name is built from
// the part name and not from the path: "/p/b.jpg" goes out as "attachment1.jpg".
TEST_F(ForumCoreTest, AnUploadNamesItsPartsAttachmentAttachment1AndSoOn) {
    unique->base = "http://h";
    unique->commonFields = Json{{"timestamp", "100"}};
    auto network = BBSNetwork::sharedInstance();
    auto three = network->requestParamsWithImageFilePaths({"/p/a.jpg", "/p/b.jpg", "/p/c.jpg"});
    EXPECT_EQ(three->url, "http://h/storage/uploadImage");
    // The common fields travel as ordinary post fields next to the files. The paths themselves do
    // not appear among them.
    EXPECT_EQ(three->urlPostParams(), (Json{{"timestamp", "100"}}));
    ASSERT_EQ(three->fileParams().size(), 3u);
    const char* names[] = {"attachment", "attachment1", "attachment2"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(three->fileParams()[i].first, names[i]);
        EXPECT_EQ(three->fileParams()[i].second->fileName.value_or(""), std::string(names[i]) + ".jpg");
        EXPECT_EQ(three->fileParams()[i].second->mimeType.value_or(""), "image/jpg");
    }
    // An empty list still gives a request object, one without file parts. The line would crash if
    // null came back instead.
    EXPECT_TRUE(network->requestParamsWithImageFilePaths({})->fileParams().empty());
}

TEST_F(ForumCoreTest, PhotoFilesGoNewIntoAPrivateFolderAndTheFolderGoesWhole) {
    std::vector<std::string> paths;
    const Bytes jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3};
    ASSERT_TRUE(BBSDiskOperateUtil::saveImageToTempDirectory(jpeg, "8812345", paths));
    // The same bytes are saved twice under the same folder name. The second call adds its path to
    // the vector and takes a new file name, so an earlier photo is not overwritten.
    ASSERT_TRUE(BBSDiskOperateUtil::saveImageToTempDirectory(jpeg, "8812345", paths));
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_NE(paths[0], paths[1]);
    auto folder = BBSDiskOperateUtil::directoryPath("8812345");
    EXPECT_EQ(std::filesystem::path(paths[0]).parent_path(), std::filesystem::path(folder));
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    // The mask keeps the nine permission bits and drops the file type bits. 0700 means that the
    // owner alone may list, enter or write the folder.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(std::filesystem::file_size(paths[0]), jpeg.size());

    EXPECT_TRUE(BBSDiskOperateUtil::deleteTargetFile(folder));
    EXPECT_FALSE(std::filesystem::exists(folder));
    // Deleting is repeatable: a path that is already gone counts as success, so callers need not
    // check first. An empty path is the exception and gives false.
    EXPECT_TRUE(BBSDiskOperateUtil::deleteTargetFile(folder));  // twice: nothing left, YES
    EXPECT_FALSE(BBSDiskOperateUtil::deleteTargetFile(""));

    // A folder someone else could write into, a link, or a name leaving the folder: refused.
    auto open = BBSDiskOperateUtil::directoryPath("8812346");
    // The folder is made first and opened up by a separate chmod, because the process umask would
    // take bits away from the mode used at creation.
    std::filesystem::create_directories(open);
    ::chmod(open.c_str(), 0777);
    auto link = BBSDiskOperateUtil::directoryPath("8812347");
    std::filesystem::create_directory_symlink(open, link);
    for (const char* name : {"8812346", "8812347", "../8812348", ""}) {
        std::vector<std::string> none;
        EXPECT_FALSE(BBSDiskOperateUtil::saveImageToTempDirectory(jpeg, name, none)) << name;
        // A refused save leaves the caller's vector untouched, so a path in the list stands for a
        // file that was written.
        EXPECT_TRUE(none.empty());
    }
    // Removing the link deletes the link itself and not the folder behind it, which is why the
    // folder needs its own removal.
    std::filesystem::remove(link);
    std::filesystem::remove_all(open);
}

TEST_F(ForumCoreTest, ThePaletteAndTheBundlePictures) {
    EXPECT_TRUE(UIColor_VXCommon::bbs_blue_600()->isEqual(UIColor_VXCommon::bbs_blue()));
    // The starting values are the opposite of what is expected, so a getRed that writes nothing
    // would fail. The sum is 0 for black, and the alpha of 0.6 makes it a see-through mask.
    CGFloat r = 1, g = 1, b = 1, a = 0;
    UIColor_VXCommon::bbs_bg_mask()->getRed(&r, &g, &b, &a);
    EXPECT_EQ(r + g + b, 0);
    EXPECT_NEAR(a, 0.6, 1e-6);
    UIColor_VXCommon::bbs_orange()->getRed(&r, &g, &b, &a);
    // The components are fractions of 1. Scaled by 255 and compared within 0.5, they must land on
    // the bytes ff and 91, that is 255 and 145.
    EXPECT_NEAR(r * 255, 0xff, 0.5);
    EXPECT_NEAR(g * 255, 0x91, 0.5);
    EXPECT_EQ(UIImage_BBSFramework::imageNamedInBBSFrameworkBundle("no-such-picture.png"), nullptr);
}

}  // namespace

#include "forum/ForumScreens.h"
#include "ui/base/ScreenKeys.h"

namespace {

TEST_F(ForumCoreTest, TheRegisteredHomeShowsItsPagesAndTheUnreadBadge) {
    // The screens have to be registered before the key can make one. The key returns the general
    // screen type, so the cast also proves that the right class was registered.
    registerForumScreens();
    auto screen = kMyBBSViewController.make(false);
    auto home = std::dynamic_pointer_cast<MyBBSViewController>(screen);
    ASSERT_TRUE(home);
    EXPECT_FALSE(home->showInTabBarController());
    EXPECT_TRUE(home->hidesBottomBarWhenPushed);
    // A plain root goes below the home, so that the home is a pushed screen. The order of the bar
    // buttons checked further down is the one for this case.
    auto root = make<UIViewController>();
    auto navigation = make<UINavigationController>(root);
    showWindow(navigation);
    navigation->pushViewController(home, false);
    runUntilIdle();
    layout();
    EXPECT_NE(findViewByText("话题小组"), nullptr);
    EXPECT_NE(findViewByText("热门帖子"), nullptr);
    // Pushed: messages outermost on the right, then my forum.
    auto right = home->getRightBarButtonItems();
    ASSERT_EQ(right.size(), 2u);
    EXPECT_EQ(right[0]->customView, home->messagesButton);
    EXPECT_EQ(right[1]->customView, home->myBBSBarButton);

    forum->setMessageUnreadCount(120);
    // The label changes inside the setter call: there is no idle run or layout between the write
    // and the check. The badge follows the rule tested above, so 120 reads "99", and 0 hides the
    // label.
    EXPECT_EQ(home->messageUnreadCountLabel->text(), "99");
    EXPECT_FALSE(home->messageUnreadCountLabel->isHidden());
    forum->setMessageUnreadCount(0);
    EXPECT_TRUE(home->messageUnreadCountLabel->isHidden());
    navigation.reset();
    home.reset();
    screen.reset();
    // The test lets go of the navigation and the home first and then moves the clock on, so that
    // work still pending comes due within this test and not in the next one.
    advance(1);
}

TEST_F(ForumCoreTest, TheGuidePointsAtTheBarButtonsAndTwoTouchesEndItForGood) {
    registerForumScreens();
    auto home = std::dynamic_pointer_cast<MyBBSViewController>(kMyBBSViewController.make(false));
    auto navigation = make<UINavigationController>(make<UIViewController>());
    auto window = showWindow(navigation);
    navigation->pushViewController(home, false);
    runUntilIdle();
    layout();
    auto guide = findViewOfClass<BBSGuideView>();
    ASSERT_TRUE(guide);
    // The guide hangs on the window and not on the home's own view, which lets it cover the
    // navigation bar whose buttons it points at.
    EXPECT_EQ(guide->superview(), window);
    EXPECT_FALSE(guide->personalImageView->isHidden());
    EXPECT_TRUE(guide->messagesImageView->isHidden());
    // The first arrow sits at the my-forum button (right half: its right edge in line with it).
    const CGRect button = home->myBBSBarButton->convertRectToView(home->myBBSBarButton->bounds(), window);
    // The button's rectangle was converted to window coordinates, the same space the guide's
    // pictures are compared in. The right edges must match exactly, without a tolerance.
    EXPECT_EQ(CGRectGetMaxX(guide->personalImageView->frame()), CGRectGetMaxX(button));
    // The picture starts at the button's top but no higher than 5 points: a button at 2 would give
    // 5, one at 20 gives 20.
    EXPECT_EQ(guide->personalImageView->frame().origin.y, std::max<CGFloat>(button.origin.y, 5));

    tap(guide);
    EXPECT_TRUE(guide->personalImageView->isHidden());
    EXPECT_FALSE(guide->messagesImageView->isHidden());
    // The first touch only swaps the two arrows. The flag is stored with the second touch,
    // together with the guide leaving the window.
    EXPECT_FALSE(NSUserDefaults::standardUserDefaults()->boolForKey("BBSGuide_wasShown"));
    tap(guide);
    EXPECT_FALSE(guide->superview());
    EXPECT_TRUE(NSUserDefaults::standardUserDefaults()->boolForKey("BBSGuide_wasShown"));

    // Never again, also on a later appearance.
    navigation->pushViewController(make<UIViewController>(), false);
    // Pushing another screen and popping it makes the home appear a second time. With the flag
    // stored, no new guide may be found in the window.
    navigation->popViewControllerAnimated(false);
    runUntilIdle();
    EXPECT_FALSE(findViewOfClass<BBSGuideView>());
    navigation.reset();
    home.reset();
    advance(1);
}

}  // namespace
