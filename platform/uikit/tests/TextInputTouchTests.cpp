// A finger on a text input: a tap that lifts on an editable text view or inside an enabled text
// field begins editing there; a read-only text view and a disabled field stay as they are; a
// tap on a link of a selectable, read-only text view asks its delegate and opens the link.

#include <gtest/gtest.h>

#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/NSLayoutManager.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/editing/UITextField.h"
#include "platform/uikit/editing/UITextView.h"
#include "platform/uikit/controllers/UIViewController.h"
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

class LinkTapRecorder : public UITextViewDelegate {
public:
    bool answer = true;
    std::vector<std::pair<std::string, NSRange>> taps;
    bool textView_shouldInteractWithURL_inRange(const Ref<UITextView>&, const std::string& URL, NSRange range) override {
        taps.push_back({URL, range});
        return answer;
    }
};

TEST_F(TextInputTouchTest, ATapOnALinkOfAReadOnlyViewAsksTheDelegateAndOpensIt) {
    // "看 " plain, "a.cn" a link in two runs of different colours, " 好" plain.
    auto text = make<NSMutableAttributedString>("看 a.cn 好");
    TextAttributes base;
    base.font = UIFont::systemFontOfSize(16);
    text->addAttributes(base, {0, text->length()});
    TextAttributes link;
    link.link = std::string("http://a.cn");
    text->addAttributes(link, {2, 4});
    TextAttributes red;
    red.foregroundColor = UIColor::redColor();
    text->addAttributes(red, {4, 2});
    view->editable = false;
    view->setAttributedText(text);
    auto recorder = make<LinkTapRecorder>();
    view->setDelegate(recorder);
    auto manager = view->layoutManager();
    auto at = [&](unsigned long index) {
        CGRect box = manager->boundingRectForCharacterAtIndex(index);
        CGPoint inView{CGRectGetMidX(box) + view->textContainerInset.left + UITextView::kLineFragmentPadding,
                       CGRectGetMidY(box) + view->textContainerInset.top};
        return view->convertPoint(inView, nullptr);
    };
    struct Case {
        unsigned long index;  // the character tapped
        bool selectable, answer;
        size_t asked;   // the delegate's calls so far
        size_t opened;  // URLs the application opened so far
    } cases[] = {
        {0, true, true, 0, 0},   // plain text: nothing
        {3, true, true, 1, 1},   // the link, first run
        {5, true, false, 2, 1},  // the link, second run: the delegate keeps it
        {3, false, true, 2, 1},  // not selectable: links are dead
    };
    auto app = UIApplication::sharedApplication();
    const size_t openedBefore = app->openedURLs().size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        view->selectable = c.selectable;
        recorder->answer = c.answer;
        tapAt(at(c.index));
        ASSERT_EQ(recorder->taps.size(), c.asked);
        EXPECT_EQ(app->openedURLs().size() - openedBefore, c.opened);
    }
    EXPECT_EQ(recorder->taps[0].first, "http://a.cn");
    EXPECT_EQ(recorder->taps[0].second.location, 2u);
    EXPECT_EQ(recorder->taps[0].second.length, 4u);  // both runs
    EXPECT_EQ(recorder->taps[1].second.length, 4u);
    EXPECT_EQ(app->openedURLs().back(), "http://a.cn");
    EXPECT_FALSE(view->isFirstResponder());
}

}  // namespace
