// The bubbles as they are drawn: a received voice clip's speaker shows on its bubble, the group name
// line carries its coloured role tag, and the name line and the unplayed dot keep to others'
// messages. Real cells in a window, the real text measurer, the rendered pixels.
#include <gtest/gtest.h>

#include <functional>

#include "chat/cells/VXAudioChatCell.h"
#include "chat/cells/VXTextChatCell.h"
#include "im/core/Service/IMEnvironment.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

constexpr long kOwnId = 1001, kTeacherId = 880001;

Ref<IMMessage> bubbleMessage(long sender, long chatType, long type) {
    auto m = make<IMMessage>();
    m->sender = sender;
    m->senderRole = sender == kOwnId ? 2 : 0;
    m->chat_t = chatType;
    m->msg_t = type;
    if (type == IMMessageTypeVoice) {
        auto clip = make<IMAudioMessageBody>();
        clip->url = "http://127.0.0.1:9/clip.mp3";
        clip->length = 4;
        m->messageBody = clip;
    } else {
        auto text = make<IMTxtMessageBody>();
        text->content = "明天几点上课？";
        m->messageBody = text;
    }
    return m;
}

// Pixels of a rectangle of the picture (its points at scale 1) that pass the test.
long countPixels(const Ref<UIImage>& picture, CGRect box, const std::function<bool(int r, int g, int b)>& test) {
    long count = 0;
    for (int y = static_cast<int>(box.origin.y); y < static_cast<int>(CGRectGetMaxY(box)); ++y)
        for (int x = static_cast<int>(box.origin.x); x < static_cast<int>(CGRectGetMaxX(box)); ++x) {
            uint32_t p = picture->pixelAt(x, y);
            if ((p >> 24) == 0xFF && test((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF)) ++count;
        }
    return count;
}

class ChatBubblePixelTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        IMEnvironment::shareInstance()->loginWithOauthToken("t", make<User>(kOwnId, 2));
        host = make<UIViewController>();
        host->view()->setBackgroundColor(UIColor::whiteColor());
        showWindow(host);
    }
    template <class Cell> Ref<Cell> show(const Ref<IMMessage>& message) {
        auto cell = make<Cell>();
        cell->setFrame({0, 80, 375, 100});
        host->view()->addSubview(cell);
        cell->setCellInfo(message, NSIndexPath::indexPathForRow(0, 0));
        layout();
        return cell;
    }
    Ref<UIViewController> host;
};

TEST_F(ChatBubblePixelTest, AReceivedClipsSpeakerShowsOnItsBubble) {
    auto cell = show<VXAudioChatCell>(bubbleMessage(kTeacherId, IMChatTypeSingle, IMMessageTypeVoice));
    ASSERT_TRUE(cell->animationImageView->image());
    EXPECT_EQ(cell->animationImageView->image()->size(), (CGSize{13, 18})) << "the still speaker is one of its frames";
    auto picture = ViewRenderer::renderView(cell, 1);
    CGRect speaker = cell->animationImageView->convertRect(cell->animationImageView->bounds(), cell);
    // The bubble is white: the speaker is what is darker than its light grey edge.
    long drawn = countPixels(picture, speaker, [](int r, int g, int b) { return r < 200 && g < 200 && b < 200; });
    EXPECT_GT(drawn, 20) << "the received speaker does not show on its bubble";
    // The unplayed dot beside it is red.
    CGRect dot = cell->isReadView->frame();
    EXPECT_GT(countPixels(picture, CGRectInset(dot, 1, 1), [](int r, int g, int b) { return r > 200 && g < 60 && b < 60; }), 0);
}

TEST_F(ChatBubblePixelTest, TheNameLineAndTheUnplayedDotAreOnlyForOthersMessages) {
    struct Case {
        long sender, chatType, type;
        bool played, nameShown, dotShown;
    };
    const Case cases[] = {
        {kTeacherId, IMChatTypeGroup, IMMessageTypeText, false, true, false},
        {kOwnId, IMChatTypeGroup, IMMessageTypeText, false, false, false},
        {kTeacherId, IMChatTypeSingle, IMMessageTypeText, false, false, false},
        {kTeacherId, IMChatTypeSingle, IMMessageTypeVoice, false, false, true},
        {kTeacherId, IMChatTypeSingle, IMMessageTypeVoice, true, false, false},
        {kOwnId, IMChatTypeSingle, IMMessageTypeVoice, false, false, false},
        {kOwnId, IMChatTypeGroup, IMMessageTypeVoice, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sender) + " chat " + std::to_string(c.chatType) + " type " + std::to_string(c.type) +
                     (c.played ? " played" : ""));
        auto message = bubbleMessage(c.sender, c.chatType, c.type);
        message->played = c.played;
        Ref<VXChatBaseCell> cell;
        if (c.type == IMMessageTypeVoice) {
            auto voice = show<VXAudioChatCell>(message);
            EXPECT_EQ(voice->isReadView->isHidden(), !c.dotShown);
            cell = voice;
        } else {
            cell = show<VXTextChatCell>(message);
        }
        EXPECT_EQ(cell->nameLabel->isHidden(), !c.nameShown);
        // Without a name line the bubble sits level with the avatar.
        EXPECT_EQ(cell->bubbleContainerView->frame().origin.y == cell->headImageView->frame().origin.y, !c.nameShown);
        cell->removeFromSuperview();
    }
}

TEST_F(ChatBubblePixelTest, AGroupNameLineCarriesItsRoleTagInWhiteOnTheRolesColour) {
    auto cell = show<VXTextChatCell>(bubbleMessage(kTeacherId, IMChatTypeGroup, IMMessageTypeText));
    ASSERT_FALSE(cell->nameLabel->isHidden());
    ASSERT_TRUE(cell->nameLabel->attributedText());
    EXPECT_EQ(cell->nameLabel->attributedText()->string(), "老师 ");
    auto picture = ViewRenderer::renderView(cell, 1);
    CGRect line = cell->nameLabel->frame();
    // The teacher's tag: 255, 181, 69 behind the two characters, white text on it.
    auto orange = [](int r, int g, int b) { return r > 245 && g > 170 && g < 192 && b > 55 && b < 85; };
    long tag = countPixels(picture, line, orange);
    EXPECT_GT(tag, 60) << "no coloured tag on the name line";
    CGRect tagBox = line;
    tagBox.size.width = 12 * 2;  // two characters of the 12-point font
    EXPECT_GT(countPixels(picture, tagBox, [](int r, int g, int b) { return r > 235 && g > 225 && b > 215; }), 3)
        << "the tag's text is not white";
    // A sender of a role without a tag gets no colour at all.
    auto plain = bubbleMessage(kTeacherId, IMChatTypeGroup, IMMessageTypeText);
    plain->senderRole = 3;
    cell->setCellInfo(plain, NSIndexPath::indexPathForRow(0, 0));
    layout();
    EXPECT_EQ(countPixels(ViewRenderer::renderView(cell, 1), line, orange), 0);
}

}  // namespace
