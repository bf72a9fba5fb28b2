#include <gtest/gtest.h>

#include "location/LbsTeacherInfoView.h"
#include "location/LbsViewController.h"
#include "location/LocationScreens.h"
#include "location/TeacherAnnotation.h"
#include "location/tests/LocationTestSupport.h"
#include "platform/foundation/Json.h"
#include "platform/uikit/UINavigationController.h"
#include "ui/base/testing/RecordingScreenMaker.h"

namespace {

Ref<TeacherModel> teacher(const Json& fields) { return TeacherModel::initWithDic(fields); }

TEST(TeacherCardTexts, TeachingAgeOrStudentStatus) {
    struct Case { Json fields; const char* expected; };
    for (const auto& c : {Case{{{"school_age", "8"}}, "8年教龄"}, Case{{{"school_age", "-1"}}, "30年以上教龄"},
                          Case{Json::object(), "0年教龄"}, Case{{{"school_age", "8"}, {"teacher_type", "2"}}, "在校大学生"}})
        EXPECT_EQ(LbsTeacherInfoView::teachAgeText(teacher(c.fields)), c.expected) << c.fields.dump();
}

TEST(TeacherCardTexts, FooterFactsEndInTheFreeCourses) {
    struct Case { Json fields; const char* expected; };
    const Json ab = Json::array({"a", "b"});
    for (const auto& c : {Case{{{"footer_item_list", ab}, {"free_course_count", "3"}}, "a·b·3免费课"},
                          Case{{{"footer_item_list", ab}, {"free_course_count", "0"}}, "a·b"},
                          Case{{{"free_course_count", "2"}}, "2免费课"}, Case{Json::object(), ""}})
        EXPECT_EQ(LbsTeacherInfoView::footerText(teacher(c.fields)), c.expected) << c.fields.dump();
}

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
        registerLocationScreens();
    }
};

TEST_F(TeacherCardTest, APinShowsTheCardWhichLocksTheBarAndOpensTheTeacher) {
    RecordingScreenMaker<std::optional<std::string>> page("TeacherDetailsAViewController");
    auto entry = make<NearTeacherViewController>();
    entry->coordinate = {39.9087, 116.4605};
    entry->radius = 3;
    entry->subject = SubjectModel::initWithDic(Json{{"id", 100}, {"name", "数学"}});
    auto nav = make<UINavigationController>(entry);
    showWindow(nav);
    runUntilIdle();
    auto screen = cast<LbsViewController>(ScreenRegistry::makeScreen<Weak<NearTeacherViewController>, long>(
        kLbsScreen, Weak<NearTeacherViewController>(entry), 1L));
    nav->pushViewController(screen, false);
    runUntilIdle();
    auto map = screen->mapVC;
    ASSERT_EQ(screen->currentViewController(), map);
    EXPECT_EQ(screen->flipButton->title, "列表");
    Ref<TeacherAnnotation> pin;
    ASSERT_TRUE(runUntil([&] {
        for (auto& a : map->mapView->annotations())
            if (auto t = cast<TeacherAnnotation>(a)) pin = t;
        return pin != nullptr;
    }));
    layout();
    map->mapView_didSelectAnnotationView(map->mapView, map->mapView->viewForAnnotation(pin));
    ASSERT_TRUE(map->infoView);
    EXPECT_TRUE(map->isShowTeacherInfo);
    EXPECT_FALSE(screen->filterView->userInteractionEnabled);
    EXPECT_EQ(map->infoView->frame().size.height, LBSScreenClass::teacherRowHeight());
    // The card's bottom stands 22 points above the middle of the map, where the pin is.
    EXPECT_EQ(CGRectGetMaxY(map->infoView->frame()), CGRectGetMidY(map->backgroundView->bounds()) - 22);

    map->backgroundViewTap();
    EXPECT_FALSE(map->backgroundView);
    EXPECT_TRUE(screen->filterView->userInteractionEnabled);

    map->mapView_didSelectAnnotationView(map->mapView, map->mapView->viewForAnnotation(pin));
    map->infoTap();
    ASSERT_EQ(page.calls().size(), 1u);
    EXPECT_EQ(std::get<0>(page.calls()[0]), pin->model->number);
    EXPECT_FALSE(map->isShowTeacherInfo);
}

}  // namespace
