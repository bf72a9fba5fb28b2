// The native order detail page against the sandbox (head, paged lesson history, call to the
// teacher), the head's box by status, the lesson row's texts, and the status-driven order row.
#include <gtest/gtest.h>

#include <array>

#include "network/api/APIClient+Course.h"
#include "order/detail/OrderDetailsHeadView.h"
#include "order/detail/OrderDetailsViewController.h"
#include "order/lists/OrderTableViewCell.h"
#include "order/detail/OrderUserHistoryTableViewCell.h"
#include "order/tests/OrderSandboxTest.h"
#include "platform/foundation/coding/Json.h"
#include "platform/net/HTTPClient.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/UIApplication.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

Ref<OrderModel> order(const Json& json) { return OrderModel::initWithDic(json); }

// The font and colour at a UTF-16 index of a label's styled text.
TextAttributes attributesAt(const Ref<UILabel>& label, unsigned long index) {
    return label->attributedText() ? label->attributedText()->attributesAtIndex(index).text : TextAttributes{};
}

class OrderHeadTest : public UIKitTest {};

TEST_F(OrderHeadTest, TheBoxFollowsTheStatusAndSetsTheHeadsHeight) {
    using Box = OrderDetailsHeadView::Box;
    struct Case {
        const char* status;
        Box box;
        CGFloat height;
        bool phoneShown;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {"wait_for_pay", Box::toPay, 251.5, false, {"取消订单", "确认支付"}},
        {"pay_failed", Box::toPay, 251.5, false, {"取消订单", "确认支付"}},
        {"pay_success", Box::inProgress, 295.5, true, {"再次购买", "取消订单", "发起约课"}},
        {"wait_for_comment", Box::toEvaluate, 295.5, true, {"再次购买", "我要申诉", "发起约课"}},
        {"canceled", Box::finished, 295.5, true, {"我要申诉", "评价课程"}},
        {"normal_over", Box::finished, 295.5, true, {"我要申诉", "评价课程"}},
        {"appeal_over", Box::appealHandled, 295.5, true, {"查看处理结果"}},
        {"appealing", Box::appealing, 264.5, true, {}},
    };
    for (const auto& c : cases) {
        auto head = make<OrderDetailsHeadView>(CGRectMake(0, 0, 375, 240));
        head->setData(order(Json{{"status", c.status}, {"pay_money", "1800"}, {"hours", "10"}, {"use_hours", "2.5"}}));
        EXPECT_EQ(head->box(), c.box) << c.status;
        EXPECT_DOUBLE_EQ(head->frame().size.height, c.height) << c.status;
        EXPECT_EQ(!head->phoneBtn->isHidden(), c.phoneShown) << c.status;
        std::vector<std::string> titles;
        for (const auto& view : head->contentBgView->subviews())
            if (auto button = cast<UIButton>(view)) titles.push_back(button->currentTitle());
        EXPECT_EQ(titles, c.buttons) << c.status;
        EXPECT_EQ(head->payTotalLabel->text(), "支付总价:￥1800") << c.status;
    }
}

TEST_F(OrderHeadTest, HoursLeftAndAStatusChangeRebuildOnlyTheNewBox) {
    auto head = make<OrderDetailsHeadView>(CGRectMake(0, 0, 375, 240));
    head->setData(order(Json{{"status", "pay_success"}, {"hours", "10"}, {"use_hours", "2.5"}}));
    EXPECT_EQ(head->leftLabel->text(), "剩余7.5小时");
    // The number is blue, the words are not.
    EXPECT_TRUE(attributesAt(head->leftLabel, 2)
                    .foregroundColor->isEqual(UIColor::colorWithRed(67 / 255.0, 124 / 255.0, 190 / 255.0, 1)));
    EXPECT_FALSE(attributesAt(head->leftLabel, 0).foregroundColor->isEqual(attributesAt(head->leftLabel, 2).foregroundColor));

    head->setData(order(Json{{"status", "wait_for_pay"}, {"hours", "10"}, {"use_hours", "10"}}));
    EXPECT_EQ(head->leftLabel->text(), "剩余0小时");
    EXPECT_TRUE(head->phoneBtn->isHidden());
    long boxes = 0;
    for (const auto& view : head->subviews()) boxes += view == head->contentBgView ? 1 : 0;
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(head->contentBgView->superview().get(), head.get());
    EXPECT_DOUBLE_EQ(head->frame().size.height, 251.5);

    // No order keeps the earlier one; a closed order keeps the box and the height it had.
    head->setData(nullptr);
    EXPECT_EQ(head->box(), OrderDetailsHeadView::Box::toPay);
    auto closed = make<OrderDetailsHeadView>(CGRectMake(0, 0, 375, 240));
    closed->setData(order(Json{{"status", "closed"}}));
    EXPECT_FALSE(closed->contentBgView);
    EXPECT_DOUBLE_EQ(closed->frame().size.height, 240);
}

TEST_F(OrderHeadTest, TeacherRowAtLayout) {
    auto head = make<OrderDetailsHeadView>(CGRectMake(0, 0, 375, 240));
    for (const auto& [sex, icon] :
         std::vector<std::pair<Json, std::string>>{{"1", "ic_sex_man"}, {"2", "ic_sex_woman"}, {nullptr, "ic_sex_woman"}}) {
        Json teacher{{"name", "李婉清"}};
        if (!sex.is_null()) teacher["sex"] = sex;
        head->setData(order(Json{{"status", "pay_success"},
                                 {"course_name", "高考英语作文冲刺"},
                                 {"hours", "12"},
                                 {"create_time", "2026-12-18 19:30:00"},
                                 {"user", teacher}}));
        head->layoutIfNeeded();
        EXPECT_EQ(head->sexImageView->image()->name(), icon);
    }
    EXPECT_EQ(head->timeLabel->text(), "2026-12-18 19:30:00");
    EXPECT_NE(head->buyCourseLabel->text().find("购买课程:高考英语作文冲刺,12小时"), std::string::npos);
    EXPECT_DOUBLE_EQ(head->sexImageView->frame().origin.x, CGRectGetMaxX(head->nameLabel->frame()) + 5);
}

class LessonRowTest : public UIKitTest {};

TEST_F(LessonRowTest, DateSlotAndHoursTexts) {
    auto cell =
        make<OrderUserHistoryTableViewCell>(UITableViewCellStyleDefault, std::string(OrderUserHistoryTableViewCell::kIdentifier));
    cell->setFrame(CGRectMake(0, 0, 375, 50));
    cell->setData(LessonModel::initWithDic(Json{{"serial_number", "1"},
                                                {"start_time", "2016-03-03 14:00:00"},
                                                {"end_time", "2016-03-03 15:30:00"},
                                                {"length", "90"},
                                                {"status_name", "已完成"}}));
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->dateLabel->text(), "03月03日\n周四下午");
    for (unsigned long i : {0ul, 1ul, 3ul, 4ul}) {
        EXPECT_TRUE(attributesAt(cell->dateLabel, i).font->isBold()) << i;
        EXPECT_EQ(attributesAt(cell->dateLabel, i).font->pointSize(), 16) << i;
    }
    EXPECT_EQ(attributesAt(cell->dateLabel, 2).font->pointSize(), 10);
    EXPECT_EQ(cell->timeSlotLabel->text(), "14:00 - 15:30\n已完成");
    EXPECT_EQ(cell->useTimeLabel->text(), "-1.5小时");
    EXPECT_TRUE(attributesAt(cell->useTimeLabel, 0).foregroundColor->isEqual(UIColor::redColor()));
    EXPECT_FALSE(attributesAt(cell->useTimeLabel, 4).foregroundColor);
    // A missing lesson keeps the one shown.
    cell->setData(nullptr);
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->useTimeLabel->text(), "-1.5小时");
}

constexpr const char* kDetailUser = "tok-detail";

class OrderDetailPageTest : public OrderSandboxTest {
protected:
    OrderDetailPageTest() : OrderSandboxTest(kDetailUser) {}
    Ref<OrderDetailsViewController> open(const std::string& purchase, const Ref<OrderModel>& shown = nullptr) {
        auto page = make<OrderDetailsViewController>();
        page->setPurchase_id(purchase);
        page->setOrderModel(shown);
        nav->pushViewController(page, false);
        runUntilIdle();
        return page;
    }
    void waitForReplies(size_t requests) {
        ASSERT_TRUE(runUntil([&] { return server.requests("/order/studentOrderDetail").size() >= requests; }));
        ASSERT_TRUE(runUntil([&] { return HTTPClient::sharedClient()->activeCount() == 0; }));
        runUntilIdle();
    }
};

TEST_F(OrderDetailPageTest, HistoryPagesByCursorAndTheHeadFollowsTheReply) {
    const std::string id = orders->add(kDetailUser, Json{{"status", "pay_success"},
                                                         {"hours", "12"},
                                                         {"use_hours", "7"},
                                                         {"user", {{"name", "李婉清"}, {"mobile", "139-0102 2302"}}}});
    for (int i = 1; i <= 7; ++i)
        orders->addLesson(id, Json{{"serial_number", std::to_string(i)},
                                   {"start_time", "2026-12-0" + std::to_string(i) + " 19:00:00"},
                                   {"end_time", "2026-12-0" + std::to_string(i) + " 20:00:00"},
                                   {"length", "60"},
                                   {"status_name", "已完成"}});
    auto page = open(id);
    waitForReplies(1);
    EXPECT_EQ(server.requests("/order/studentOrderDetail").back().field("next_cursor"), "1");
    ASSERT_EQ(page->lessonArr.size(), 5u);
    EXPECT_TRUE(page->tableView->canEnableLoadMore());
    EXPECT_EQ(page->headView->box(), OrderDetailsHeadView::Box::inProgress);
    EXPECT_EQ(page->tableView->tableHeaderView(), page->headView);
    EXPECT_EQ(page->tableView->numberOfRowsInSection(0), 5);

    page->refreshViewViewDidStartLoading(page->tableView);
    waitForReplies(2);
    EXPECT_EQ(server.requests("/order/studentOrderDetail").back().field("next_cursor"), "2");
    ASSERT_EQ(page->lessonArr.size(), 7u);
    EXPECT_EQ(page->lessonArr.back()->start_time, "2026-12-07 19:00:00");
    EXPECT_FALSE(page->tableView->canEnableLoadMore());

    // The call dials the digits of the teacher's number only.
    tap(page->headView->phoneBtn);
    ASSERT_FALSE(UIApplication::sharedApplication()->openedURLs().empty());
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs().back(), "tel://13901022302");
}

TEST_F(OrderDetailPageTest, NoNumberDialsNothingAndAnUnknownOrderKeepsThePage) {
    const std::string id = orders->add(kDetailUser, Json{{"status", "wait_for_pay"}, {"user", {{"name", "王思远"}}}});
    auto page = open(id);
    waitForReplies(1);
    EXPECT_TRUE(page->lessonArr.empty());
    EXPECT_FALSE(page->tableView->canEnableLoadMore());
    const size_t opened = UIApplication::sharedApplication()->openedURLs().size();
    page->phoneAction();
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs().size(), opened);

    // The order the opener set shows until a reply brings one; a refused reply changes nothing.
    auto other = open("no-such-order", order(Json{{"status", "pay_success"}}));
    waitForReplies(2);
    EXPECT_TRUE(other->lessonArr.empty());
    EXPECT_EQ(other->headView->box(), OrderDetailsHeadView::Box::inProgress);
    EXPECT_EQ(OrderDetailsViewController::dialString(std::string("+86 138;0101#2*3,01")), "+861380101#2*3,01");
}

// Booking through the client's request takes the lessons from the hours left, and the detail
// page shows them with the hours that remain.
TEST_F(OrderDetailPageTest, BookingLowersTheHoursTheDetailShows) {
    const std::string id = orders->add(kDetailUser, Json{{"status", "pay_success"},
                                                         {"hours", "10"},
                                                         {"use_hours", "2"},
                                                         {"available_hours", "8"},
                                                         {"user", {{"name", "李婉清"}}}});
    const auto book = [&](const char* start, const char* end, const char* repeats) {
        std::optional<long> code;
        APIClient::networkLessonSetStudentReserveLessonPurchase_id(
            id, start, end, "7", repeats, "",
            [&](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) { code = response->code; },
            [&](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { code = -1; });
        EXPECT_TRUE(runUntil([&] { return code.has_value(); }));
        runUntilIdle();
        return code.value_or(-2);
    };
    EXPECT_EQ(book("2026-12-20 19:00:00", "2026-12-20 20:30:00", "1"), 1);
    EXPECT_EQ(book("2026-12-22 09:00:00", "2026-12-22 15:00:00", "0"), 0);  // six hours, five left
    advance(3);
    auto page = open(id);
    waitForReplies(1);
    ASSERT_EQ(page->lessonArr.size(), 2u);
    EXPECT_EQ(page->lessonArr[1]->start_time, "2026-12-27 19:00:00");
    EXPECT_EQ(page->lessonArr[0]->length, "90");
    EXPECT_EQ(page->headView->leftLabel->text(), "剩余5小时");
    EXPECT_EQ(page->orderModel()->available_hours, "5");
}

class OrderCellTest : public UIKitTest {
protected:
    Ref<OrderTableViewCell> row() {
        auto cell = make<OrderTableViewCell>(UITableViewCellStyleDefault, std::string(OrderTableViewCell::kIdentifier));
        cell->setFrame(CGRectMake(0, 0, 375, OrderTableViewCell::kRowHeight));
        return cell;
    }
};

TEST_F(OrderCellTest, StatusTextAndTheOneButtonFollowTheStatus) {
    struct Case {
        const char* status;
        const char* isClass;
        const char* hours;
        const char* text;
        const char* button;
        bool enabled;
    };
    const Case cases[] = {
        {"wait_for_pay", "0", "0", "待支付", "确认支付", true},
        {"pay_failed", "0", "0", "支付失败", "确认支付", true},
        {"pay_success", "0", "0.4", "剩余课时:0.4小时", "发起约课", false},
        {"pay_success", "0", "0.5", "剩余课时:0.5小时", "发起约课", true},
        {"pay_success", "1", "3", "剩余课时:3.0小时", nullptr, true},
        {"canceled", "0", "0", "已取消", nullptr, true},
        {"normal_over", "0", "0", "已完成", nullptr, true},
        {"appeal_over", "0", "0", "已处理", nullptr, true},
        {"closed", "0", "0", "已关闭", nullptr, true},
        {"wait_for_comment", "0", "0", "待评价", nullptr, true},
        {"appealing", "0", "0", "申诉中", nullptr, true},
        {"refunding", "0", "0", "", nullptr, true},
    };
    auto cell = row();
    for (const auto& c : cases) {
        cell->setData(order(Json{{"status", c.status}, {"is_class", c.isClass}, {"available_hours", c.hours}}));
        cell->layoutIfNeeded();
        EXPECT_EQ(cell->courseStateLabel->text(), c.text) << c.status;
        EXPECT_EQ(cell->actionbtn->isHidden(), c.button == nullptr) << c.status;
        if (c.button) {
            EXPECT_EQ(cell->actionbtn->currentTitle(), c.button) << c.status;
            EXPECT_EQ(cell->actionbtn->isEnabled(), c.enabled) << c.status << " " << c.hours;
        }
        const bool isClass = std::string(c.isClass) == "1";
        EXPECT_EQ(cell->classTypeLabel->isHidden(), !isClass) << c.status;
        EXPECT_EQ(cell->courseStateLabel->isHidden(), isClass) << c.status;
    }
    // A row reused from a paid order shows the plain text in the label's own font.
    cell->setData(order(Json{{"status", "pay_success"}, {"available_hours", "2"}}));
    cell->layoutIfNeeded();
    cell->setData(order(Json{{"status", "canceled"}}));
    cell->layoutIfNeeded();
    EXPECT_FALSE(cell->courseStateLabel->attributedText());
    EXPECT_EQ(cell->courseStateLabel->font()->pointSize(), 16);
}

TEST_F(OrderCellTest, TextsAndTapsReachOnlyADelegate) {
    auto cell = row();
    auto screen = make<UIViewController>();
    showWindow(screen);
    screen->view()->addSubview(cell);
    auto pay = order(Json{{"status", "wait_for_pay"},
                          {"course_name", "初二数学一对一提高"},
                          {"hours", "10"},
                          {"price", "180"},
                          {"pay_money", "1800"},
                          {"user", {{"name", "王思远"}, {"avatar_url", ""}}}});
    cell->setData(pay);
    layout();
    EXPECT_EQ(cell->moneyLabel->text(), "￥180.00");
    EXPECT_EQ(cell->countLabel->text(), "×10");
    EXPECT_EQ(cell->allMoneyLabel->text(), "总价:￥1800.00  ");
    EXPECT_NE(cell->buyCourseContentLabel->text().find("初二数学一对一提高,10小时"), std::string::npos);
    EXPECT_TRUE(tap(cell->actionbtn));  // no delegate: nothing happens

    struct Recorder : NSObject, OrderTableViewCellDelegate {
        std::vector<Ref<OrderModel>> taps;
        void orderTableViewCell_selectedData(const Ref<OrderTableViewCell>&, const Ref<OrderModel>& data) override {
            taps.push_back(data);
        }
    };
    auto recorder = make<Recorder>();
    cell->setDelegate(recorder);
    tap(cell->actionbtn);
    ASSERT_EQ(recorder->taps.size(), 1u);
    EXPECT_EQ(recorder->taps.front(), pay);
}

TEST_F(OrderCellTest, TheRowDrawsItsStripAndTheOrangePayButton) {
    auto cell = row();
    auto screen = make<UIViewController>();
    showWindow(screen);
    screen->view()->addSubview(cell);
    cell->setData(order(Json{{"status", "wait_for_pay"}, {"pay_money", "1800"}}));
    layout();
    auto image = ViewRenderer::renderView(cell, 1);
    ASSERT_TRUE(image);
    const auto rgb = [&](CGPoint at) {
        const uint32_t p = image->pixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
        return std::array<int, 3>{static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                                  static_cast<int>(p & 0xFF)};
    };
    // The strip's own grey just right of the total, the button's orange in its middle, white above.
    const CGRect button = cell->actionbtn->convertRectToView(cell->actionbtn->bounds(), cell);
    EXPECT_EQ(rgb(CGPointMake(button.origin.x - 4, CGRectGetMidY(button))), (std::array<int, 3>{248, 248, 249}));
    const auto orange = rgb(CGPointMake(CGRectGetMidX(button), button.origin.y + 3));
    EXPECT_GT(orange[0], 200);
    EXPECT_LT(orange[2], 80);
    EXPECT_EQ(rgb(CGPointMake(200, 100)), (std::array<int, 3>{255, 255, 255}));
}

}  // namespace
