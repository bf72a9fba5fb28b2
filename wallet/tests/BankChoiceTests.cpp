/*
 * Checks the bank choice, the fixed card page and the notice pop-up on the wallet's sandbox
 * fixture. The screens are made by their keys and pushed as in the app, and the server's answers
 * are awaited before anything is read from the page.
 */
#include <gtest/gtest.h>

#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/ScreenKeys.h"
#include "wallet/WalletScreens.h"
#include "wallet/bank/BankNoticePopView.h"
#include "wallet/bank/MyCardViewController.h"
#include "wallet/bank/SelectBankViewController.h"
#include "wallet/tests/WalletSandboxTest.h"

namespace {

// Keeps the name of each bank it is told, in order, so a bank reported twice would show up as a
// second entry.
class BankChoiceDelegate : public NSObject, public SelectBankViewControllerDelegate {
public:
    void selectBank(const Json& bank) override { chosen.push_back(jsonText(bank, "name")); }
    std::vector<std::string> chosen;
};

class BankChoiceTest : public WalletSandboxTest {
protected:
    void SetUp() override {
        // The base fixture comes first; the screens must be registered before a test makes one by
        // its key.
        WalletSandboxTest::SetUp();
        registerWalletScreens();
    }
};

// "选择银行" by its key: the sandbox's banks, one 44-point row each; a tap hands the bank to the
// delegate and closes the list; a failed list offers its reload.
TEST_F(BankChoiceTest, TheBankListHandsTheTappedBankToItsDelegate) {
    auto list = std::dynamic_pointer_cast<SelectBankViewController>(kSelectBankViewController.make());
    ASSERT_TRUE(list);
    auto delegate = make<BankChoiceDelegate>();
    list->setDelegate(delegate);
    nav->pushViewController(list, false);
    ASSERT_TRUE(runUntil([&] { return !list->bankList.empty(); }));
    settle();
    EXPECT_TRUE(findViewByText("选择银行"));
    ASSERT_GE(list->bankList.size(), 2u);
    EXPECT_EQ(list->tableView->separatorStyle, UITableViewCellSeparatorStyleSingleLine);
    // Taking the second bank rather than the first shows that the tapped row decides, not a
    // default.
    const std::string second = jsonText(list->bankList[1], "name");
    auto row = findViewByText(second, list->tableView);
    ASSERT_TRUE(row);
    EXPECT_TRUE(tap(row));
    settle();
    // Comparing the whole list also proves that the delegate was told exactly once.
    EXPECT_EQ(delegate->chosen, std::vector<std::string>{second});
    EXPECT_EQ(nav->topViewController(), root);

    // Set before the second screen is pushed, so that its first load already meets the error.
    server.setFault("POST", "/account/getBankList", SandboxFault{.status = 500});
    auto failing = std::dynamic_pointer_cast<SelectBankViewController>(kSelectBankViewController.make());
    nav->pushViewController(failing, false);
    ASSERT_TRUE(runUntil([&] { return findViewByText("重新加载", failing->view()) != nullptr; }));
    EXPECT_TRUE(failing->bankList.empty());
    // Without the fault the reload button of the same screen must now fill the list.
    server.clearFaults();
    advance(2);
    ASSERT_TRUE(tap(findViewByText("重新加载", failing->view())));
    ASSERT_TRUE(runUntil([&] { return !failing->bankList.empty(); }));
}

TEST_F(BankChoiceTest, MyCardShowsItsFixedContent) {
    auto page = std::dynamic_pointer_cast<MyCardViewController>(kMyCardViewController.make());
    ASSERT_TRUE(page);
    nav->pushViewController(page, false);
    settle();
    for (const char* text : {"我的银行卡", "招商银行", "(储蓄卡)", "后续只能提现到该持卡人的银行卡",
                             "如果你的隐含卡信息需要更改或者是银行卡丢失，请解除绑定", "解除绑定"})
        EXPECT_TRUE(findViewByText(text)) << text;
    const CGFloat w = page->view()->bounds().size.width;
    // The button leaves 20 points of the page's width free and is 50 high.
    EXPECT_EQ(page->unbindButton->frame().size, (CGSize{w - 20, 50}));
}

// A notice of many lines shows every line above its button band, in the real text measurer.
TEST_F(BankChoiceTest, ALongNoticeIsShownWhole) {
    const std::string text =
        "为验证银行卡真实有效，绑定时将从该卡扣除0."
        "01元，验证成功后立即退还到该卡，不会造成你的任何损失。请确认银行卡信息无误后继续。";
    // The pop-up is measured without being shown, so its frames must be final once it is
    // constructed.
    auto notice = make<BankNoticePopView>(text, std::string("知道了"));
    const CGRect label = notice->textLabel->frame();
    // A height of 10000 is as good as unlimited, so the result is what the text needs at the
    // label's real width.
    const CGSize needed = notice->textLabel->sizeThatFits({label.size.width, 10000});
    EXPECT_GE(label.size.height, needed.height);
    // The label may touch the button's top edge but not run under it.
    EXPECT_LE(CGRectGetMaxY(label), notice->closeButton->frame().origin.y);
}

}  // namespace
