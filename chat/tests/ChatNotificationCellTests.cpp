// Notification markup, the notification cell's boxes and rows (fixed-advance measurer: a CJK
// glyph is as wide as the font, 12), its link pieces on touches, the card cell, and the
// factory's map of types to cells.
#include <gtest/gtest.h>

#include "chat/cells/CustomLable.h"
#include "chat/cells/VXCardChatCell.h"
#include "chat/cells/VXChatCellFactory.h"
#include "chat/cells/VXGossipTableViewCell.h"
#include "chat/markup/MyXmlDomParser.h"
#include "chat/model/IMMessage+ViewModel.h"
#include "im/core/Service/IMEnvironment.h"
#include "im/core/Service/VXIMUrlSchema.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

// The type decides how the content is read: the tests below use 1 for markup to parse and 0 for
// text shown as it stands.
Ref<IMMessage> notificationOf(long type, const std::string& content) {
    auto m = make<IMMessage>();
    m->msg_t = IMMessageTypeNotification;
    auto body = make<IMNotificationMessageBody>();
    body->type = type;
    body->content = content;
    m->messageBody = body;
    return m;
}

// Repeats a whole string because a CJK character takes several bytes in UTF-8, which std::string's
// fill constructor cannot repeat. A count of zero or less gives an empty string.
std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

TEST(NotificationMarkupTest, BuildsTheTreeInDocumentOrder) {
    auto parser = make<MyXmlDomParser>();
    ASSERT_TRUE(parser->parserStr("<p>a<b>c</b>d</p>"));
    auto root = parser->getRootNode();
    ASSERT_TRUE(root);
    auto children = root->getSonArray();
    // Text and elements share one list in document order, which is why "a" and "d" stay separate
    // entries around the element b. The fatal check guards the indexing below.
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(std::get<std::string>(children[0]), "a");
    EXPECT_EQ(std::get<Ref<MyNode>>(children[1])->nodeName, "b");
    // The link to the parent is weak, so a parent and its children do not keep each other alive.
    EXPECT_EQ(std::get<Ref<MyNode>>(children[1])->superNode.lock(), root);
    EXPECT_EQ(std::get<std::string>(children[2]), "d");
    // A node's value joins its own text pieces only: "a" and "d" count, while the "c" inside b
    // does not.
    EXPECT_EQ(root->getNodeValue(), "ad");
    // A path begins with the root's own name, so "q.b" finds nothing although b exists. In "p.b.c"
    // the last step fails because c is text and not an element.
    struct Case {
        const char* path;
        std::optional<std::string> value;
    } paths[] = {{"p", "ad"},       {"p.b", "c"}, {"q.b", std::nullopt}, {"p.x", std::nullopt}, {"p.b.c", std::nullopt},
                 {"", std::nullopt}};
    for (const auto& c : paths) EXPECT_EQ(parser->getNodeValueByPath(c.path), c.value) << c.path;

    // Text with no element, an unclosed element and a mismatched end tag must all make the parse
    // fail. For those rows rootValue is not looked at, as there may be no root to ask.
    struct Parse {
        const char* text;
        bool ok;
        const char* rootValue;
    } parses[] = {
        {"<p>x<![CDATA[y]]>z</p>", true, "xz"},  // CDATA adds nothing
        {"<p>a&amp;b&lt;</p>", true, "a&b<"},    // entities read as their characters
        {"<p>a", false, ""},
        {"纯文本", false, ""},
        {"<p>a</q>", false, ""},
    };
    for (const auto& c : parses) {
        auto one = make<MyXmlDomParser>();
        EXPECT_EQ(one->parserStr(c.text), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(one->getRootNode()->getNodeValue(), c.rootValue) << c.text;
        }
    }
}

// Text is gathered from the root and its direct children: "课程", "数学一", "已开课" and "x" are joined,
// while "深", one level deeper, is left out. Markup that does not parse comes back unchanged, as
// does content of type 0.
TEST(NotificationMarkupTest, GossipTextJoinsThePiecesOfMarkupOnly) {
    auto command = make<IMMessage>();
    command->msg_t = IMMessageTypeCommand;
    auto cmd = make<IMCmdMessageBody>();
    cmd->payload = Json{{"text", "群公告更新"}};
    command->messageBody = cmd;
    auto picture = make<IMMessage>();
    // A picture has no text to offer here, so it stands for the types that get the general
    // "unknown message" wording.
    picture->msg_t = IMMessageTypeImage;
    picture->messageBody = make<IMImgMessageBody>();
    const std::string markup = "<m>课程<a href=\"dovant://o.c?a=course\">数学一</a>已开课<i>x<b>深</b></i></m>";
    struct Case {
        Ref<IMMessage> message;
        std::string text;
    } cases[] = {
        {notificationOf(1, markup), "课程数学一已开课x"},
        {notificationOf(0, markup), markup},
        {notificationOf(1, "<m>课程<a>未闭合</m>"), "<m>课程<a>未闭合</m>"},
        {command, "群公告更新"},
        {picture, "未知消息"},
    };
    for (const auto& c : cases) EXPECT_EQ(IMMessage_ViewModel::gossipText(c.message), c.text);
}

// Takes the cell's place as a label's delegate, so a test can see a hit without the link being
// opened.
class LinkHitRecorder : public CustomLableDelegate {
public:
    std::vector<std::string> links;
    // A hit from a label without a link would be recorded as an empty string, so it still shows up
    // in the count.
    void userHitHrefLink(const Ref<CustomLable>& label) override { links.push_back(label->href.value_or("")); }
};

class ChatNotificationCellTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // Has to come before any cell is built or measured: the exact widths and line breaks below
        // depend on each CJK glyph being 12 wide.
        useFixedAdvanceText();
        IMEnvironment::shareInstance()->loginWithOauthToken("t", make<User>(1001, 2));
        root = make<UIViewController>();
        showWindow(root);
    }
    Ref<VXGossipTableViewCell> show(const Ref<IMMessage>& message) {
        auto cell = make<VXGossipTableViewCell>();
        // The row height is asked for before the cell has its content, as a table does. The tests
        // then compare it with the box the filled cell lays out, so the two calculations must
        // agree.
        const CGFloat height = VXGossipTableViewCell::cellHeightWithInfo(message, NSIndexPath::indexPathForRow(0, 0));
        cell->setFrame({0, 100, 375, height});
        root->view()->addSubview(cell);
        cell->setCellInfo(message, NSIndexPath::indexPathForRow(0, 0));
        layout();
        return cell;
    }
    Ref<UIViewController> root;
};

// 315 / 12 = 26.25, hence 26 characters a line. The box adds 20 to the text's width: two
// characters give 24 + 20 = 44, and wrapped text gives 315 + 20 = 335. Sixty characters take three
// lines, and each line after the first adds 17: 32 + 34 = 66. The row is the box plus 20.
TEST_F(ChatNotificationCellTest, PlainBoxesAndRowsByLineCount) {
    // M = 375 − 60 = 315: 26 CJK characters a line.
    struct Case {
        // A boxWidth of 0 means the width is not checked for that row.
        std::string text;
        std::string shown;
        CGFloat boxWidth, boxHeight, row;
    } cases[] = {
        {"你好", "你好", 44, 32, 52},
        {repeated("字", 60), repeated("字", 60), 335, 66, 86},
        {"", "空消息!", 0, 32, 52},
        {"<m>标签</m>", "<m>标签</m>", 0, 32, 52},  // markup of type 0 stays text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        auto cell = show(notificationOf(0, c.text));
        EXPECT_EQ(cell->frame().size.height, c.row);
        EXPECT_EQ(cell->contentLabel->text(), c.shown);
        CGRect box = cell->gossipView->frame();
        if (c.boxWidth > 0) {
            EXPECT_EQ(box.size.width, c.boxWidth);
        }
        EXPECT_EQ(box.size.height, c.boxHeight);
        // The half point of tolerance leaves room for an origin rounded to a pixel.
        EXPECT_NEAR(CGRectGetMidX(box), 375 / 2.0, 0.5);  // centred
        EXPECT_EQ(box.origin.y, 10);
        // Plain text goes into contentLabel, and the label pieces are made for parsed markup only.
        EXPECT_TRUE(cell->lableArray.empty());
        cell->removeFromSuperview();
    }
}

// Pieces start at (10, 10) in the box and run on by 12 a character: "请" ends at 22, "点这里" at 58
// and "查看" at 82, so the box is 92 wide. A new line starts again at x 10, 17 lower.
TEST_F(ChatNotificationCellTest, MarkupPiecesFlowAcrossLinesAndKeepTheirLinks) {
    const std::string link = "dovant://o.c?a=course";
    // One entry for each label, not for each element: an element broken across two lines gives two
    // labels. Positions are relative to gossipView.
    struct Piece {
        std::string text;
        bool linked;
        CGFloat x, y;
    };
    // In the second case 24 characters take 288 of the 315, which leaves 27: two characters of the
    // link fit at x 298 and three move down. In the third, 26 characters leave 3, too little for
    // even one. As soon as there is a second line, the box takes its full width of 335.
    struct Case {
        std::string markup;
        CGSize box;
        std::vector<Piece> pieces;
    } cases[] = {
        {"<m>请<a href=\"" + link + "\">点这里</a>查看</m>",
         {92, 32},
         {{"请", false, 10, 10}, {"点这里", true, 22, 10}, {"查看", false, 58, 10}}},
        // a link that does not fit continues on the next line, tappable on both
        {"<m>" + repeated("字", 24) + "<a href=\"" + link + "\">点这里看看</a></m>",
         {335, 49},
         {{repeated("字", 24), false, 10, 10}, {"点这", true, 298, 10}, {"里看看", true, 10, 27}}},
        // a piece whose first character does not fit what is left starts a new line
        {"<m>" + repeated("字", 26) + "<b>好</b></m>", {335, 49}, {{repeated("字", 26), false, 10, 10}, {"好", false, 10, 27}}},
        // an empty element after text on a line moves the next piece down too
        {"<m>" + repeated("字", 10) + "<b></b>好</m>", {335, 49}, {{repeated("字", 10), false, 10, 10}, {"好", false, 10, 27}}},
        {"<m>" + repeated("字", 10) + "好</m>", {152, 32}, {{repeated("字", 10) + "好", false, 10, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        auto cell = show(notificationOf(1, c.markup));
        EXPECT_EQ(cell->gossipView->frame().size.width, c.box.width);
        EXPECT_EQ(cell->gossipView->frame().size.height, c.box.height);
        EXPECT_EQ(cell->frame().size.height, c.box.height + 20);
        // The plain label is taken out of the view tree for markup, or it would draw over the
        // pieces.
        EXPECT_FALSE(cell->contentLabel->superview());
        // Fatal, because the loop below indexes both lists by the same number.
        ASSERT_EQ(cell->lableArray.size(), c.pieces.size());
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            auto label = cell->lableArray[i];
            EXPECT_EQ(label->text(), c.pieces[i].text) << i;
            // Both halves of a broken link must carry the href, as each label answers touches by
            // itself.
            EXPECT_EQ(label->href.has_value(), c.pieces[i].linked) << i;
            EXPECT_EQ(label->frame().origin.x, c.pieces[i].x) << i;
            EXPECT_EQ(label->frame().origin.y, c.pieces[i].y) << i;
            EXPECT_EQ(label->superview(), cell->gossipView) << i;
        }
        cell->removeFromSuperview();
    }
}

TEST_F(ChatNotificationCellTest, ALinkPieceTakesTouchesEndingNearItAndHandsItsLinkOn) {
    // The ampersand is written as an entity, as markup requires, so the test also covers its
    // decoding on the way to the label.
    auto cell = show(notificationOf(1, "<m>请<a href=\"dovant://o.c?a=course&amp;id=3\">点这里</a>查看</m>"));
    ASSERT_EQ(cell->lableArray.size(), 3u);
    auto grey = cell->lableArray[0], blue = cell->lableArray[1];
    // The cell hands a hit to the IM library's link handler.
    std::vector<Json> handled;
    // The handler is registered under the value of "a" in the link's query, which is how a hit on
    // this link reaches it.
    VXIMUrlSchema::shareInstance()->actionManager()->on(
        "course", [&](const Ref<NSObject>&, const std::optional<Json>& data, auto) { handled.push_back(data.value_or(Json())); });
    auto recorder = std::make_shared<LinkHitRecorder>();
    // The hits are a running total. Lifting 5 inside the edge counts, 8 beyond it still counts,
    // and 12 beyond it does not, so the total stays at 2.
    struct Case {
        CGFloat beyondRight;  // where the finger lifts, right of the label's edge
        size_t hits;
    } cases[] = {{-5, 1}, {8, 2}, {12, 2}};
    for (const auto& c : cases) {
        CGRect box = blue->convertRect(blue->bounds(), nullptr);
        // Every drag begins at the label's centre, so the label owns the touch and only the point
        // of release differs.
        drag({CGRectGetMidX(box), CGRectGetMidY(box)}, {CGRectGetMaxX(box) + c.beyondRight, CGRectGetMidY(box)});
        EXPECT_EQ(handled.size(), c.hits) << c.beyondRight;
    }
    // From here the recorder, and no longer the cell, hears of hits on the blue piece. The tap on
    // the grey one must reach neither, so the handled count stays at 2.
    blue->deleagate = recorder;
    tap(grey);
    EXPECT_TRUE(recorder->links.empty());
    EXPECT_EQ(handled.size(), 2u);
    EXPECT_EQ(blue->href, "dovant://o.c?a=course&id=3");  // the attribute's entity read
}

// With a thumbnail the content starts 67 to the right of the title (84 − 17 and 77 − 10), and
// without one it lines up under the title. The user's own cards start 7 further left than received
// ones.
TEST_F(ChatNotificationCellTest, CardsPutTheirContentBesideOrUnderTheThumbnail) {
    struct Case {
        std::string thumb;
        bool mine;
        CGFloat titleX, contentX;
        bool thumbShown;
    } cases[] = {
        {"", false, 17, 17, false}, {"http://p.cn/t.png", false, 17, 84, true}, {"http://p.cn/t.png", true, 10, 77, true}};
    for (const auto& c : cases) {
        auto m = make<IMMessage>();
        m->msg_t = IMMessageTypeCard;
        m->sender = c.mine ? 1001 : 880001;
        m->senderRole = c.mine ? 2 : 0;
        auto body = make<IMCardMessageBody>();
        body->title = "王老师";
        body->content = "数学 十年教龄";
        body->thumb = c.thumb;
        m->messageBody = body;
        auto cell = make<VXCardChatCell>();
        cell->setFrame({0, 0, 375, 150});
        cell->setCellInfo(m, NSIndexPath::indexPathForRow(0, 0));
        // The cell is in no window here, so layout has to be forced before any frame is read.
        cell->layoutIfNeeded();
        SCOPED_TRACE(c.thumb + (c.mine ? " mine" : ""));
        EXPECT_EQ(cell->titleLabel->frame().origin.x, c.titleX);
        EXPECT_EQ(cell->titleLabel->frame().origin.y, 15);
        EXPECT_EQ(cell->contentLabel->frame().origin.x, c.contentX);
        EXPECT_EQ(cell->contentLabel->frame().origin.y, CGRectGetMaxY(cell->titleLabel->frame()) + 10);
        EXPECT_EQ(cell->cardImageView->isHidden(), !c.thumbShown);
        const CGFloat bubble = cell->bubbleContainerView->frame().size.height;
        // The content is one short line, so this lower bound shows that the thumbnail, and not the
        // text, sets the bubble's least height.
        if (c.thumbShown) {
            EXPECT_GE(bubble, cell->titleLabel->frame().size.height + 99);
        }
        EXPECT_EQ(cell->bubbleContainerView->frame().size.width, 375 - 135);
    }
}

// Types 4 and 7 share one cell. Type 3, the negative type and the unknown 42 all come out as the
// text cell, so a message of a new type still gets a cell.
TEST(ChatCellFactoryMap, TypesToCellsWithTheTextCellAsFallback) {
    auto factory = VXChatCellFactory::sharedInstance();
    struct Case {
        long type;
        const char* identifier;
    } cases[] = {{0, "VXTextChatCell"},        {1, "VXImageChatCell"}, {2, "VXAudioChatCell"}, {3, "VXTextChatCell"},
                 {4, "VXGossipTableViewCell"}, {5, "VXCardChatCell"},  {6, "VXEmojiChatCell"}, {7, "VXGossipTableViewCell"},
                 {-100, "VXTextChatCell"},     {42, "VXTextChatCell"}};
    for (const auto& c : cases) EXPECT_EQ(factory->cellIdentifierWithMessageType(c.type), c.identifier) << c.type;
    // A plain TEST has no fixture to tear down, so the singletons are reset by hand to keep this
    // factory out of later tests.
    Singletons::resetAll();
}

}  // namespace
