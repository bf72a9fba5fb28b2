// The order pay form (no screen hosts it: the test is its host) and the pay alert with its
// panel (no screen opens it): the form's blocks by cards and course type, a pay way's tap paying
// at once, the check-code rules, the SMS check's fields over the sandbox and its countdown; the
// alert in its own window, above the keyboard while its code field is typed in.
#include <gtest/gtest.h>

#include "platform/uikit/editing/UIKeyboard.h"
#include "wallet/payorder/PayOrderView.h"
#include "wallet/payorder/SelectPayWayCell.h"
#include "wallet/payorder/VXPayAlertViewController.h"
#include "wallet/tests/WalletSandboxTest.h"

namespace {

class PayHost : public NSObject, public PayOrderDelegate {
public:
    std::vector<unsigned long> thirdWays;
    std::vector<Json> quickPays;
    int addCards = 0, quickRows = 0;
    void quickPayFor(const Ref<PayOrderView>&) override { ++quickRows; }
    void addBankCard(const Ref<PayOrderView>&) override { ++addCards; }
    void quickPayWay(const Json& codes) override { quickPays.push_back(codes); }
    void thirdPayWay(unsigned long way) override { thirdWays.push_back(way); }
};

const Json kDebitCard{{"unique_id", "Q7001"},          {"card_name", "CMB"},  {"card_type", "D"},    {"card_exp", ""},
                      {"owner_mobile", "13800138000"}, {"title", "招商银行"}, {"card_no", "**5678"}, {"icon_url", ""}};
const Json kCreditCard{{"unique_id", "Q7002"},
                       {"card_name", "BOC"},
                       {"card_type", "C"},
                       {"card_exp", "28-09"},
                       {"owner_mobile", "13800138000"},
                       {"title", "中国银行"},
                       {"card_no", "**4321"},
                       {"icon_url", "http://127.0.0.1:9/bank-boc.png"}};

class PayOrderTest : public WalletSandboxTest {
protected:
    Ref<PayOrderView> showForm(const Json& cards, long courseType = 1) {
        form = make<PayOrderView>(CGRectMake(0, 64, 375, 603));
        host = make<PayHost>();
        form->payOrderDelegate = std::static_pointer_cast<PayOrderDelegate>(host);
        root->view()->addSubview(form);
        form->setData(Json{{"purchase_id", "P51001"},
                           {"need_pay_money", "1800"},
                           {"purchase_pay_info", "请在30分钟内完成支付"},
                           {"course_type", courseType},
                           {"card_info", cards}});
        settle();
        return form;
    }
    void TearDown() override {
        if (form) form->removeFromSuperview();
        form.reset();
        WalletSandboxTest::TearDown();
    }
    Ref<PayOrderView> form;
    Ref<PayHost> host;
};

// The blocks by the offered card and the course type.
TEST_F(PayOrderTest, TheBlocksFollowTheCardAndTheCourseType) {
    struct Case {
        const char* name;
        Json cards;
        long courseType;
        CGFloat wayHeight, otherHeight;
        bool pay, sms, credit;
    } cases[] = {
        {"no card", Json::array(), 1, 150, 220, false, false, false},
        {"no card, POS course", Json::array(), 4, 150, 280, false, false, false},
        {"debit", Json::array({kDebitCard}), 1, 204, 220, true, true, false},
        {"credit", Json::array({kCreditCard}), 1, 248, 220, true, false, true},
    };
    for (const auto& c : cases) {
        showForm(c.cards, c.courseType);
        EXPECT_EQ(form->payWayBlock->frame().size.height, c.wayHeight) << c.name;
        EXPECT_EQ(form->otherBlock->frame().size.height, c.otherHeight) << c.name;
        EXPECT_EQ(form->dataArr.size(), c.courseType == 4 ? 4u : 3u) << c.name;
        EXPECT_EQ(form->payBtn != nullptr, c.pay) << c.name;
        EXPECT_EQ(form->addCardBtn != nullptr, !c.pay) << c.name;
        EXPECT_EQ(form->smsBlock != nullptr, c.sms) << c.name;
        EXPECT_EQ(form->creditBlock != nullptr, c.credit) << c.name;
        const CGFloat under = c.pay ? CGRectGetMaxY(form->payBtn->frame()) : CGRectGetMaxY(form->payWayBlock->frame());
        EXPECT_EQ(form->otherBlock->frame().origin.y, under + 10) << c.name;
        EXPECT_EQ(form->contentSize().height, CGRectGetMaxY(form->otherBlock->frame()) + 60) << c.name;
        EXPECT_EQ(form->getPayWay(), c.pay ? PayOrderView::kPayQuick : PayOrderView::kPayNone) << c.name;
        form->removeFromSuperview();
    }
    showForm(Json::array(), 4);
    EXPECT_TRUE(findViewByText("POS 支持银联、VISA、Master刷卡支付"));
    tap(form->addCardBtn);
    EXPECT_EQ(host->addCards, 1);
}

// One tap on 微信支付 pays with it; the card row's title, the pay button's codes.
TEST_F(PayOrderTest, AWayPaysAtOnceAndTheCardPaysWithItsCodes) {
    showForm(Json::array({kCreditCard}));
    EXPECT_TRUE(findViewByText("中国银行尾号4321"));
    EXPECT_TRUE(form->cardCell->isSelected());
    ASSERT_TRUE(tapText("微信支付"));
    EXPECT_EQ(host->thirdWays, std::vector<unsigned long>{PayOrderView::kPayWeixin});
    EXPECT_EQ(form->getPayWay(), PayOrderView::kPayWeixin);
    tap(form->quickPayBtn);
    EXPECT_EQ(host->quickRows, 1);

    typeEach(form->cvvField, "1234");
    EXPECT_EQ(form->cvvField->text(), "123") << "a fourth digit is refused";
    EXPECT_EQ(form->getPayWay(), PayOrderView::kPayQuick) << "editing selects the card";
    EXPECT_TRUE(form->messageCodeBtn->isEnabled());
    form->cvvField->deleteBackward();
    runUntilIdle();
    EXPECT_FALSE(form->messageCodeBtn->isEnabled()) << "exactly three digits";
    typeEach(form->cvvField, "9");
    typeEach(form->messageCodeField, "246810");
    tap(form->payBtn);
    ASSERT_EQ(host->quickPays.size(), 1u);
    EXPECT_EQ(host->quickPays[0], (Json{{"cvv", "129"}, {"messageCode", "246810"}}));
}

// The SMS check goes out with the card's fields (a debit card: cash type 5, no check code; a
// credit card: 4 and the typed code); a refusal frees the button with the server's message, an
// accepted check counts 60 down and frees it on the 61st tick.
TEST_F(PayOrderTest, TheSmsCheckSendsTheCardAndCountsDown) {
    long refuse = 1;
    server.route("POST", "/pay/cardVerify", [&refuse](const SandboxRequest&) {
        return SandboxReply::json(Json{{"code", refuse-- > 0 ? 0 : 1},
                                       {"message", "银行卡暂不可用"},
                                       {"result", {{"third_type", "moto"}, {"token", "tk-P51001"}}}}
                                      .dump());
    });
    showForm(Json::array({kDebitCard}));
    tap(form->messageCodeBtn);
    ASSERT_TRUE(runUntil([&] { return findViewByText("银行卡暂不可用") != nullptr; }));
    EXPECT_TRUE(form->messageCodeBtn->isEnabled());
    auto sent = server.requests("/pay/cardVerify").back();
    const std::pair<const char*, const char*> fields[] = {
        {"purchase_id", "P51001"},       {"money", "1800"},    {"pay_type", "11:1800"},
        {"unique_id", "Q7001"},          {"card_name", "CMB"}, {"card_type", "D"},
        {"owner_mobile", "13800138000"}, {"cash_type", "5"},   {"double_tunnel", "1"}};
    for (const auto& [field, value] : fields) EXPECT_EQ(sent.field(field), value) << field;
    EXPECT_FALSE(sentField(sent, "cvv"));
    advance(3);
    tap(form->messageCodeBtn);
    ASSERT_TRUE(runUntil([&] { return form->countdown->isRunning(); }));
    EXPECT_EQ(form->thirdType.value("token", ""), "tk-P51001");
    EXPECT_EQ(form->messageCodeBtn->titleForState(UIControlStateDisabled).value_or(""), "  60秒后\n重新获取");
    for (int tick = 1; tick <= 60; ++tick) advance(1);
    runUntilIdle();
    EXPECT_FALSE(form->messageCodeBtn->isEnabled());
    advance(1);
    runUntilIdle();
    EXPECT_TRUE(form->messageCodeBtn->isEnabled()) << "usable on the 61st tick";

    form->removeFromSuperview();
    showForm(Json::array({kCreditCard}));
    typeEach(form->cvvField, "321");
    tap(form->messageCodeBtn);
    ASSERT_TRUE(runUntil([&] { return server.requests("/pay/cardVerify").size() == 3; }));
    sent = server.requests("/pay/cardVerify").back();
    EXPECT_EQ(sent.field("cash_type"), "4");
    EXPECT_EQ(sent.field("cvv"), "321");
    EXPECT_EQ(sent.field("exp"), "28-09");
}

// The alert: its own window above the key window, the box at the centre moved by (0, −200),
// the panel's code field focused; the keyboard lifts the box's centre to (h − k)·4/7.
TEST_F(PayOrderTest, ThePayAlertRisesAboveTheKeyboard) {
    auto alert = make<VXPayAlertViewController>("支付 1800.00 元", nullptr);
    ASSERT_TRUE(alert->payPanelView);
    EXPECT_EQ(alert->payPanelView->bounds().size.height, VXPayPanelView::heightForView());
    EXPECT_EQ(alert->payPanelView->bounds().size.width, TitledContentAlertController::kDefaultContentWidth);
    alert->showWithAnimationType(0);
    settle();
    ASSERT_TRUE(alert->isShown());
    auto window = alert->view()->window();
    ASSERT_TRUE(window);
    EXPECT_GT(window->windowLevel, keyWindow()->windowLevel);
    EXPECT_TRUE(alert->payPanelView->isFirstResponder());
    const CGFloat h = alert->wrapperView->bounds().size.height;
    EXPECT_GT(alert->keyboardBoundHeight, 0) << "the keyboard came up";
    EXPECT_EQ(alert->alertView->center().y, (h - alert->keyboardBoundHeight) * 4 / 7);
    EXPECT_EQ(alert->alertView->center().x, std::floor(alert->wrapperView->bounds().size.width / 2));

    // Its actions are empty: a tap on pay changes nothing.
    tap(alert->payPanelView->payBtn);
    EXPECT_TRUE(alert->isShown());

    NSNotificationCenter::defaultCenter()->postNotificationName(UIKeyboardWillHideNotification, nullptr,
                                                                Json{{UIKeyboardAnimationDurationUserInfoKey, 0.25}});
    settle();
    EXPECT_EQ(alert->alertView->center(), alert->restingCenter());
    EXPECT_EQ(alert->restingCenter().y, std::floor(h / 2) - 200);
    alert->payPanelView->verifyTextField->resignFirstResponder();
    alert->dismiss();
    settle();
    EXPECT_FALSE(alert->isShown());
}

}  // namespace
