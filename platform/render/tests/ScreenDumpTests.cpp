#include <gtest/gtest.h>

#include "platform/render/ScreenDump.h"
#include "platform/testing/PlatformTest.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/editing/UITextField.h"

namespace {

class ScreenDumpTest : public PlatformTest {};

TEST_F(ScreenDumpTest, ASmallScreenAsIndentedText) {
    auto root = make<UIView>(CGRectMake(0, 0, 320, 200));
    auto title = make<UILabel>(CGRectMake(16, 20.04, 288, 21));
    title->setText("登录 \"Quick\"");
    root->addSubview(title);
    auto card = make<UIView>(CGRectMake(0, 50, 320, 100));
    card->accessibilityIdentifier = "card";
    root->addSubview(card);
    auto icon = make<UIImageView>(UIImage::imageNamed("ic_phone"));
    icon->setFrame(CGRectMake(8, 8, 20, 20));
    card->addSubview(icon);
    auto field = make<UITextField>(CGRectMake(36, 4, 200, 30));
    field->placeholder = std::string("手机号");
    card->addSubview(field);
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame(CGRectMake(16, 160, 288, 32));
    button->setTitle(std::string("下一步"), UIControlStateNormal);
    button->setEnabled(false);
    root->addSubview(button);
    auto hidden = make<UILabel>(CGRectMake(0, 0, 10, 10));
    hidden->setText("secret");
    hidden->setHidden(true);
    root->addSubview(hidden);

    std::string dump = ScreenDump::dumpView(root);
    // The button's own title label and image view follow it, one level deeper.
    std::string head =
        "UIView (0, 0, 320, 200)\n"
        "  UILabel (16, 20, 288, 21) text=\"登录 \\\"Quick\\\"\"\n"
        "  UIView (0, 50, 320, 100) id=\"card\"\n"
        "    UIImageView (8, 8, 20, 20) image=\"ic_phone\"\n"
        "    UITextField (36, 4, 200, 30) text=\"手机号\"\n"
        "  UIButton (16, 160, 288, 32) text=\"下一步\" state=disabled\n";
    EXPECT_EQ(dump.substr(0, head.size()), head) << dump;
    EXPECT_EQ(dump.find("secret"), std::string::npos) << "hidden views are left out";
    EXPECT_EQ(ScreenDump::dumpView(root), dump) << "the dump is stable";
}

}  // namespace
