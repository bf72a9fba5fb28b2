// Another user's follows and fans, made through the app's registration of the key a web page's
// bridge uses, on the personal tab's stack, against the sandbox's follow graph; buttons and the
// confirmation pressed by touches.

#include "me/follows/AttentionCommonTableViewCell.h"
#include "me/follows/MyAtAndFansNoScreenedViewController.h"
#include "me/follows/MyAttentionAndFansViewController.h"
#include "network/core/AppConfig.h"
#include "platform/uikit/images/UIImage.h"
#include "routing/BaseWebViewController.h"
#include "me/tests/MeScenarioTest.h"
#include "ui/base/ScreenKeys.h"

namespace {

// Checks who follows whom on two screens: another person's follows or fans, and the student's own
// list. Setup stops at the personal tab as a visitor, and a test that needs a relation signs in
// first. Lists are made through their registered keys and pushed on that tab, then a row is found
// by user number and its button tapped. The outcome is read twice, from the focus_type in the
// row's model and from the button's picture. In these tests "0" is no tie, "1" followed by the
// student, "2" following the student and "3" mutual.
class FollowsTest : public MeScenarioTest {
protected:
    void SetUp() override {
        MeScenarioTest::SetUp();
        launchOnPersonalTab();
    }
    // Type 1 opens the fans and 0 the follows, of the person with that number and role. Null when
    // the registration refuses the arguments, in which case nothing is pushed.
    Ref<MyAtAndFansNoScreenedViewController> open(const std::string& number, const std::string& role, long type) {
        auto screen = kMyAtAndFansNoScreenedViewController.makeAs<MyAtAndFansNoScreenedViewController>(number, role, type);
        if (!screen) return nullptr;
        screen->hidesBottomBarWhenPushed = true;
        meTab()->pushViewController(screen, false);
        settle();
        return screen;
    }
    // When own is given it is searched and list is not touched, so list may then be null; without
    // own, list must be a real page. Null when no drawn cell has that number. Callers fetch the
    // row again after a change, as the table may have redrawn it with another cell.
    Ref<AttentionCommonTableViewCell> rowOf(const Ref<MyAtAndFansNoScreenedViewController>& list, const std::string& number,
                                            const Ref<MyAttentionAndFansViewController>& own = nullptr) {
        for (auto& cell : findViewsOfClass<AttentionCommonTableViewCell>(own ? own->tableView : list->tableView))
            if (cell->model() && cell->model()->user_number == number) return cell;
        return nullptr;
    }
    // Compares image objects, not pixels, so it relies on imageNamed giving the same object each
    // time for one name.
    static bool shows(const Ref<AttentionCommonTableViewCell>& cell, const char* picture) {
        return cell->attentionButton->backgroundImageForState(UIControlStateNormal) == UIImage::imageNamed(picture);
    }
};

TEST_F(FollowsTest, FansAndFollowsShowTheStudentsRelationAndTheFirstPageUnlessMutual) {
    signInAsStudent();
    // 王老师 and the student follow each other: the whole list, no footer.
    auto fans = open("880001", "0", 1);
    ASSERT_TRUE(fans);
    EXPECT_EQ(fans->titleLabel->text(), "Ta的粉丝");
    ASSERT_EQ(server.requests("/focus/getFansList").size(), 1u);
    EXPECT_EQ(server.requests("/focus/getFansList").back().field("user_number"), "880001");
    EXPECT_EQ(fans->listArray.size(), 5u);
    EXPECT_FALSE(findViewByText("相互关注后你可以看到更多"));
    struct Row {
        const char* number;
        const char* role;
        const char* picture;
    };
    // The picture tells what the student can do, not who follows whom: 3003 already follows the
    // student, yet shows the add picture because the student has not followed back.
    for (const Row& r : {Row{"3001", "学生", "ic_add_attention_n"}, Row{"3003", "学生", "ic_add_attention_n"},
                         Row{"6001", "机构", "ic_add_attention_n"}}) {
        auto cell = rowOf(fans, r.number);
        ASSERT_TRUE(cell) << r.number;
        EXPECT_EQ(cell->detailLabel->text(), r.role) << r.number;
        EXPECT_TRUE(shows(cell, r.picture)) << r.number;
    }
    meTab()->popToRootViewControllerAnimated(false);
    settle();

    // A student the signed-in one has no tie with: the first page and the footer.
    auto follows = open("3001", "2", 0);
    ASSERT_TRUE(follows);
    EXPECT_EQ(follows->titleLabel->text(), "Ta的关注");
    ASSERT_EQ(server.requests("/focus/getFocusList").size(), 1u);
    EXPECT_TRUE(findViewByText("相互关注后你可以看到更多"));
    auto teacher = rowOf(follows, "880001");
    ASSERT_TRUE(teacher);
    // Mutual describes the signed-in student and 880001, although the list belongs to 3001; the
    // rows of another person's list still show the viewer's own relations.
    EXPECT_TRUE(shows(teacher, "ic_mutual_attention_n"));
}

TEST_F(FollowsTest, FollowingAndUnfollowingAskFirstAndMoveTheRelation) {
    signInAsStudent();
    auto fans = open("880001", "0", 1);
    ASSERT_TRUE(fans);
    // The steps run in order on one open list, and the third needs the second: 3001 can only be
    // unfollowed once it has gone from "0" to "1".
    struct Step {
        const char* number;
        const char* title;  // of the confirmation
        const char* after;  // focus_type after the server agreed
        const char* picture;
    };
    // 3003 follows the student ("2"): a follow makes it mutual; 3001 ("0") becomes followed, then
    // an unfollow brings it back to "0".
    for (const Step& s :
         {Step{"3003", "添加关注", "3", "ic_mutual_attention_n"}, Step{"3001", "添加关注", "1", "ic_already_attention_n"},
          Step{"3001", "取消关注", "0", "ic_add_attention_n"}}) {
        auto cell = rowOf(fans, s.number);
        ASSERT_TRUE(cell) << s.number;
        tap(cell->attentionButton);
        runUntilIdle();
        ASSERT_TRUE(findViewByText(s.title)) << s.number;
        ASSERT_TRUE(tapText("确定"));
        settle();
        // Fetched again because the cell held from before the tap may no longer be the one that
        // draws this person.
        cell = rowOf(fans, s.number);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->model()->focus_type.value_or(""), s.after) << s.number << " " << s.title;
        EXPECT_TRUE(shows(cell, s.picture)) << s.number << " " << s.title;
        advance(1.5);
    }
    // "取消" changes nothing and sends nothing.
    size_t sent = server.requests("/focus/addFocus").size();
    tap(rowOf(fans, "3002")->attentionButton);
    runUntilIdle();
    ASSERT_TRUE(tapText("取消"));
    settle();
    EXPECT_EQ(server.requests("/focus/addFocus").size(), sent);
    EXPECT_EQ(rowOf(fans, "3002")->model()->focus_type.value_or(""), "0");
}

TEST_F(FollowsTest, AnAnonymousTapAsksForTheLoginAndRowsOpenThePersonsPage) {
    auto fans = open("880001", "0", 1);
    ASSERT_TRUE(fans);
    tap(rowOf(fans, "3001")->attentionButton);
    settle();
    EXPECT_EQ(visibleControllerClassName(), "NewLoginViewController");
    EXPECT_TRUE(server.requests("/focus/addFocus").empty());
    // Closing the login uncovers the fans list again, which the loop below taps. The signed-out
    // state remains, so it also shows that rows open without an account.
    std::dynamic_pointer_cast<BaseViewController>(visibleController())->closeAction(nullptr);
    settle();

    const std::string site = UIApplication_AppConfig::appConfig()->mobileUrl().value_or("");
    struct Opens {
        const char* number;
        const char* screen;
        std::string url;  // of a web page
    };
    // The address depends on the kind of person: the institution 6001 goes to /i/6001, while the
    // students 3001 and 1001 go to /x/ and their number. The site part comes from the app's
    // configuration, so it follows the server in use.
    for (const Opens& o :
         {Opens{"6001", "BaseWebViewController", site + "/i/6001"}, Opens{"3001", "BaseWebViewController", site + "/x/3001"},
          Opens{"1001", "BaseWebViewController", site + "/x/1001"}}) {
        tap(rowOf(fans, o.number));
        settle();
        EXPECT_EQ(visibleControllerClassName(), o.screen) << o.number;
        if (auto page = std::dynamic_pointer_cast<BaseWebViewController>(visibleController())) {
            EXPECT_EQ(page->url().value_or(""), o.url) << o.number;
        }
        meTab()->popViewControllerAnimated(false);
        settle();
    }
}

TEST_F(FollowsTest, OnlyNumbersFromAPageOpenTheList) {
    // A path in the number, an added parameter in the role and an empty number must each give no
    // screen, and so no request. The first pair is spelt out to give the list its element type.
    for (auto [number, role] : {std::pair{"880001/../x", "0"}, {"880001", "0&a=1"}, {"", "0"}})
        EXPECT_FALSE(kMyAtAndFansNoScreenedViewController.make(number, role, 1)) << number << " " << role;
    EXPECT_TRUE(server.requests("/focus/getFansList").empty());
}

}  // namespace

namespace {

TEST_F(FollowsTest, TheStudentsOwnListFollowsAtOnceAndUnfollowsAfterAsking) {
    signInAsStudent();
    auto list = kMyAttentionAndFansViewController.makeAs<MyAttentionAndFansViewController>(0);
    ASSERT_TRUE(list);
    meTab()->pushViewController(list, false);
    settle();
    EXPECT_EQ(list->titleLabel->text(), "我的关注");
    ASSERT_FALSE(server.requests("/focus/getFocusList").empty());
    // The page is given only the list type; the number and role in the request must come from the
    // signed-in account.
    EXPECT_EQ(server.requests("/focus/getFocusList").back().field("user_number"), "1001");
    EXPECT_EQ(server.requests("/focus/getFocusList").back().field("user_role"), "2");
    // 1001 follows 880001 (mutual) and 880002; a teacher's unfollow says it leaves the list.
    auto teacher = rowOf(nullptr, "880002", list);
    ASSERT_TRUE(teacher);
    EXPECT_EQ(teacher->model()->focus_type.value_or(""), "1");
    tap(teacher->attentionButton);
    runUntilIdle();
    EXPECT_TRUE(findViewByText("取消关注后，该联系人将从你的关注列表中移除"));
    ASSERT_TRUE(tapText("确定"));
    settle();
    // The person stays in the list with "0" after the unfollow, which is what lets the same row be
    // tapped again below to follow back.
    teacher = rowOf(nullptr, "880002", list);
    ASSERT_TRUE(teacher) << "an unfollowed person stays until the next first page";
    EXPECT_EQ(teacher->model()->focus_type.value_or(""), "0");
    advance(1.5);
    // Following again needs no confirmation.
    size_t asked = server.requests("/focus/addFocus").size();
    tap(teacher->attentionButton);
    settle();
    EXPECT_EQ(server.requests("/focus/addFocus").size(), asked + 1);
    EXPECT_EQ(rowOf(nullptr, "880002", list)->model()->focus_type.value_or(""), "1");
}

TEST_F(FollowsTest, AnEmptyOwnListSaysWhereItWasOpenedFrom) {
    // A student who follows nobody: the text by selfType.
    for (auto [selfType, text] : {std::pair{0L, "空空如也，去关注一些人吧"}, {1L, "空空如也，多找几个人关注你吧"}}) {
        auto list = kMyAttentionAndFansViewController.make(selfType);
        meTab()->pushViewController(list, false);
        settle();
        EXPECT_TRUE(findViewByText(text)) << selfType;
        meTab()->popToRootViewControllerAnimated(false);
        settle();
    }
}

}  // namespace
