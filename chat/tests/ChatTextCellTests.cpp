// The text bubble on real touches and the real text measurer: colours by sender, link and
// phone taps as named events, the copy menu, and the fallback text.
#include <gtest/gtest.h>

#include "chat/cells/VXEmojiChatCell.h"
#include "chat/cells/VXTextChatCell.h"
#include "chat/model/VXChatRouterEvents.h"
#include "im/core/Service/IMEnvironment.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/NSLayoutManager.h"
#include "platform/uikit/editing/UIMenuController.h"
#include "platform/uikit/editing/UIPasteboard.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/base/categories/UIResponder+Router.h"

namespace {

// Takes the events the cells raise, as the message list does.
class TextCellEventCatcher : public UIViewController, public VXRouterEventHandling {
public:
    // Kept in the order raised, so a test can check the count as well as the content and notice an
    // event raised twice.
    std::vector<std::pair<std::string, std::string>> events;  // name, text
    void routerEventWithName(const std::string& name, const VXRouterUserInfo& info) override {
        events.push_back({name, jsonString(info.dictionary, kVXRouterEventUserInfoObject)});
    }
};

// The role follows from the sender: 1001 gets role 2, matching the login in SetUp, so the message
// counts as the user's own, and any other sender gets role 0. The body is a text body whatever the
// type, so callers testing another type replace it.
Ref<IMMessage> textFrom(long sender, const std::string& text, long type = IMMessageTypeText) {
    auto m = make<IMMessage>();
    m->sender = sender;
    m->senderRole = sender == 1001 ? 2 : 0;
    m->msg_t = type;
    auto body = make<IMTxtMessageBody>();
    body->content = text;
    m->messageBody = body;
    return m;
}

// The catcher is the window's root controller, so events passed up the responder chain from a cell
// in its view arrive there.
class ChatTextCellTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        IMEnvironment::shareInstance()->loginWithOauthToken("t", make<User>(1001, 2));
        catcher = make<TextCellEventCatcher>();
        showWindow(catcher);
    }
    Ref<VXTextChatCell> show(const Ref<IMMessage>& message) {
        // Each cell takes the same frame, so the previous one is removed first. Otherwise old
        // cells would pile up under the new one.
        if (cell) cell->removeFromSuperview();
        cell = make<VXTextChatCell>();
        cell->setFrame({0, 80, 375, 200});
        catcher->view()->addSubview(cell);
        cell->setCellInfo(message, NSIndexPath::indexPathForRow(0, 0));
        // Glyph positions and frames are read right after this, so layout must be complete before
        // the cell is returned.
        layout();
        return cell;
    }
    // The window point of a character of the shown text.
    CGPoint pointOfCharacter(unsigned long index) {
        // The layout manager answers in the text container's coordinates. The view's inset is
        // added on both axes and the line padding on the horizontal one only, then a null target
        // converts the point to the window.
        auto view = cell->displayTextView;
        CGRect box = view->layoutManager()->boundingRectForCharacterAtIndex(index);
        CGPoint inView{CGRectGetMidX(box) + view->textContainerInset.left + UITextView::kLineFragmentPadding,
                       CGRectGetMidY(box) + view->textContainerInset.top};
        return view->convertPoint(inView, nullptr);
    }
    Ref<TextCellEventCatcher> catcher;
    Ref<VXTextChatCell> cell;
};

// Colouring is wider than tapping: the address without a scheme, the number with hyphens and the
// date are all detected and coloured, yet a tap on them raises nothing.
TEST_F(ChatTextCellTest, LinksAndDigitsOnlyNumbersRaiseEventsOthersAreOnlyColoured) {
    struct Case {
        std::string text;
        unsigned long tapAt;  // a UTF-16 index inside the detected piece
        const char* event;    // nullptr: coloured, no event
        std::string eventText;
    } cases[] = {
        {"看 http://a.cn/x 好", 4, kVXRouterEventLinkName, "http://a.cn/x"},
        {"去 www.a.cn 看", 4, nullptr, ""},
        {"打13800138000", 4, kVXRouterEventPhoneCall, "13800138000"},
        {"打138-0013-8000", 4, nullptr, ""},
        {"12月19号上课", 1, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        show(textFrom(880001, c.text));
        auto text = cell->displayTextView->attributedText();
        ASSERT_TRUE(text);
        // Every detected piece has the same colour, whether or not it can be tapped, so this check
        // applies to all rows.
        auto colour = text->attributesAtIndex(c.tapAt).text.foregroundColor;
        ASSERT_TRUE(colour);
        EXPECT_NEAR(colour->red(), 0.185, 1e-6);
        EXPECT_NEAR(colour->blue(), 1.0, 1e-6);
        // The catcher outlives the cells, so events from the previous row must go before this
        // row's tap.
        catcher->events.clear();
        tapAt(pointOfCharacter(c.tapAt));
        if (!c.event) {
            EXPECT_TRUE(catcher->events.empty());
            continue;
        }
        ASSERT_EQ(catcher->events.size(), 1u);
        EXPECT_EQ(catcher->events[0].first, c.event);
        EXPECT_EQ(catcher->events[0].second, c.eventText);
    }
    // A tap on plain text or the bubble raises nothing.
    show(textFrom(880001, "你好 http://a.cn"));
    catcher->events.clear();
    // Index 0 is "你", outside the link that shares its line, so this shows that a link does not
    // claim the text beside it.
    tapAt(pointOfCharacter(0));
    tapAt(cell->bubbleContainerView->convertPoint(CGPoint{4, 4}, nullptr));  // the bubble's margin
    EXPECT_TRUE(catcher->events.empty());
}

// Only the plain text changes with the sender. Index 0 is plain text and index 5 is the third
// digit of the number, whose colour must be the same on both sides.
TEST_F(ChatTextCellTest, TheSameTextTakesItsSendersColours) {
    struct Case {
        long sender;
        const char* normal;  // r, g, b of the plain text
        CGFloat r, g, b;
    } cases[] = {{1001, "white", 1, 1, 1}, {880001, "#3c3d3d", 0x3c / 255.0, 0x3d / 255.0, 0x3d / 255.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.normal);
        show(textFrom(c.sender, "电话 13800138000"));
        auto text = cell->displayTextView->attributedText();
        auto plain = text->attributesAtIndex(0).text.foregroundColor;
        ASSERT_TRUE(plain);
        EXPECT_NEAR(plain->red(), c.r, 1e-3);
        EXPECT_NEAR(plain->green(), c.g, 1e-3);
        EXPECT_NEAR(plain->blue(), c.b, 1e-3);
        EXPECT_NEAR(text->attributesAtIndex(5).text.foregroundColor->green(), 0.383, 1e-6);
        // The text sits inside the bubble, 12 from its top, on the side away from the arrow.
        EXPECT_EQ(cell->displayTextView->frame().origin.x, c.sender == 1001 ? 12 : 19);
        EXPECT_EQ(cell->displayTextView->frame().origin.y, 12);
    }
}

// The cell must become first responder for its menu to show, and it must turn down the standard
// edit actions, or they would appear next to "复制".
TEST_F(ChatTextCellTest, ALongPressOffersOnlyCopyOnce) {
    show(textFrom(880001, "请复制这段话"));
    auto menu = UIMenuController::sharedMenuController();
    longPress(cell->bubbleContainerView);
    ASSERT_TRUE(menu->isMenuVisible());
    ASSERT_EQ(menu->menuItems.size(), 1u);
    EXPECT_EQ(menu->menuItems[0]->title, "复制");
    EXPECT_TRUE(cell->isFirstResponder());
    EXPECT_TRUE(menu->visibleEditActions().empty());  // no standard item beside it
    // While it shows, another long press changes nothing.
    auto items = menu->menuItems;
    // Kept from before the second press. The items are compared as references, so a menu rebuilt
    // with the same title would fail the check too.
    CGRect target = menu->targetRect();
    longPress(cell->bubbleContainerView);
    EXPECT_EQ(menu->menuItems, items);
    EXPECT_EQ(menu->targetRect().origin.y, target.origin.y);
    // The target is in the coordinates of the cell's superview, so the cell's own offset of 80 is
    // part of the sum.
    EXPECT_EQ(target.origin.y, cell->frame().origin.y + cell->bubbleContainerView->frame().origin.y);
    ASSERT_TRUE(menu->userTapItem("复制"));
    EXPECT_EQ(UIPasteboard::generalPasteboard()->string(), "请复制这段话");
    EXPECT_FALSE(menu->isMenuVisible());
}

// An emoji message has only a name, so copying wraps it as the token "(*微笑*)" and the pasteboard
// gets text.
TEST_F(ChatTextCellTest, AnEmojiCopiesAsItsTokenAndOtherTypesShowTheFallback) {
    auto emoji = make<IMMessage>();
    emoji->sender = 880001;
    emoji->msg_t = IMMessageTypeEmoji;
    auto body = make<IMEmojiMessageBody>();
    body->name = "微笑";
    emoji->messageBody = body;
    auto emojiCell = make<VXEmojiChatCell>();
    // Placed at 300, below the area from 80 to 280 where show() puts its cell, so the two cannot
    // cover each other.
    emojiCell->setFrame({0, 300, 375, 100});
    catcher->view()->addSubview(emojiCell);
    emojiCell->setCellInfo(emoji, NSIndexPath::indexPathForRow(0, 0));
    layout();
    longPress(emojiCell->bubbleContainerView);
    ASSERT_TRUE(UIMenuController::sharedMenuController()->userTapItem("复制"));
    EXPECT_EQ(UIPasteboard::generalPasteboard()->string(), "(*微笑*)");

    auto location = textFrom(880001, "", IMMessageTypeLocation);
    // Swaps the text body for a location body, so that type and body agree as they would in a real
    // message.
    location->messageBody = make<IMLocationMessageBody>();
    show(location);
    EXPECT_EQ(cell->displayTextView->text(), "当前版本暂不支持查看此消息,请升级新版本");
    // No content: "复制" copies nothing.
    UIPasteboard::generalPasteboard()->setString(std::string("before"));
    // The pasteboard was given a known text first, so "before" still being there proves that the
    // fallback wording shown in the bubble was not copied in place of the message's own content.
    longPress(cell->bubbleContainerView);
    UIMenuController::sharedMenuController()->userTapItem("复制");
    EXPECT_EQ(UIPasteboard::generalPasteboard()->string(), "before");
}

}  // namespace
