// The lesson-hours stepper: minus stops at the minimum, plus has no maximum, at most three
// digits can be typed, and every change by the user is told once.
#include <gtest/gtest.h>

#include "order/buy/CustomStepView.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class CustomStepViewTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        host = make<UIViewController>();
        showWindow(host);
        step = make<CustomStepView>(CGRectMake(20, 100, 120, 30), [this](unsigned long n) { told.push_back(n); });
        step->setDefaultNum(1);
        step->setMinNum(1);
        host->view()->addSubview(step);
        layout();
    }
    void TearDown() override {
        step.reset();
        host.reset();
        UIKitTest::TearDown();
    }
    std::string shown() const { return step->inputTextFieldView->text(); }

    Ref<UIViewController> host;
    Ref<CustomStepView> step;
    std::vector<unsigned long> told;
};

TEST_F(CustomStepViewTest, MinusStopsAtTheMinimumAndPlusHasNoMaximum) {
    tap(step->subButton);
    EXPECT_EQ(step->num, 1u);
    EXPECT_TRUE(told.empty());
    tap(step->addButton);
    tap(step->addButton);
    EXPECT_EQ(shown(), "3");
    tap(step->subButton);
    EXPECT_EQ(told, (std::vector<unsigned long>{2, 3, 2}));

    step->setDefaultNum(999);
    tap(step->addButton);
    EXPECT_EQ(shown(), "1000");
    EXPECT_EQ(told.back(), 1000u);
    tap(step->subButton);
    EXPECT_EQ(step->num, 999u);

    // A value set by the owner is shown and not told.
    told.clear();
    step->setDefaultNum(5);
    step->setDefaultNum(1);
    EXPECT_EQ(shown(), "1");
    EXPECT_TRUE(told.empty());
}

TEST_F(CustomStepViewTest, TypingKeepsToThreeDigitsWithoutALeadingZero) {
    auto field = step->inputTextFieldView;
    ASSERT_TRUE(field->becomeFirstResponder());
    field->deleteBackward();
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(told.back(), 0u);  // clearing tells 0
    struct Case {
        const char* typed;
        bool taken;
        const char* after;
        unsigned long num;
    };
    const Case cases[] = {
        {"0", false, "", 0}, {"1", true, "1", 1}, {"0", true, "10", 10}, {"0", true, "100", 100}, {"5", false, "100", 100}};
    for (const auto& c : cases) {
        const size_t before = told.size();
        field->insertText(c.typed);
        EXPECT_EQ(shown(), c.after) << c.typed;
        EXPECT_EQ(step->num, c.num) << c.typed;
        EXPECT_EQ(told.size(), before + (c.taken ? 1 : 0)) << c.typed;
    }
    // A four-digit value reached with plus can still be shortened.
    field->resignFirstResponder();
    step->setDefaultNum(1000);
    ASSERT_TRUE(field->becomeFirstResponder());
    field->insertText("1");
    EXPECT_EQ(shown(), "1000");
    field->deleteBackward();
    EXPECT_EQ(shown(), "100");
    EXPECT_EQ(told.back(), 100u);
    field->resignFirstResponder();
}

TEST_F(CustomStepViewTest, LeavingOrReturningWithNothingGivesTheMinimumOrOne) {
    auto field = step->inputTextFieldView;
    step->setMinNum(2);
    step->setDefaultNum(3);
    ASSERT_TRUE(field->becomeFirstResponder());
    field->deleteBackward();
    field->resignFirstResponder();
    EXPECT_EQ(shown(), "2");
    EXPECT_EQ(step->num, 2u);
    EXPECT_EQ(told.back(), 2u);

    // Return with an empty field shows 1, then leaving it below the minimum gives the minimum.
    ASSERT_TRUE(field->becomeFirstResponder());
    field->deleteBackward();
    told.clear();
    field->userPressReturn();
    EXPECT_EQ(told.front(), 1u);
    EXPECT_EQ(told.back(), 2u);
    EXPECT_EQ(shown(), "2");
    EXPECT_FALSE(field->isEditing());
}

}  // namespace
