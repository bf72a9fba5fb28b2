/*
 * Shows a notification or command as a centred grey box and computes its row height. A
 * notification of type 1 is first tried as markup; when it does not parse, its raw content is
 * shown as plain text in one label. setCellInfo builds the views while cellHeightWithInfo only
 * measures; both must take the same branch with the same font and width, or the box no longer fits
 * its row. Each fill first removes the labels of the previous one, since a cell may change between
 * the two forms.
 */
#include "chat/cells/VXGossipTableViewCell.h"

#include <algorithm>

#include "chat/markup/MyXmlDomParser.h"
#include "chat/tools/IMLinshiTool.h"
#include "foundation/common/UIColor+Util.h"
#include "im/core/Models/IMMessageBody.h"
#include "im/core/Service/VXIMUrlSchema.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/UIScreen.h"

namespace {
constexpr CGFloat kGossipFontSize = 12, kGossipLineHeight = 17;

// M: the screen width less 40 and 20.
CGFloat gossipMaxWidth() { return UIScreen::mainScreen()->bounds().size.width - 60; }

// The markup of a notification of type 1 that parses, else nothing.
Ref<MyNode> markupRoot(const Ref<IMMessage>& message) {
    auto body = message ? std::dynamic_pointer_cast<IMNotificationMessageBody>(message->messageBody) : nullptr;
    if (!body || body->type != 1) return nullptr;
    auto parser = make<MyXmlDomParser>();
    if (!parser->parserStr(body->content)) return nullptr;
    return parser->getRootNode();
}

// Notifications give their content and commands the "text" entry of their payload; a missing
// message or a body of another kind gives an empty string.
std::string gossipContent(const Ref<IMMessage>& message) {
    if (!message) return "";
    if (auto body = std::dynamic_pointer_cast<IMNotificationMessageBody>(message->messageBody)) return body->content;
    if (auto body = std::dynamic_pointer_cast<IMCmdMessageBody>(message->messageBody)) return jsonText(body->payload, "text");
    return "";
}

CGFloat measuredWidth(const std::string& text, const Ref<UIFont>& font) {
    return NSString_Drawing::sizeWithFont(text, font).width;
}
}  // namespace

VXChatCellClass VXGossipTableViewCell::cellClass() {
    return {"VXGossipTableViewCell", [] { return std::static_pointer_cast<UITableViewCell>(make<VXGossipTableViewCell>()); },
            &VXGossipTableViewCell::cellHeightWithInfo};
}

void VXGossipTableViewCell::didInit() {
    UITableViewCell::didInit();
    setBackgroundColor(UIColor::clearColor());
    contentView()->setBackgroundColor(UIColor::clearColor());
    selectionStyle = UITableViewCellSelectionStyleNone;
}

void VXGossipTableViewCell::makeBox() {
    // Each fill calls this, but only the first one builds the views.
    if (gossipView) return;
    gossipView = make<UIView>();
    gossipView->setBackgroundColor(UIColor_Util::colorWithHexString("#dcddde"));
    gossipView->layer()->cornerRadius = 2;
    gossipView->accessibilityIdentifier = "chat.notification";
    contentView()->addSubview(gossipView);
    contentLabel = make<UILabel>();
    contentLabel->setFont(UIFont::systemFontOfSize(kGossipFontSize));
    contentLabel->textAlignment = NSTextAlignmentCenter;
    contentLabel->setBackgroundColor(UIColor::clearColor());
    contentLabel->textColor = UIColor_Util::colorWithHexString("#9d9e9e");
    contentLabel->lineBreakMode = NSLineBreakByClipping;
    gossipView->addSubview(contentLabel);
}

CGSize VXGossipTableViewCell::getRichTxtSize(VXGossipTableViewCell* cell, const Ref<MyNode>& root, const Ref<UIFont>& font,
                                             CGFloat maxWidth) {
    // c is the index of the current line, r the width still free in it, and w the widest line so
    // far, which becomes the full width once a line breaks.
    long c = 0;
    CGFloat r = maxWidth, w = 0;
    const CGFloat m = maxWidth;
    auto place = [&](const std::string& line, CGFloat width, const std::optional<std::string>& link) {
        // Measuring passes no cell: the same walk then runs without making labels, which keeps the
        // row height in step with the box.
        if (!cell) return;
        auto label = make<CustomLable>();
        label->setText(line);
        label->setFrame({m - r + 10, kGossipLineHeight * static_cast<CGFloat>(c) + 10, width, 12});
        label->deleagate = cell->self<VXGossipTableViewCell>();
        if (link) label->addHrefLink(*link);
        // Labels are only collected here; setCellInfo adds them to the box after giving it its
        // size.
        cell->lableArray.push_back(label);
    };
    if (!root) return {20, 32};
    for (const auto& child : root->getSonArray()) {
        std::string text;
        std::optional<std::string> link;
        if (const auto* piece = std::get_if<std::string>(&child)) {
            text = *piece;
        } else if (const auto* node = std::get_if<Ref<MyNode>>(&child); node && *node) {
            text = (*node)->getNodeValue();
            if ((*node)->nodeName == "a") {
                auto href = (*node)->nodeAttributes.find("href");
                if (href != (*node)->nodeAttributes.end()) link = href->second;
            }
        }
        auto lines = IMLinshiTool::splitMsg(text, font, r);
        // When the split gives nothing for the rest of a started line, the piece moves to a fresh
        // line and is split again against the full width.
        if (r < m && lines.empty()) {
            c += 1, w = m, r = m;
            lines = IMLinshiTool::splitMsg(text, font, m);
        }
        // Only the first line of each split is used: it was cut for the width left on the current
        // line, while the text after it has the full width and must be split anew.
        while (lines.size() > 1) {
            const std::string& first = lines.front();
            place(first, measuredWidth(first, font), link);
            text.erase(0, std::min(first.size(), text.size()));
            // One line break at the cut is dropped, as the text moves to a new line anyway; a
            // second one stays in the text.
            if (!text.empty() && text.front() == '\n') text.erase(0, 1);
            lines = IMLinshiTool::splitMsg(text, font, m);
            c += 1, r = m, w = m;
        }
        if (lines.size() == 1) {
            const CGFloat width = measuredWidth(lines.front(), font);
            place(lines.front(), width, link);
            // With m at 260, a piece 100 wide sits at x 10 and leaves r at 160; a link 50 wide
            // then sits at x 110, and the box comes out 170 by 32.
            r -= width;
            w = std::min(w + width, m);
        }
    }
    return {w + 20, kGossipLineHeight * static_cast<CGFloat>(c) + 32};
}

void VXGossipTableViewCell::setCellInfo(const Ref<IMMessage>& newMessage, const NSIndexPath& path) {
    makeBox();
    // The box is centred by this width, so it has to be set before contentWidth is read.
    contentView()->setFrame({0, 0, UIScreen::mainScreen()->bounds().size.width, frame().size.height});
    contentLabel->removeFromSuperview();
    for (const auto& label : lableArray) label->removeFromSuperview();
    lableArray.clear();
    message = newMessage;
    indexPath = path;
    auto font = UIFont::systemFontOfSize(kGossipFontSize);
    const CGFloat m = gossipMaxWidth(), contentWidth = contentView()->frame().size.width;
    if (auto root = markupRoot(message)) {
        const CGSize size = getRichTxtSize(this, root, font, m);
        gossipView->setFrame({(contentWidth - size.width) / 2, 10, size.width, size.height});
        for (const auto& label : lableArray) gossipView->addSubview(label);
    } else {
        std::string text = gossipContent(message);
        const auto lines = IMLinshiTool::splitMsg(text, font, m);
        CGFloat width = m;
        long u = 1;
        // With one line or none the box shrinks to the measured text; from two lines on it keeps
        // the full width m and the text aligns left.
        if (lines.size() < 2) {
            // The replacement text counts as one line, matching the 52 that cellHeightWithInfo
            // returns for no lines.
            if (lines.empty()) text = kEmptyText;
            contentLabel->setNumberOfLines(1);
            contentLabel->textAlignment = NSTextAlignmentCenter;
            width = measuredWidth(text, font);
        } else {
            contentLabel->setNumberOfLines(0);
            contentLabel->textAlignment = NSTextAlignmentLeft;
            u = static_cast<long>(lines.size());
        }
        contentLabel->setText(text);
        // Two lines give a box 49 high and a label 29 high, which leaves 10 points above and below
        // the label.
        gossipView->setFrame(
            {(contentWidth - (width + 20)) / 2, 10, width + 20, kGossipLineHeight * static_cast<CGFloat>(u) + 15});
        contentLabel->setFrame({10, 10, width, kGossipLineHeight * static_cast<CGFloat>(u) - 5});
        gossipView->addSubview(contentLabel);
    }
    setNeedsLayout();
    layoutIfNeeded();
}

CGFloat VXGossipTableViewCell::cellHeightWithInfo(const Ref<IMMessage>& message, const NSIndexPath&) {
    auto font = UIFont::systemFontOfSize(kGossipFontSize);
    const CGFloat m = gossipMaxWidth();
    if (auto root = markupRoot(message)) return getRichTxtSize(nullptr, root, font, m).height + 20;
    const long n = IMLinshiTool::getMsgLineCount(gossipContent(message), font, m);
    // The 35 is the box's own 15 plus 10 points above and below it, so two lines give a row of 69.
    return n == 0 ? 52 : kGossipLineHeight * static_cast<CGFloat>(n) + 35;
}

void VXGossipTableViewCell::userHitHrefLink(const Ref<CustomLable>& label) {
    // Pieces of plain text are given no link, so a label without one is ignored.
    if (label && label->href) VXIMUrlSchema::shareInstance()->handleUrl(*label->href);
}
