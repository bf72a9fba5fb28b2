/*
 * Shows a sheet around a custom view and checks where it slides to, which touches dismiss it and
 * what its owner is told. The fixture gives the content a button that counts its presses and
 * records every index passed to the dismiss handler, so the tests can tell a touch kept by the
 * content from one that closes the sheet.
 */
#include <gtest/gtest.h>

#include "platform/uikit/alerts/CustomViewActionSheet.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class CustomViewActionSheetTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        root = make<UIViewController>();
        showWindow(root);
        // The height is kept and the width is not: shown, the content is stretched from 100 to the
        // width of the screen.
        content = make<UIView>(CGRectMake(0, 0, 100, 200));
        button = make<UIButton>(CGRectMake(10, 10, 80, 40));
        button->addBlock([this](NSObject*) { ++pressed; }, UIControlEventTouchUpInside);
        content->addSubview(button);
        sheet = make<CustomViewActionSheet>(content);
        sheet->didDismissHandler = [this](long index) { dismissals.push_back(index); };
    }
    Ref<UIViewController> root;
    Ref<UIView> content;
    Ref<UIButton> button;
    Ref<CustomViewActionSheet> sheet;
    std::vector<long> dismissals;
    int pressed = 0;
};

TEST_F(CustomViewActionSheetTest, TheContentSlidesUpAndKeepsItsTouchesATapBesideItDismisses) {
    const CGSize screen = root->view()->bounds().size;
    sheet->showInView(root->view(), true);
    EXPECT_EQ(sheet->superview(), root->view());
    EXPECT_EQ(sheet->frame(), root->view()->bounds());
    advance(CustomViewActionSheet::kAnimationDuration);
    EXPECT_EQ(content->frame(), CGRectMake(0, screen.height - 200, screen.width, 200));

    tap(button);
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(sheet->isVisible());
    tapAt(CGPointMake(screen.width / 2, 40));  // on the dimmed area
    // Visibility and the handler change at once, with -1 for a tap beside the content; leaving the
    // superview waits for the animation.
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(dismissals, std::vector<long>{-1});
    EXPECT_EQ(sheet->superview(), root->view()) << "it fades first";
    advance(CustomViewActionSheet::kAnimationDuration);
    EXPECT_EQ(sheet->superview(), nullptr);
}

TEST_F(CustomViewActionSheetTest, TheOwnerDismissesOnceAndTheSheetShowsAgain) {
    sheet->showInView(root->view(), false);
    sheet->dismissWithClickedButtonIndex(2, false);
    sheet->dismissWithClickedButtonIndex(-1, false);  // not shown: nothing
    EXPECT_EQ(sheet->superview(), nullptr);
    // Just the first index is reported, so a late second dismissal cannot reach the owner.
    EXPECT_EQ(dismissals, std::vector<long>{2});
    sheet->showInView(root->view(), false);
    EXPECT_TRUE(sheet->isVisible());
    // A sheet that was dismissed must come back fully opaque.
    EXPECT_DOUBLE_EQ(sheet->alpha(), 1);
    sheet->showInView(nullptr, false);  // no view: nothing changes
    EXPECT_EQ(sheet->superview(), root->view());
}

}  // namespace
