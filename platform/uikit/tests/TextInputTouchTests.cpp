// A finger on a text input: a tap that lifts on an editable text view or inside an enabled text
// field begins editing there; a read-only text view and a disabled field stay as they are.

#include <gtest/gtest.h>

#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextView.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class TextInputTouchTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        root = make<UIViewController>();
        showWindow(root);
        field = make<UITextField>(CGRect{20, 100, 280, 36});
        view = make<UITextView>(CGRect{20, 160, 280, 80});
        root->view()->addSubview(field);
        root->view()->addSubview(view);
    }
    Ref<UIViewController> root;
    Ref<UITextField> field;
    Ref<UITextView> view;
};

TEST_F(TextInputTouchTest, ATapBeginsEditingInTheInputItLands) {
    tap(view);
    EXPECT_TRUE(view->isEditing());
    EXPECT_TRUE(view->isFirstResponder());
    tap(field);
    EXPECT_TRUE(field->isEditing());
    EXPECT_FALSE(view->isEditing());  // the first responder moved
    tap(field);
    EXPECT_TRUE(field->isEditing());
}

TEST_F(TextInputTouchTest, AReadOnlyViewOrADisabledFieldDoesNotBeginEditing) {
    view->editable = false;
    field->setEnabled(false);
    tap(view);
    tap(field);
    EXPECT_FALSE(view->isFirstResponder());
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_FALSE(field->isEditing());
}

}  // namespace
