#include <gtest/gtest.h>

#include "platform/uikit/UIActionSheet.h"
#include "platform/uikit/UIAlertController.h"
#include "platform/uikit/UIAlertView.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

struct AlertDelegate : UIAlertViewDelegate, UIActionSheetDelegate {
    std::vector<std::string> log;
    std::optional<bool> enableFirstOther;
    void alertView_clickedButtonAtIndex(const Ref<UIAlertView>&, long i) override { log.push_back("clicked " + std::to_string(i)); }
    void alertView_willDismissWithButtonIndex(const Ref<UIAlertView>&, long i) override { log.push_back("will " + std::to_string(i)); }
    void alertView_didDismissWithButtonIndex(const Ref<UIAlertView>&, long i) override { log.push_back("did " + std::to_string(i)); }
    std::optional<bool> alertViewShouldEnableFirstOtherButton(const Ref<UIAlertView>&) override { return enableFirstOther; }
    void actionSheet_clickedButtonAtIndex(const Ref<UIActionSheet>&, long i) override { log.push_back("sheet " + std::to_string(i)); }
};

class AlertTest : public UIKitTest {};

TEST_F(AlertTest, AlertButtonIndexesPutCancelFirst) {
    struct Case {
        std::optional<std::string> cancel;
        std::vector<std::string> others;
        std::vector<std::string> titles;
        long cancelIndex, firstOther;
    } cases[] = {
        {"取消", {"确定", "稍后"}, {"取消", "确定", "稍后"}, 0, 1},
        {std::nullopt, {"确定"}, {"确定"}, -1, 0},
        {"知道了", {}, {"知道了"}, 0, -1},
    };
    for (auto& c : cases) {
        auto alert = make<UIAlertView>("提示", "内容", nullptr, c.cancel, c.others);
        std::vector<std::string> titles;
        for (long i = 0; i < alert->numberOfButtons(); ++i) titles.push_back(alert->buttonTitleAtIndex(i));
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(alert->cancelButtonIndex, c.cancelIndex);
        EXPECT_EQ(alert->firstOtherButtonIndex(), c.firstOther);
    }
    auto alert = make<UIAlertView>("t", "m", nullptr, "取消");
    EXPECT_EQ(alert->addButtonWithTitle("确定"), 1);
}

TEST_F(AlertTest, PressingAButtonClicksThenDismisses) {
    auto delegate = std::make_shared<AlertDelegate>();
    auto alert = make<UIAlertView>("提示", "确定退出吗？", delegate, "取消", std::vector<std::string>{"退出"});
    alert->tag = 7;
    alert->show();
    ASSERT_EQ(shownAlerts().size(), 1u);
    EXPECT_EQ(shownAlerts()[0]->tag, 7);
    pressAlertButton(5);  // no such button
    EXPECT_TRUE(delegate->log.empty());
    EXPECT_TRUE(pressAlertButton("退出"));
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"clicked 1", "will 1", "did 1"}));
    EXPECT_TRUE(shownAlerts().empty());
}

TEST_F(AlertTest, PlainTextInputAndShouldEnableFirstOther) {
    auto delegate = std::make_shared<AlertDelegate>();
    auto alert = make<UIAlertView>("备注", "", delegate, "取消", std::vector<std::string>{"保存"});
    alert->setAlertViewStyle(UIAlertViewStylePlainTextInput);
    ASSERT_NE(alert->textFieldAtIndex(0), nullptr);
    EXPECT_EQ(alert->textFieldAtIndex(1), nullptr);
    alert->textFieldAtIndex(0)->setText("hello");
    alert->show();
    delegate->enableFirstOther = false;
    pressAlertButton(1);
    EXPECT_TRUE(delegate->log.empty()) << "a disabled first other button does nothing";
    delegate->enableFirstOther = true;
    pressAlertButton(1);
    EXPECT_EQ(delegate->log.front(), "clicked 1");
    EXPECT_EQ(alert->textFieldAtIndex(0)->text(), "hello");
}

TEST_F(AlertTest, ActionSheetOrdersDestructiveOthersThenCancel) {
    auto delegate = std::make_shared<AlertDelegate>();
    auto sheet = make<UIActionSheet>("", delegate, "取消", "删除", std::vector<std::string>{"拍照", "相册"});
    EXPECT_EQ(sheet->destructiveButtonIndex, 0);
    EXPECT_EQ(sheet->firstOtherButtonIndex(), 1);
    EXPECT_EQ(sheet->cancelButtonIndex, 3);
    EXPECT_EQ(sheet->buttonTitleAtIndex(3), "取消");
    auto root = make<UIViewController>();
    showWindow(root);
    sheet->showInView(root->view());
    EXPECT_EQ(sheet->shownFrom(), "view");
    pressActionSheetButton(2);
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"sheet 2"}));
    EXPECT_TRUE(shownActionSheets().empty());
}

TEST_F(AlertTest, AlertControllerRunsTheHandlerAfterDismissal) {
    auto root = make<UIViewController>();
    showWindow(root);
    auto alert = UIAlertController::alertControllerWithTitle("提示", "确认支付？", UIAlertControllerStyleAlert);
    std::vector<std::string> log;
    alert->addAction(UIAlertAction::actionWithTitle("取消", UIAlertActionStyleCancel, [&](auto&) { log.push_back("cancel"); }));
    alert->addAction(UIAlertAction::actionWithTitle("再取消", UIAlertActionStyleCancel, nullptr));
    alert->addAction(UIAlertAction::actionWithTitle("支付", UIAlertActionStyleDefault, [&](auto&) {
        log.push_back(root->presentedViewController() ? "still shown" : "gone");
    }));
    EXPECT_EQ(alert->actions().size(), 2u) << "one cancel action only";
    alert->addTextFieldWithConfigurationHandler([](const Ref<UITextField>& f) { f->placeholder = "密码"; });
    root->presentViewController(alert, true);
    advance(1);
    EXPECT_EQ(shownAlertController(), alert);
    EXPECT_TRUE(pressAlertButton("支付"));
    EXPECT_EQ(log, std::vector<std::string>{"gone"});
    EXPECT_EQ(shownAlertController(), nullptr);
}

}  // namespace
