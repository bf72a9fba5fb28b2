// The window's two halves that know no toolkit, on the platform's real views: the compositor
// (what damage draws, and how often) and the input (mouse and keys as touches and typing).
#include <gtest/gtest.h>

#include <cairo.h>

#include "platform/display/DisplayCompositor.h"
#include "platform/display/DisplayInput.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "platform/uikit/editing/UITextField.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

using namespace std::chrono_literals;

class RecordingSurface : public DisplaySurface {
public:
    double scale() const override { return 1; }
    void present(cairo_surface_t* frame) override {
        ++presented;
        // The colour of the screen's middle, as the frame shows it.
        int stride = cairo_image_surface_get_stride(frame);
        int y = cairo_image_surface_get_height(frame) / 2, x = cairo_image_surface_get_width(frame) / 2;
        middle = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(frame) + y * stride)[x] & 0xffffff;
    }
    long presented = 0;
    uint32_t middle = 0;
};

class DisplayCompositorTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        root = make<UIViewController>();
        root->view()->setBackgroundColor(UIColor::whiteColor());
        showWindow(root);
    }
    Ref<UIViewController> root;
    RecordingSurface surface;
};

TEST_F(DisplayCompositorTest, DamageDrawsOnceAFrameAndAnIdleOrUnchangedScreenPresentsNothing) {
    DisplayCompositor compositor(surface);
    auto t0 = DisplayCompositor::Clock::now();
    compositor.draw(t0);
    ASSERT_EQ(1, surface.presented);
    EXPECT_EQ(0xffffffu, surface.middle);

    // Idle: nothing ran, nothing is rendered however long it waits.
    EXPECT_FALSE(compositor.drawIfNeeded(t0 + 1s));
    EXPECT_EQ(1, compositor.framesRendered());

    // A change made on the loop, within the frame it was drawn in: it waits for the next frame.
    auto later = t0 + 2s;
    compositor.draw(later);
    NSRunLoop::mainRunLoop()->perform([this] { root->view()->setBackgroundColor(UIColor::redColor()); });
    runUntilIdle();
    EXPECT_FALSE(compositor.drawIfNeeded(later + 5ms));
    EXPECT_TRUE(compositor.drawIfNeeded(later + 17ms));
    EXPECT_EQ(0xff0000u, surface.middle);
    long presented = surface.presented;

    // Work that changes no pixel (a polling timer's tick) is rendered, not presented.
    NSRunLoop::mainRunLoop()->perform([] {});
    runUntilIdle();
    EXPECT_FALSE(compositor.drawIfNeeded(later + 1s));
    EXPECT_EQ(presented, surface.presented);
    EXPECT_FALSE(compositor.needsDisplay());

    // A polling timer's ticks are not rendered at all; what a tick posts, is.
    long rendered = compositor.framesRendered();
    int ticks = 0;
    auto poll = NSTimer::scheduledTimerWithTimeInterval(0.5, true, [this, &ticks](const Ref<NSTimer>& timer) {
        if (++ticks < 4) return;  // no news
        NSRunLoop::mainRunLoop()->perform([this] { root->view()->setBackgroundColor(UIColor::blueColor()); });
        timer->invalidate();
    });
    poll->pollsOnly = true;
    advance(1.5);
    ASSERT_EQ(3, ticks);
    EXPECT_FALSE(compositor.needsDisplay());
    EXPECT_FALSE(compositor.drawIfNeeded(later + 2s));
    EXPECT_EQ(rendered, compositor.framesRendered());
    advance(0.5);
    EXPECT_TRUE(compositor.drawIfNeeded(later + 3s));
    EXPECT_EQ(0x0000ffu, surface.middle);

    // Input marks the screen itself.
    compositor.setNeedsDisplay();
    EXPECT_TRUE(compositor.needsDisplay());
}

class DisplayInputTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        root = make<UIViewController>();
        showWindow(root);
    }
    Ref<UIViewController> root;
    DisplayInput input;
};

TEST_F(DisplayInputTest, APressAndReleaseIsATapAndAMovingFingerDragsTheScrollViewUnderIt) {
    auto scroll = make<UIScrollView>(CGRectMake(0, 0, 375, 600));
    scroll->setContentSize({375, 2000});
    auto button = make<UIButton>(CGRectMake(0, 100, 375, 100));
    long taps = 0;
    button->addBlock([&taps](NSObject*) { ++taps; }, UIControlEventTouchUpInside);
    scroll->addSubview(button);
    root->view()->addSubview(scroll);

    EXPECT_TRUE(input.pointerPressed({100, 150}, 1));
    input.pointerReleased({100, 150}, 1.1);
    runUntilIdle();
    EXPECT_EQ(1, taps);

    // Up by 100 points in steps, resting before the lift: the content follows the finger from
    // where the scroll view took it, the button does not fire, nothing is thrown. The events'
    // own times count, not when they are handled: a busy client takes them in one burst.
    // The content moves as far as the finger less the slop, also when the first move the window
    // reports is far past it.
    struct Case {
        const char* name;
        double stepSeconds, restSeconds;
        bool thrown;
        CGFloat firstMove;
    };
    const Case cases[] = {
        {"rests before the lift", 0.03, 0.3, false, 170},
        {"flicks", 0.01, 0, true, 170},
        {"moves merged at first", 0.03, 0.3, false, 130},
    };
    double time = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scroll->setContentOffset({0, 0});
        input.pointerPressed({100, 180}, time);
        for (CGFloat y = c.firstMove; y >= 80; y -= 10) input.pointerMoved({100, y}, time += c.stepSeconds);
        input.pointerReleased({100, 80}, time += c.restSeconds);
        time += 5;
        advance(2);
        EXPECT_EQ(1, taps);
        EXPECT_FALSE(input.touching());
        if (c.thrown) EXPECT_GT(scroll->contentOffset().y, 120);
        else EXPECT_DOUBLE_EQ(100 - DisplayInput::kDragSlop, scroll->contentOffset().y);
    }
}

// Ten sections of ten rows, indexed "0" to "9".
class IndexedSections : public NSObject, public UITableViewDataSource {
public:
    long numberOfSectionsInTableView(const Ref<UITableView>&) override { return 10; }
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override { return 10; }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& t, const NSIndexPath& p) override {
        return t->dequeueReusableCellWithIdentifier("Row", p);
    }
    std::vector<std::string> sectionIndexTitlesForTableView(const Ref<UITableView>&) override {
        std::vector<std::string> titles;
        for (int i = 0; i < 10; ++i) titles.push_back(std::to_string(i));
        return titles;
    }
};

TEST_F(DisplayInputTest, APointerDraggedDownATablesIndexMovesSectionBySectionAndScrollsNothingElse) {
    auto source = make<IndexedSections>();
    auto table = make<UITableView>(CGRectMake(0, 0, 375, 600));
    table->registerClass<UITableViewCell>("Row");
    table->setDataSource(source);
    root->view()->addSubview(table);
    layout();
    auto strip = table->sectionIndexView();
    ASSERT_TRUE(strip);
    auto at = [&](long entry) {
        CGRect r = strip->rectForEntryAtIndex(entry);
        return strip->convertPointToView({CGRectGetMidX(r), CGRectGetMidY(r)}, nullptr);
    };
    double time = 1;
    input.pointerPressed(at(0), time);
    for (long entry = 1; entry <= 6; ++entry) {
        input.pointerMoved(at(entry), time += 0.03);
        EXPECT_EQ(table->contentOffset().y, table->rectForSection(entry).origin.y) << entry;
    }
    input.pointerReleased(at(6), time += 0.03);
    advance(2);
    EXPECT_FALSE(table->isDecelerating());
    EXPECT_EQ(table->contentOffset().y, table->rectForSection(6).origin.y);
}

TEST_F(DisplayInputTest, TheWheelPansTheInnermostScrollViewThatCanMoveWithinItsContent) {
    auto outer = make<UIScrollView>(CGRectMake(0, 0, 375, 600));
    outer->setContentSize({375, 700});
    auto inner = make<UIScrollView>(CGRectMake(0, 0, 375, 200));
    inner->setContentSize({1000, 200});  // moves sideways only
    outer->addSubview(inner);
    root->view()->addSubview(outer);

    struct Case {
        CGFloat dx, dy;
        CGPoint outerOffset, innerOffset;
    } cases[] = {
        {0, 48, {0, 48}, {0, 0}},     // the inner one cannot move down: the outer one does
        {0, 480, {0, 100}, {0, 0}},   // and stops at its content's end
        {48, 0, {0, 100}, {48, 0}},   // sideways: the inner one
        {-480, 0, {0, 100}, {0, 0}},  // back to its start and no further
    };
    for (const auto& c : cases) {
        input.wheel({100, 50}, c.dx, c.dy);
        EXPECT_EQ(c.outerOffset, outer->contentOffset()) << c.dx << "," << c.dy;
        EXPECT_EQ(c.innerOffset, inner->contentOffset()) << c.dx << "," << c.dy;
    }
    EXPECT_FALSE(input.wheel({100, 50}, 0, 48));
}

class ReturnCounter : public NSObject, public UITextFieldDelegate {
public:
    bool textFieldShouldReturn(const Ref<UITextField>&) override {
        ++returns;
        return true;
    }
    long returns = 0;
};

TEST_F(DisplayInputTest, KeysTypeIntoTheFieldBeingEditedAndComposingTextShowsUntilCommitted) {
    auto field = make<UITextField>(CGRectMake(10, 100, 300, 40));
    auto counter = make<ReturnCounter>();
    field->delegate = counter;
    root->view()->addSubview(field);
    EXPECT_FALSE(input.commitText("x")) << "no field is being edited";

    // A tap on the field begins editing it.
    input.pointerPressed({50, 120}, 20);
    input.pointerReleased({50, 120}, 20.1);
    runUntilIdle();
    ASSERT_TRUE(field->isFirstResponder());

    struct Step {
        const char* what;
        std::function<bool()> act;
        const char* text;
        bool marked;
    } steps[] = {
        {"composing", [&] { return input.setComposingText("shu"); }, "shu", true},
        {"composing on", [&] { return input.setComposingText("shuxue"); }, "shuxue", true},
        {"committed", [&] { return input.commitText("数学"); }, "数学", false},
        {"backspace", [&] { return input.key(DisplayInput::Key::Backspace); }, "数", false},
        {"typed", [&] { return input.commitText("学"); }, "数学", false},
        {"left, typed", [&] { return input.key(DisplayInput::Key::Left) && input.commitText("！"); }, "数！学", false},
        {"right, typed", [&] { return input.key(DisplayInput::Key::Right) && input.commitText("课"); }, "数！学课", false},
        {"given up", [&] { return input.setComposingText("ke") && input.setComposingText(""); }, "数！学课", false},
    };
    for (const auto& step : steps) {
        EXPECT_TRUE(step.act()) << step.what;
        EXPECT_EQ(step.text, field->text()) << step.what;
        EXPECT_EQ(step.marked, field->markedTextRange().has_value()) << step.what;
    }
    EXPECT_TRUE(input.key(DisplayInput::Key::Return));
    EXPECT_EQ(1, counter->returns);
}

}  // namespace
