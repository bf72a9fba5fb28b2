// The form that buys one-to-one lesson hours: money, the start selection, the package and
// course picks, the checks of "下一步", the login gate and the product address.
#include <gtest/gtest.h>

#include "app/Base/UserDefaultTool.h"
#include "order/buy/BuyOne2OneLessonViewController.h"
#include "order/buy/ReserveLessonOne2OneViewController.h"
#include "order/buy/ReserveLessonViewController.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "routing/BaseWebViewController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/widgets/controls/DropDown.h"
#include "ui/widgets/controls/LineSegmentControl.h"

namespace {

using Buy = BuyOne2OneLessonViewController;

TEST(BuyLessonMoney, TotalsDiscountAndPackages) {
    struct Case {
        double price;
        long hours;
        const char* discount;
        double total, cut, all;
    };
    const Case cases[] = {
        {200, 10, "8.5", 2000, 300, 1700}, {200, 3, "10", 600, 0, 600}, {180, 5, "9", 900, 90, 810},
        {0, 10, "8.5", 0, 0, 0},           {150, 0, "10", 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto m = Buy::money(c.price, c.hours, std::string(c.discount));
        EXPECT_NEAR(m.packageTotal, c.total, 1e-9) << c.discount;
        EXPECT_NEAR(m.discount, c.cut, 1e-3) << c.discount;
        EXPECT_NEAR(m.total, c.all, 1e-9) << c.discount;
    }
}

class BuyLessonTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        kNewLoginViewController.registerMaker(
            [](ScreenArgs::LoginFields) -> Ref<UIViewController> { return make<BaseViewController>(); });
        root = make<BaseViewController>();
        nav = make<UINavigationController>(std::static_pointer_cast<UIViewController>(root));
        showWindow(nav);
    }
    void TearDown() override {
        ScreenRegistry::unregisterMaker(kNewLoginViewController.name);
        nav.reset();
        root.reset();
        UIKitTest::TearDown();
    }
    static Ref<TeacherDetailCourseListModel> group(bool withPackages) {
        Json g{{"course_type", "normal"},
               {"product_detail_url", "https://m.quorvel.com/teacher/883202/product?from=app#buy"},
               {"list",
                {{{"course_number", "C202"},
                  {"headline", "高考英语作文冲刺"},
                  {"price", {{"online", 200}, {"discuss", nullptr}, {"student", nullptr}, {"teacher", nullptr}}}},
                 {{"course_number", "C305"},
                  {"headline", "初三物理一对一"},
                  {"price", {{"online", "180"}, {"teacher", 260}, {"discuss", nullptr}, {"student", 220}}}}}}};
        if (withPackages)
            g["comboes"] = {{{"id", "71"}, {"name", "十课时八五折"}, {"hours", "10"}, {"discount", "8.5"}},
                            {{"id", "72"}, {"name", "二十课时八折"}, {"hours", "20"}, {"discount", "8"}}};
        return TeacherDetailCourseListModel::initWithDic(g);
    }
    Ref<Buy> open(bool withPackages, unsigned long index = 0) {
        auto buy = make<Buy>();
        buy->courseListModel = group(withPackages);
        buy->selectedCourseIndex = index;
        nav->pushViewController(buy, false);
        runUntilIdle();
        layout();
        return buy;
    }
    // Opens the package drop-down and taps the row, as the student does.
    void pickPackage(const Ref<Buy>& buy, long row) {
        buy->selectComboesEvent();
        ASSERT_TRUE(buy->dropDown);
        buy->dropDown->tableView_didSelectRowAtIndexPath(buy->dropDown->table(), NSIndexPath::indexPathForRow(row, 0));
        advance(1);
        runUntilIdle();
    }
    void chooseWay(const Ref<Buy>& buy, const std::string& title) {
        for (const auto& b : buy->methodButtons)
            if (b->currentTitle() == title) return (void)tap(b);
        ADD_FAILURE() << "no button " << title;
    }
    static std::string param(const std::string& url, const std::string& key) {
        auto u = NSURLComponents::componentsWithString(url);
        if (!u) return "<bad>";
        for (const auto& item : u->queryItems())
            if (item.name == key) return item.value.value_or("");
        return "<none>";
    }
    Ref<BaseViewController> root;
    Ref<UINavigationController> nav;
};

TEST_F(BuyLessonTest, StartsOnCustomHoursAndPricesTheChosenWay) {
    auto buy = open(true);
    EXPECT_EQ(buy->courseTextField->text(), "高考英语作文冲刺");
    EXPECT_EQ(buy->comboes->comboes_id, "-1");
    EXPECT_EQ(buy->tableView->numberOfRowsInSection(2), 3);
    EXPECT_EQ(buy->stepView->num, 1u);
    EXPECT_EQ(buy->discountLabel->text(), "课程折扣: ￥0.00 (无折扣)");
    // Only the ways with a price get a button.
    ASSERT_EQ(buy->methodButtons.size(), 1u);
    EXPECT_EQ(buy->methodButtons[0]->currentTitle(), "在线授课");
    chooseWay(buy, "在线授课");
    EXPECT_EQ(buy->method, "online");
    EXPECT_EQ(buy->className->text(), "在线学习 高考英语作文冲刺");
    EXPECT_EQ(buy->classPrice->text(), "￥200.00/小时");
    EXPECT_EQ(buy->teacherMethodView->frame().size.height, 90);

    buy->stepView->addAction(buy->stepView->addButton);
    buy->stepView->addAction(buy->stepView->addButton);
    EXPECT_EQ(buy->comboes->hours, "3");
    EXPECT_EQ(buy->packageMoneyLabel->text(), "课程总价: ￥600.00 (套餐)");
    EXPECT_EQ(buy->allMoneyLabel->text(), "总价:￥600.00");

    pickPackage(buy, 1);
    ASSERT_EQ(buy->comboesEntries().size(), 3u);
    EXPECT_EQ(buy->comboesTextField->text(), "10小时(十课时八五折)");
    EXPECT_EQ(buy->tableView->numberOfRowsInSection(2), 2);
    EXPECT_EQ(buy->packageMoneyLabel->text(), "课程总价: ￥2000.00 (套餐)");
    EXPECT_EQ(buy->discountLabel->text(), "课程折扣: ￥300.00 (8.5折)");
    EXPECT_EQ(buy->allMoneyLabel->text(), "总价:￥1700.00");

    // Back to custom hours: the stepper row returns with 1 hour; picking it again keeps the hours.
    pickPackage(buy, 0);
    EXPECT_EQ(buy->tableView->numberOfRowsInSection(2), 3);
    EXPECT_EQ(buy->comboes->hours, "1");
    buy->stepView->addAction(buy->stepView->addButton);
    pickPackage(buy, 0);
    EXPECT_EQ(buy->comboes->hours, "2");
}

TEST_F(BuyLessonTest, ACoursePickClearsTheWayAndKeepsThePackage) {
    auto buy = open(true, 1);
    EXPECT_EQ(buy->courseTextField->text(), "初三物理一对一");
    EXPECT_EQ(buy->methodButtons.size(), 3u);
    chooseWay(buy, "老师上门");
    pickPackage(buy, 2);
    buy->selectCourseEvent();
    ASSERT_TRUE(buy->dropDown);
    EXPECT_EQ(buy->dropDown->list(), (std::vector<std::string>{"高考英语作文冲刺", "初三物理一对一"}));
    buy->selectCourseAt(1);
    EXPECT_FALSE(buy->method);
    EXPECT_EQ(buy->teacherMethodView->frame().size.height, 60);
    for (const auto& b : buy->methodButtons) EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(buy->comboes->comboes_id, "72");
    // An index past the list starts on the first course.
    auto past = open(false, 9);
    EXPECT_EQ(past->courseIndex(), 0u);
    EXPECT_FALSE(past->comboes);
    EXPECT_EQ(past->tableView->numberOfRowsInSection(2), 2);
}

TEST_F(BuyLessonTest, NextChecksInOrderThenOpensTheProductPage) {
    UserDefaultTool::shareInstance()->fillInfoToken("tok-buy", "im-buy", false, Json{{"number", "S9"}});
    auto buy = open(false);
    tap(buy->nextButton);
    EXPECT_TRUE(findViewByText("上课方式不能为空"));
    advance(3);
    chooseWay(buy, "在线授课");
    tap(buy->nextButton);
    EXPECT_TRUE(findViewByText("课程套餐不能为空"));
    advance(3);
    EXPECT_EQ(nav->viewControllers().size(), 2u);

    pickPackage(buy, 0);
    buy->stepView->addAction(buy->stepView->addButton);
    buy->stepView->addAction(buy->stepView->addButton);
    const std::string url = buy->getOrderWebUrl();
    EXPECT_EQ(url.rfind("https://m.quorvel.com/teacher/883202/product?from=app&", 0), 0u) << url;
    EXPECT_EQ(url.substr(url.size() - 4), "#buy");
    EXPECT_EQ(param(url, "type"), "1");
    EXPECT_EQ(param(url, "course_id"), "C202");
    EXPECT_EQ(param(url, "lesson_way"), "online");
    EXPECT_EQ(param(url, "hours"), "3");
    EXPECT_EQ(param(url, "combo_id"), "<none>");
    tap(buy->nextButton);
    advance(1);
    runUntilIdle();
    ASSERT_EQ(nav->viewControllers().size(), 3u);
    auto web = cast<BaseWebViewController>(nav->viewControllers().back());
    ASSERT_TRUE(web);
    EXPECT_EQ(web->url(), url);
    EXPECT_TRUE(web->hideBackgroundTitle());
}

TEST_F(BuyLessonTest, AnAnonymousStudentLogsInAndGoesOnByItself) {
    auto buy = open(true);
    chooseWay(buy, "在线授课");
    pickPackage(buy, 2);
    EXPECT_EQ(param(buy->getOrderWebUrl(), "combo_id"), "72");
    EXPECT_EQ(param(buy->getOrderWebUrl(), "hours"), "<none>");
    tap(buy->nextButton);
    advance(1);
    runUntilIdle();
    auto presented = presentedControllers();
    ASSERT_FALSE(presented.empty());
    auto loginNav = cast<UINavigationController>(presented.back());
    ASSERT_TRUE(loginNav);
    auto login = cast<BaseViewController>(loginNav->viewControllers().front());
    ASSERT_TRUE(login && login->dismissBlock);
    EXPECT_EQ(nav->viewControllers().size(), 2u);
    UserDefaultTool::shareInstance()->fillInfoToken("tok-buy", "im-buy", false, Json{{"number", "S9"}});
    login->dismissBlock();
    advance(1);
    runUntilIdle();
    ASSERT_EQ(nav->viewControllers().size(), 3u);
    EXPECT_TRUE(cast<BaseWebViewController>(nav->viewControllers().back()));
}

Json teacherJson(bool classes, bool videos, bool oneToOne) {
    Json t{{"number", "883202"}, {"name", "李婉清"}, {"product_detail_url", "https://m.quorvel.com/teacher/883202/product"}};
    t["class_course"] = classes ? Json::array({{{"number", "K1"}, {"name", "寒假英语写作班"}}}) : Json::array();
    t["video_course"] = videos ? Json::array({{{"number", "V1"}, {"title", "高考英语作文十讲"}}}) : Json::array();
    t["courses"] =
        oneToOne ? Json::array({{{"id", "C202"},
                                 {"name", "英语作文"},
                                 {"subject_all_name", "高中英语"},
                                 {"price", {{"online", 200}, {"discuss", nullptr}, {"student", nullptr}, {"teacher", nullptr}}}},
                                {{"id", "C203"},
                                 {"name", "英语阅读"},
                                 {"subject_all_name", "初中英语"},
                                 {"price", {{"online", 150}, {"teacher", 240}}}}})
                 : Json::array();
    t["comboes"] = Json::array({{{"id", "81"}, {"name", "十课时九折"}, {"hours", "10"}, {"discount", "9"}}});
    return t;
}

TEST_F(BuyLessonTest, TheBuyPageOpensTheTabOfTheSegmentIndex) {
    struct Case {
        bool classes, videos, one;
        unsigned long index;
        long tabs;
        long first;
    };
    const Case cases[] = {
        {true, false, true, 1, 2, 1}, {true, false, true, 2, 2, 1},  {false, true, true, 0, 2, 0},
        {false, true, true, 1, 2, 0}, {false, true, true, 2, 2, 1},  {true, true, true, 2, 3, 2},
        {true, true, false, 2, 2, 0}, {false, false, true, 2, 1, 0}, {true, true, true, 1, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.classes << c.videos << c.one << " index " << c.index);
        auto page = make<ReserveLessonViewController>();
        page->teacherModel = TeacherModel::initWithDic(teacherJson(c.classes, c.videos, c.one));
        page->segmentIndex = c.index;
        nav->pushViewController(page, false);
        runUntilIdle();
        EXPECT_EQ(static_cast<long>(page->viewControllers().size()), c.tabs);
        EXPECT_EQ(page->currentSelectIndex(), c.first);
        EXPECT_EQ(page->isTwoType, c.tabs >= 2);
        EXPECT_EQ(page->segment->superview() != nullptr, c.tabs >= 2);
        if (c.one) {
            auto one = cast<ReserveLessonOne2OneViewController>(page->viewControllers().back());
            ASSERT_TRUE(one);
            EXPECT_EQ(one->isTwoType, c.tabs >= 2);
        }
        nav->popToRootViewControllerAnimated(false);
    }
}

TEST_F(BuyLessonTest, TappingATabSwitchesOnTheNextTurnAndANoCourseTeacherGetsThePlaceholder) {
    auto page = make<ReserveLessonViewController>();
    page->teacherModel = TeacherModel::initWithDic(teacherJson(true, true, true));
    nav->pushViewController(page, false);
    runUntilIdle();
    tap(page->oneToOneBtn);
    runUntilIdle();
    EXPECT_EQ(page->currentSelectIndex(), 2);
    tap(page->videoClassBtn);
    runUntilIdle();
    EXPECT_EQ(page->currentSelectIndex(), 1);

    auto empty = make<ReserveLessonViewController>();
    empty->teacherModel = TeacherModel::initWithDic(teacherJson(false, false, false));
    nav->pushViewController(empty, false);
    runUntilIdle();
    EXPECT_TRUE(findViewByText("最近没有课程安排，请先收藏这位老师吧"));
    EXPECT_TRUE(empty->viewControllers().empty());
}

TEST_F(BuyLessonTest, TheOneToOneTabReadsTheTeacherRecord) {
    UserDefaultTool::shareInstance()->fillInfoToken("tok-buy", "im-buy", false, Json{{"number", "S9"}});
    const auto make_tab = [&](bool twoType, long row) {
        auto tab = make<ReserveLessonOne2OneViewController>();
        tab->teacherModel = TeacherModel::initWithDic(teacherJson(true, false, true));
        tab->isTwoType = twoType;
        tab->row = row;
        nav->pushViewController(tab, false);
        runUntilIdle();
        layout();
        return tab;
    };
    auto tab = make_tab(true, 1);
    EXPECT_EQ(tab->courseTextField->text(), "初中英语");
    EXPECT_EQ(tab->methodButtons.size(), 2u);
    EXPECT_EQ(CGRectGetMaxY(tab->bottomView->frame()), tab->contentView->frame().size.height);
    EXPECT_EQ(tab->tableView->contentInset().bottom, 0);
    chooseWay(tab, "老师上门");
    EXPECT_EQ(tab->className->text(), "老师来家教 英语阅读");
    pickPackage(tab, 1);
    const std::string url = tab->getOrderWebUrl();
    EXPECT_EQ(param(url, "course_id"), "C203");
    EXPECT_EQ(param(url, "lesson_way"), "teacher");
    EXPECT_EQ(param(url, "combo_id"), "81");
    EXPECT_EQ(param(url, "hours"), "<none>");
    EXPECT_EQ(url.rfind("https://m.quorvel.com/teacher/883202/product?", 0), 0u);
    const CGFloat twoTypeHeight = tab->contentView->frame().size.height;
    auto single = make_tab(false, 7);
    EXPECT_EQ(single->contentView->frame().size.height, twoTypeHeight + 48);
    EXPECT_EQ(single->courseTextField->text(), "高中英语");
}

}  // namespace
