/*
 * Checks how the scroll, table and collection views react to the keyboard: which part of them it
 * covers, whether the edited field is scrolled into sight, and that a touch ends editing. The
 * tests post the show and hide notifications themselves, with an end frame worked out from a fixed
 * window height. The scroll view sits in a root view as large as the window, so its frame and the
 * keyboard frame can be compared directly. The results are then read back from its insets and
 * offset.
 */
#include <gtest/gtest.h>

#include "foundation/kit/VXCKKeyBoardCollectionView.h"
#include "foundation/kit/VXCKKeyboardScrollView.h"
#include "foundation/kit/VXCKKeyboardTableView.h"
#include "platform/uikit/scrolling/UICollectionViewFlowLayout.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/editing/UITextField.h"
#include "platform/uikit/UIWindow.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {
// The posted keyboard frames and the expected overlaps are both computed from this height, so it
// has to equal the height of the test window.
constexpr CGFloat kWindowHeight = 667;  // the default screen profile

// The keyboard rests on the bottom edge of the window: a height of 216 gives the frame x 0, y 451,
// width 375, height 216. A hide is posted with the same frame, so only the notification name tells
// the two apart.
void postKeyboard(const char* name, CGFloat height) {
    Json info = Json::object();
    info[UIKeyboardFrameEndUserInfoKey] = Json::array({0, kWindowHeight - height, 375, height});
    NSNotificationCenter::defaultCenter()->postNotificationName(name, nullptr, info);
}
}  // namespace

class KitKeyboardTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
        root = make<UIViewController>();
        showWindow(root);
        root->view()->setFrame(keyWindow()->bounds());
    }
    Ref<VXCKKeyboardScrollView> addScrollView(CGFloat height) {
        auto scroll = make<VXCKKeyboardScrollView>(CGRectMake(0, 0, 375, height));
        scroll->setContentSize({375, 2000});
        root->view()->addSubview(scroll);
        return scroll;
    }
    // The distance is measured from the bottom edge of the window: 50 gives a view 617 points
    // high.
    Ref<VXCKKeyboardScrollView> scrollViewEndingAbove(CGFloat d) { return addScrollView(kWindowHeight - d); }
    Ref<UIViewController> root;
};

// With a keyboard of 216 the covered area begins at y 451. A view ending at 617 loses 166 points;
// one ending at 367 stops 84 points above the keyboard, and the inset becomes -84 rather than 0.
TEST_F(KitKeyboardTest, BottomInsetIsTheKeyboardPartCoveringTheView) {
    struct Case {
        CGFloat gapBelow;
        CGFloat keyboard;
        CGFloat bottom;
    } cases[] = {
        {0, 216, 216},
        {50, 216, 166},
        {300, 216, -84},
    };
    for (const auto& c : cases) {
        auto scroll = scrollViewEndingAbove(c.gapBelow);
        // The top inset is set beforehand to show that a keyboard coming up replaces the bottom
        // value and leaves the others.
        scroll->setContentInset({20, 0, 0, 0});
        postKeyboard(UIKeyboardWillShowNotification, c.keyboard);
        EXPECT_EQ(scroll->contentInset(), (UIEdgeInsets{20, 0, c.bottom, 0})) << c.gapBelow;
        EXPECT_EQ(scroll->scrollIndicatorInsets(), scroll->contentInset());
        // No field is being edited: the content does not move.
        EXPECT_EQ(scroll->contentOffset().y, 0);
        // Hiding clears every inset, the earlier top one too.
        postKeyboard(UIKeyboardWillHideNotification, c.keyboard);
        EXPECT_EQ(scroll->contentInset(), UIEdgeInsetsZero);
        EXPECT_EQ(scroll->scrollIndicatorInsets(), UIEdgeInsetsZero);
        scroll->removeFromSuperview();
    }
}

// The field is two levels down, so its frame must be converted through the container: 500 + 100 +
// 40 puts its bottom at 640. With 451 points visible, the offset has to become 189.
TEST_F(KitKeyboardTest, NestedFieldIsScrolledAboveTheKeyboard) {
    auto scroll = addScrollView(kWindowHeight);
    auto container = make<UIView>(CGRectMake(0, 500, 375, 300));
    auto field = make<UITextField>(CGRectMake(10, 100, 200, 40));
    container->addSubview(field);
    scroll->addSubview(container);
    ASSERT_TRUE(field->becomeFirstResponder());
    ASSERT_EQ(VXCKKeyBoardHelper::findFirstResponderBeneathView(scroll), field);
    postKeyboard(UIKeyboardWillShowNotification, 216);
    // Field bottom 640 in the scroll view, visible height 667 - 216.
    EXPECT_DOUBLE_EQ(scroll->contentOffset().y, 640 - (kWindowHeight - 216));
    EXPECT_DOUBLE_EQ(scroll->contentOffset().x, 0);
}

// The field spans 10 to 50 and the offset of 30 hides its upper part. Lining its bottom up with
// the keyboard would give 50 - 451, a negative offset, so the expected result stops at 0.
TEST_F(KitKeyboardTest, FieldNearTheTopScrollsTheViewBackUp) {
    auto scroll = addScrollView(kWindowHeight);
    auto field = make<UITextField>(CGRectMake(10, 10, 200, 40));
    scroll->addSubview(field);
    scroll->setContentOffset({0, 30});
    ASSERT_TRUE(field->becomeFirstResponder());
    postKeyboard(UIKeyboardWillShowNotification, 216);
    EXPECT_EQ(scroll->contentOffset().y, 0);
}

TEST_F(KitKeyboardTest, ObservingTwiceGivesOneHandlingAndRemovalStops) {
    auto scroll = addScrollView(kWindowHeight);
    scroll->keyBoard()->addKeyBoardObserver();
    scroll->keyBoard()->addKeyBoardObserver();
    int changes = 0;
    // Counting inset changes shows whether one notification was handled more than once. After the
    // removal the view is still held by the test, so the unchanged count and the bottom of 216
    // come from the observer being gone, not from the view being destroyed.
    scroll->contentInsetKVO.observe(nullptr, [&](const UIEdgeInsets&, const UIEdgeInsets&) { ++changes; });
    postKeyboard(UIKeyboardWillShowNotification, 216);
    EXPECT_EQ(changes, 1);
    scroll->removeFromSuperview();
    postKeyboard(UIKeyboardWillHideNotification, 216);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(scroll->contentInset().bottom, 216);
}

TEST_F(KitKeyboardTest, TouchingAnyOfTheThreeViewsEndsEditing) {
    auto layout = make<UICollectionViewFlowLayout>();
    std::vector<Ref<UIScrollView>> views = {
        make<VXCKKeyboardScrollView>(CGRectMake(0, 0, 375, 300)),
        make<VXCKKeyboardTableView>(CGRectMake(0, 0, 375, 300)),
        make<VXCKKeyBoardCollectionView>(CGRectMake(0, 0, 375, 300), layout),
    };
    for (const auto& view : views) {
        root->view()->addSubview(view);
        auto field = make<UITextField>(CGRectMake(10, 250, 200, 40));
        view->addSubview(field);
        ASSERT_TRUE(field->becomeFirstResponder());
        // The point lies inside the view but outside the field, which covers x 10 to 210 and y 250
        // to 290.
        tapAt(CGPointMake(300, 20));
        EXPECT_FALSE(field->isFirstResponder()) << view->className();
        // The next view takes the same place, so this one must be gone before the next tap.
        view->removeFromSuperview();
    }
}
