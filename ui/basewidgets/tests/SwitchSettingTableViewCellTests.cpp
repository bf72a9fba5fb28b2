// The switch settings row: its delegate hears the user's changes only, its two ways of making
// draw or leave out the bottom line, and where its title and switch stand.

#include <gtest/gtest.h>

#include <vector>

#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/basewidgets/SwitchSettingTableViewCell.h"

namespace {

// Keeps the switch state of each call in order, so a test can check both how often the delegate
// was called and with what. A null sender is noted as false.
class Listener : public SwitchSettingTableViewCellDelegate {
public:
    void switchSettingChange(const Ref<UISwitch>& sender) override { heard.push_back(sender ? sender->isOn() : false); }
    std::vector<bool> heard;
};

class SwitchSettingTableViewCellTest : public UIKitTest {
protected:
    // Puts the row in a window at the root's full width and 44 high, then lays it out at once so
    // that frames can be read straight away.
    Ref<SwitchSettingTableViewCell> shownRow(Ref<SwitchSettingTableViewCell> row) {
        auto root = make<UIViewController>();
        showWindow(root);
        row->setFrame({0, 0, root->view()->bounds().size.width, 44});
        root->view()->addSubview(row);
        row->layoutIfNeeded();
        return row;
    }
};

TEST_F(SwitchSettingTableViewCellTest, CodeSetsTheSwitchSilentlyAndATouchIsHeardOnce) {
    auto row = shownRow(make<SwitchSettingTableViewCell>(UITableViewCellStyleDefault, std::string("SwitchSettingTableViewCell")));
    auto listener = std::make_shared<Listener>();
    row->delegate = listener;
    row->setOn(true);
    // Ends with the switch off, so the tap below has to turn it on.
    row->setOn(false);
    EXPECT_TRUE(listener->heard.empty());
    tap(row->switch_);
    // Comparing the whole list proves a single call as well as its value.
    ASSERT_EQ(listener->heard, std::vector<bool>{true});
    EXPECT_TRUE(row->on());
    // Without a delegate a touch still flips the switch.
    row->delegate.reset();
    tap(row->switch_);
    EXPECT_FALSE(row->on());
}

TEST_F(SwitchSettingTableViewCellTest, PlainMakingShowsTheLineAndTheTitleAndSwitchStandByTheRules) {
    // plain picks the constructor without arguments; line is what isNeedLine must then say.
    struct Case {
        bool plain;
        bool line;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        auto row = shownRow(c.plain ? make<SwitchSettingTableViewCell>()
                                    : make<SwitchSettingTableViewCell>(UITableViewCellStyleDefault, std::string("r")));
        EXPECT_EQ(row->isNeedLine(), c.line) << c.plain;
        row->setName("消息免打扰设置");
        // The title's width follows its text, so the new name needs another layout pass before the
        // frame is read.
        row->layoutIfNeeded();
        const CGRect title = row->titleLabel->frame();
        EXPECT_DOUBLE_EQ(title.origin.x, 15);
        EXPECT_DOUBLE_EQ(title.origin.y, 13);
        EXPECT_DOUBLE_EQ(title.size.height, 16);
        EXPECT_GT(title.size.width, 16 * 6) << "as wide as its seven characters";
        EXPECT_EQ(row->titleLabel->text(), "消息免打扰设置");
        const CGRect line = row->lineLabel->frame();
        EXPECT_DOUBLE_EQ(line.origin.x, 15);
        // Half a point above the bottom of the 44-point row; the line then runs from 15 to the
        // right edge.
        EXPECT_DOUBLE_EQ(line.origin.y, 43.5);
        EXPECT_DOUBLE_EQ(line.size.width, row->bounds().size.width - 15);
        const CGRect control = row->switch_->frame();
        // Measured from the switch's right edge and middle, so the check holds whatever size the
        // switch has; 22 is half of 44.
        EXPECT_DOUBLE_EQ(CGRectGetMaxX(control), row->bounds().size.width - 13);
        EXPECT_DOUBLE_EQ(CGRectGetMidY(control), 22);
        // The two cases start from opposite values, so this tries the setter in both directions.
        row->setIsNeedLine(!c.line);
        EXPECT_EQ(row->isNeedLine(), !c.line);
    }
}

}  // namespace
