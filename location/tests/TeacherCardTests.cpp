/*
 * Checks the teacher card and what a tap on either kind of map pin opens. The first tests call the
 * card's static text and font functions with small records. The main fixture opens the whole
 * nearby screen on its map and waits for a teacher pin and a group pin, and its tests pass these
 * to the map's selection handler. A teacher pin brings up the card and a group pin a list, and
 * both lead to the teacher page, whose place is taken by a recorder. The last fixture lays out a
 * card on its own and checks its geometry.
 */
#include <gtest/gtest.h>

#include "location/nearby/LbsTeacherInfoView.h"
#include "location/nearby/LbsViewController.h"
#include "location/LocationScreens.h"
#include "location/maps/TeacherAnnotation.h"
#include "location/maps/TeacherGroupAnnotation.h"
#include "location/tests/LocationTestSupport.h"
#include "ui/widgets/AsynImageView.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/testing/RecordingScreenMaker.h"
#include "ui/base/ScreenKeys.h"

namespace {

// A case names only the fields it cares about, so the others are missing from the record.
Ref<TeacherModel> teacher(const Json& fields) { return TeacherModel::initWithDic(fields); }

TEST(TeacherCardTexts, TeachingAgeOrStudentStatus) {
    struct Case {
        Json fields;
        const char* expected;
    };
    // "-1" stands for more than thirty years and a missing age for 0. A teacher_type of "2" wins
    // over the age, so the eight years are not shown.
    for (const auto& c : {Case{{{"school_age", "8"}}, "8年教龄"}, Case{{{"school_age", "-1"}}, "30年以上教龄"},
                          Case{Json::object(), "0年教龄"}, Case{{{"school_age", "8"}, {"teacher_type", "2"}}, "在校大学生"}})
        EXPECT_EQ(LbsTeacherInfoView::teachAgeText(teacher(c.fields)), c.expected) << c.fields.dump();
}

TEST(TeacherCardTexts, FooterFactsEndInTheFreeCourses) {
    struct Case {
        Json fields;
        const char* expected;
    };
    const Json ab = Json::array({"a", "b"});
    // The parts are joined with a middle dot and the free courses come last. A count of "0" adds
    // nothing, and with no other facts the count stands without a dot before it.
    for (const auto& c : {Case{{{"footer_item_list", ab}, {"free_course_count", "3"}}, "a·b·3免费课"},
                          Case{{{"footer_item_list", ab}, {"free_course_count", "0"}}, "a·b"},
                          Case{{{"free_course_count", "2"}}, "2免费课"}, Case{Json::object(), ""}})
        EXPECT_EQ(LbsTeacherInfoView::footerText(teacher(c.fields)), c.expected) << c.fields.dump();
}

// Samples a few sizes per screen class: the name grows from 14 on Base to 16 on Inch47.
TEST(TeacherCardTexts, FontsFollowTheScreenClass) {
    EXPECT_EQ(LbsTeacherInfoView::fontsFor(LBSScreenClass::Base).name, 14);
    EXPECT_EQ(LbsTeacherInfoView::fontsFor(LBSScreenClass::Inch47).name, 16);
    EXPECT_EQ(LbsTeacherInfoView::fontsFor(LBSScreenClass::Inch55).subject, 16);
    EXPECT_EQ(LbsTeacherInfoView::fontsFor(LBSScreenClass::Base).distance, 11);
}

class TeacherCardTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        // Made after the real screens are registered, so that the teacher page's key leads to the
        // recorder. Each call is kept with its arguments, the teacher number first.
        registerLocationScreens();
        page = std::make_unique<RecordingScreenMaker<std::optional<std::string>, long>>(kTeacherDetailsAViewController);
    }
    // The nearby screen opened on its map, with pins of both kinds.
    void openMap() {
        entry = make<NearTeacherViewController>();
        entry->coordinate = {39.9087, 116.4605};
        entry->radius = 3;
        entry->subject = SubjectModel::initWithDic(Json{{"id", 100}, {"name", "数学"}});
        nav = make<UINavigationController>(entry);
        showWindow(nav);
        runUntilIdle();
        // The screen gets only a weak reference to the entry; the fixture and the navigation stack
        // keep it alive. The 1 makes the screen start on its map, which is asserted below.
        screen = cast<LbsViewController>(kLbsViewController.make(Weak<NearTeacherViewController>(entry), 1L));
        nav->pushViewController(screen, false);
        runUntilIdle();
        map = screen->mapVC;
        // A failed assertion leaves only this helper, not the test that called it, so the first
        // failure reported is the one to look at.
        ASSERT_EQ(screen->currentViewController(), map);
        // Waits until both kinds of pin are there. If there are several of a kind, the last one in
        // the list is kept.
        ASSERT_TRUE(runUntil([&] {
            for (auto& a : map->mapView->annotations()) {
                if (auto t = cast<TeacherAnnotation>(a)) pin = t;
                if (auto g = cast<TeacherGroupAnnotation>(a)) group = g;
            }
            return pin && group;
        }));
        layout();
    }
    std::unique_ptr<RecordingScreenMaker<std::optional<std::string>, long>> page;
    Ref<NearTeacherViewController> entry;
    Ref<LbsViewController> screen;
    Ref<LbsMapViewController> map;
    Ref<TeacherAnnotation> pin;
    Ref<TeacherGroupAnnotation> group;
};

// The list searches around the group's own position, but takes subject and filters from the
// screen: 100 is the subject id set in openMap().
TEST_F(TeacherCardTest, AGroupPinOpensItsTeacherListAroundTheGroupWithSubjectAndFilters) {
    openMap();
    (*screen->filtDic)["sex"] = "0";
    map->mapView_didSelectAnnotationView(map->mapView, map->mapView->viewForAnnotation(group));
    ASSERT_TRUE(map->teacherList);
    // The sheet's height follows from the group's count, which the reply gives as text.
    EXPECT_EQ(map->teacherList->frame().size.height, LbsTeacherList::getViewHeight(std::stol(*group->model->count)));
    // Seven teachers do not get seven rows of height: the sheet is three rows high plus 44 points.
    EXPECT_EQ(LbsTeacherList::getViewHeight(7), 3 * LBSScreenClass::teacherRowHeight() + 44);
    EXPECT_EQ(map->teacherList->titleLabel->text(), *group->model->count + "位老师");
    ASSERT_TRUE(waitForRequests("/search/teacher"));
    auto sent = server.requests("/search/teacher").at(0);
    EXPECT_EQ(sent.field("precise_match"), "1");
    EXPECT_EQ(sent.field("course"), "100");
    EXPECT_EQ(sent.field("sex"), "0");
    EXPECT_EQ(sent.field("next_cursor"), "1");
    // Only the first six characters are compared, since request and record may differ in their
    // decimals.
    EXPECT_EQ(sent.field("lat").substr(0, 6), group->model->lat->substr(0, 6));
    auto list = map->teacherList;
    // The rows come with the search reply, so the list has to be filled before one can be
    // selected.
    ASSERT_TRUE(runUntil([&] { return list->tableView->numberOfRowsInSection(0) > 0; }));
    list->tableView_didSelectRowAtIndexPath(list->tableView, NSIndexPath::indexPathForRow(0, 0));
    // Choosing a row closes the sheet as well as opening the teacher.
    EXPECT_FALSE(map->actionSheet);
    ASSERT_EQ(page->calls().size(), 1u);
    EXPECT_EQ(std::get<0>(page->calls()[0]), list->listArray[0]->number);
}

TEST_F(TeacherCardTest, TheGroupListClosesOnATapAboveItOnlyAndANewGroupReplacesIt) {
    openMap();
    map->mapView_didSelectAnnotationView(map->mapView, map->mapView->viewForAnnotation(group));
    auto list = map->teacherList;
    ASSERT_TRUE(list && map->actionSheet);
    tap(list->titleLabel);
    EXPECT_TRUE(map->actionSheet) << "a tap on the list keeps the sheet";
    // Selecting the same group again builds a new list, and the old one has to leave the screen.
    map->mapView_didSelectAnnotationView(map->mapView, map->mapView->viewForAnnotation(group));
    EXPECT_NE(map->teacherList, list);
    EXPECT_FALSE(list->superview()) << "one sheet at a time";
    auto sheet = map->actionSheet;
    // A point near the sheet's top left corner, above the list. Converting to a null view gives
    // window coordinates, which the tap needs.
    tapAt(sheet->convertPointToView({10, 10}, nullptr));
    // Gives the sheet a second to close before its parts are checked.
    advance(1);
    EXPECT_FALSE(map->actionSheet);
    EXPECT_FALSE(map->teacherList);
    EXPECT_FALSE(sheet->superview());
}

TEST_F(TeacherCardTest, TheMapDoesNotReloadOnAppearingWhileTheFilterPanelIsOpen) {
    openMap();
    // Later counts are taken against this one, so the number of requests made while opening does
    // not matter.
    const size_t before = server.requests("/lbs/aroundTeacher").size();
    screen->filterView->showFilterList();
    map->viewDidAppear(false);
    runUntilIdle();
    EXPECT_EQ(server.requests("/lbs/aroundTeacher").size(), before);
    // The same call after the panel has closed must reload, which shows that the open panel was
    // what held it back.
    screen->filterView->hideFilterList(true);
    map->viewDidAppear(false);
    EXPECT_TRUE(waitForRequests("/lbs/aroundTeacher", before + 1));
}

TEST_F(TeacherCardTest, APinShowsTheCardWhichLocksTheBarAndOpensTheTeacher) {
    openMap();
    // The button names the other view: on the map it offers the list.
    EXPECT_EQ(screen->flipButton->title, "列表");
    map->mapView_didSelectAnnotationView(map->mapView, map->mapView->viewForAnnotation(pin));
    ASSERT_TRUE(map->infoView);
    EXPECT_TRUE(map->isShowTeacherInfo);
    // While the card is up, the filter bar takes no touches; closing the card must give them back.
    EXPECT_FALSE(screen->filterView->userInteractionEnabled);
    EXPECT_EQ(map->infoView->frame().size.height, LBSScreenClass::teacherRowHeight());
    // The card's bottom stands 22 points above the middle of the map, where the pin is.
    EXPECT_EQ(CGRectGetMaxY(map->infoView->frame()), CGRectGetMidY(map->backgroundView->bounds()) - 22);

    map->backgroundViewTap();
    EXPECT_FALSE(map->backgroundView);
    EXPECT_TRUE(screen->filterView->userInteractionEnabled);

    // The first card was closed above, so the pin is selected again to have one to tap.
    map->mapView_didSelectAnnotationView(map->mapView, map->mapView->viewForAnnotation(pin));
    map->infoTap();
    ASSERT_EQ(page->calls().size(), 1u);
    EXPECT_EQ(std::get<0>(page->calls()[0]), pin->model->number);
    // Opening the teacher also ends the card's state, so the map is free again on return.
    EXPECT_FALSE(map->isShowTeacherInfo);
}

// Needs the sandbox server only for the picture addresses, so no screen is opened.
class TeacherCardLayoutTest : public LocationTest {};

TEST_F(TeacherCardLayoutTest, StripsNamePriceAndFooterFollowTheBaseLayoutAndRepeatedPassesDoNotPileUp) {
    const std::string pictures = server.baseURL() + "/pictures/";
    // The third icon has no address but still takes a place in the strip, hence three subviews and
    // a count of three.
    const Json icons = Json::array({{{"url", pictures + "a.png"}}, {{"url", pictures + "b.png"}}, Json::object()});
    // The screen class is given outright, so the numbers below do not depend on the device the
    // test runs on.
    auto card = make<LbsTeacherInfoView>(CGRectMake(0, 0, 320, 125), LBSScreenClass::Base);
    card->setData(teacher({{"name", std::string(40, 'N')},
                           {"min_price", "150"},
                           {"has_course", "1"},
                           {"is_online", "0"},
                           {"right_icon_list", icons},
                           {"medal_list", Json::array({{{"logo", pictures + "m.png"}}})},
                           {"footer_item_list", Json::array({"a", "b"})},
                           {"free_course_count", "3"}}));
    card->layoutIfNeeded();
    // Forces a second layout pass. If a pass added its icons without removing the old ones, the
    // strip would hold six views instead of three.
    card->setNeedsLayout();
    card->layoutIfNeeded();
    EXPECT_EQ(card->metaView->subviews().size(), 3u);
    EXPECT_EQ(card->medalImageView->subviews().size(), 1u);
    EXPECT_EQ(card->metaCounts, 3u);

    // W is the width of the card's body, 20 less than the card's 320.
    const CGFloat W = 300, A = 80;
    // Three icons: a 54-point strip ending 10 points from the body's right edge; the age line ends 5 before it.
    EXPECT_EQ(card->metaView->frame().size.width, 54);
    EXPECT_EQ(CGRectGetMaxX(card->metaView->frame()), W - 10);
    // With the strip ending at 290 and 54 wide, it starts at 236 and the age line ends at 231.
    EXPECT_EQ(CGRectGetMaxX(card->teachAgeLabel->frame()), W - 10 - 54 - 5);
    // A long name is cut to W − A − 80 − pw on the base layout; offline, the medals start 5 after it.
    const CGFloat pw = card->priceLabel->frame().size.width;
    // The price is set against the same right margin as the strip, so its left edge depends on its
    // text width.
    EXPECT_EQ(card->priceLabel->frame().origin.x, W - 10 - pw);
    // Forty letters are far too wide, so the name takes what is left over: 140 minus the price's
    // width.
    EXPECT_EQ(card->nameLabel->frame().size.width, W - A - 80 - pw);
    EXPECT_EQ(card->medalImageView->frame().origin.x, CGRectGetMaxX(card->nameLabel->frame()) + 5);
    EXPECT_EQ(card->priceLabel->text(), "￥150起");
    EXPECT_EQ(card->introductionLabel->text(), "a·b·3免费课");
    auto icon = cast<AsynImageView>(card->metaView->viewWithTag(2070));
    ASSERT_TRUE(icon);
    // The size is given as 16 by 16 but appears as 32w and 32h, twice as much each way. The
    // request is added to the end of the address, whose own .png stays in place.
    EXPECT_EQ(LbsTeacherInfoView::imageServiceURL("http://img.example/a.png", {16, 16}, false),
              "http://img.example/a.png@0e_32w_32h_1c_0i_1o_90Q_1x.png");
}

}  // namespace
