// The order row: the one button the server chose, and what the price, count and total show by
// course type.
#include <gtest/gtest.h>

#include "order/lists/NewOrderTableViewCell.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

// Rows are built in code and filled from JSON through OrderModel, so each test covers the path
// from the server's fields to what the row shows, with no server or list controller.
class OrderRowTest : public UIKitTest {
protected:
    Ref<NewOrderTableViewCell> row() {
        return make<NewOrderTableViewCell>(UITableViewCellStyleDefault, std::string(NewOrderTableViewCell::kIdentifier));
    }
    static Ref<OrderModel> order(const std::string& json) { return OrderModel::initWithDic(Json::parse(json)); }
};

TEST_F(OrderRowTest, TheServersButtonShowsAloneAndHonoursDisabledOnlyForBooking) {
    struct Case {
        const char* button;
        const char* shown;
        bool enabled;
    };
    // "disabled" counts for reserve and timetable only; pay and reorder stay enabled in spite of
    // it. An empty type is not the same as none: "" shows 已下架, which cannot be tapped, while an
    // absent type, a null button, "hide" or an unknown type shows no button.
    const Case cases[] = {
        {R"({"type": "pay", "disabled": true})", "立即支付", true},
        {R"({"type": "reserve"})", "发起约课", true},
        {R"({"type": "reserve", "disabled": true})", "发起约课", false},
        {R"({"type": "timetable", "disabled": true})", "请老师排课", false},
        {R"({"type": "reorder", "disabled": true})", "再次购买", true},
        {R"({"type": "comment"})", "评价课程", true},
        {R"({"type": "show_appeal", "appeal_result_text": "已退款"})", "查看结果", true},
        {R"({"type": "show_account"})", "查看钱包", true},
        {R"({"type": ""})", "已下架", false},
        {R"({"type": "hide"})", nullptr, false},
        {R"({"type": "refund"})", nullptr, false},
        {R"({})", nullptr, false},
        {"null", nullptr, false},
    };
    // One cell serves all the cases, as a reused row would, so each case also proves that the
    // button of the case before was hidden again.
    auto cell = row();
    for (const auto& c : cases) {
        // c.button is raw JSON placed into the order, which is how the last case can pass null in
        // place of an object.
        cell->setData(order(std::string(R"({"purchase_id": "P1", "button": )") + c.button + "}"));
        auto shown = cell->shownButton();
        long visible = 0;
        // Counts over all the buttons, since shownButton() alone would not reveal a second one
        // left visible.
        for (const auto& b : cell->buttons) visible += b->isHidden() ? 0 : 1;
        if (!c.shown) {
            EXPECT_EQ(visible, 0) << c.button;
            continue;
        }
        ASSERT_TRUE(shown) << c.button;
        EXPECT_EQ(visible, 1) << c.button;
        EXPECT_EQ(shown->currentTitle(), c.shown) << c.button;
        EXPECT_EQ(shown->isEnabled(), c.enabled) << c.button;
    }
    // A row reused after a withdrawn offer shows buy-again enabled and titled again.
    cell->setData(order(R"({"button": {"type": ""}})"));
    cell->setData(order(R"({"button": {"type": "reorder"}})"));
    EXPECT_EQ(cell->shownButton()->currentTitle(), "再次购买");
    EXPECT_TRUE(cell->shownButton()->isEnabled());
}

// Keeps the reported orders in sequence, so a test can check both that nothing was sent and
// exactly which object was.
class Recorder : public NSObject, public NewOrderTableViewCellDelegate {
public:
    std::vector<Ref<OrderModel>> taps;
    void orderTableViewCell_selectedData(const Ref<NewOrderTableViewCell>&, const Ref<OrderModel>& data) override {
        taps.push_back(data);
    }
};

TEST_F(OrderRowTest, ADisabledButtonSendsNothingAnEnabledOneReportsItsOrder) {
    auto recorder = make<Recorder>();
    auto cell = row();
    cell->delegate = recorder;
    cell->setFrame(CGRectMake(0, 0, 375, 155));
    auto window = make<UIViewController>();
    showWindow(window);
    // The cell needs a frame and a place in a window for a tap to reach its button.
    window->view()->addSubview(cell);
    cell->setData(order(R"({"purchase_id": "P7", "button": {"type": "reserve", "disabled": true}})"));
    layout();
    tap(cell->shownButton());
    EXPECT_TRUE(recorder->taps.empty());
    auto pay = order(R"({"purchase_id": "P8", "button": {"type": "pay"}})");
    cell->setData(pay);
    layout();
    tap(cell->shownButton());
    ASSERT_EQ(recorder->taps.size(), 1u);
    // Compares pointers: the delegate receives the very object given to setData(), not a copy.
    EXPECT_EQ(recorder->taps[0], pay);
    // A missing order keeps the one shown.
    cell->setData(nullptr);
    EXPECT_EQ(cell->data(), pay);
}

TEST_F(OrderRowTest, PriceCountAndTotalByCourseType) {
    struct Case {
        const char* type;
        const char* hours;
        bool priceShown;
        bool countShown;
        const char* price;
        const char* count;
        const char* total;
    };
    // Types 2, 3, 4 and 5 show total_prices (900) as both price and total; type 1 and an empty
    // type show price (150) and pay_money (880). Type 5 hides the price, and 2, 4 and 5 hide the
    // count. Hidden labels still get their text, so type 5 expects ￥900 and x2. Hours of "0.0" or
    // "" leave the count visible but empty.
    const Case cases[] = {
        {"2", "2", true, false, "￥900", "x2", "￥900"},  {"4", "2", true, false, "￥900", "x2", "￥900"},
        {"5", "2", false, false, "￥900", "x2", "￥900"}, {"3", "2", true, true, "￥900", "x2", "￥900"},
        {"1", "2", true, true, "￥150", "x2", "￥880"},   {"", "0.0", true, true, "￥150", "", "￥880"},
        {"1", "", true, true, "￥150", "", "￥880"},
    };
    auto cell = row();
    for (const auto& c : cases) {
        cell->setData(order(std::string(R"({"price": "150", "total_prices": "900", "pay_money": "880", "course_type": ")") +
                            c.type + R"(", "hours": ")" + c.hours + R"(", "status_name": "进行中"})"));
        EXPECT_EQ(!cell->priceLabel->isHidden(), c.priceShown) << c.type;
        EXPECT_EQ(!cell->countLabel->isHidden(), c.countShown) << c.type;
        EXPECT_EQ(cell->priceLabel->text(), c.price) << c.type;
        EXPECT_EQ(cell->countLabel->text(), c.count) << c.type << "/" << c.hours;
        EXPECT_EQ(cell->totalLabel->text(), c.total) << c.type;
        EXPECT_EQ(cell->statusLabel->text(), "进行中");
        EXPECT_EQ(cell->captionLabel->text(), "总价:");
    }
}

TEST_F(OrderRowTest, ALongTeacherNameStopsShortOfTheRightMargin) {
    // Gives every character the same advance, so the widths below do not depend on the fonts
    // installed.
    useFixedAdvanceText();
    auto cell = row();
    cell->setData(order(R"({"user": {"name": "欧阳诸葛慕容司马上官东方西门公孙长孙宇文老师"}})"));
    const CGRect name = cell->nameLabel->frame();
    // The name is cut so that its right edge lies 30 short of the card's width.
    EXPECT_DOUBLE_EQ(CGRectGetMaxX(name), cell->card->frame().size.width - 30);
    cell->setData(order(R"({"user": {"name": "王老师"}})"));
    // A name that fits keeps its natural width: three characters at 14 each, 42. The same cell is
    // used, so the limit from the long name must not stick.
    EXPECT_DOUBLE_EQ(cell->nameLabel->frame().size.width, 3 * 14);
}

}  // namespace
