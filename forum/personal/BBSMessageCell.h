#pragma once
// One row of the forum inbox: the acting member's avatar and name (the forum's notice icon and
// "社区消息" for a notice of the forum itself), the time, a sentence of at most two lines made
// from the template of the message's type with the thread or group as an in-text link, and the
// quoted text of a comment or reply. Heights come from the message alone. A tap becomes one of
// six actions for the delegate: a link's, the avatar's, or the row's own by type.

#include <optional>
#include <string>

#include "forum/personal/BBSMessage.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/scrolling/NSIndexPath.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/editing/UITextView.h"

enum BBSMessageCellAction : long {
    BBSMessageCellActionGroup = 0,
    BBSMessageCellActionUserHomePage = 1,
    BBSMessageCellActionThread = 2,
    BBSMessageCellActionPost = 3,
    BBSMessageCellActionComment = 4,
    BBSMessageCellActionReply = 5,
};

class BBSMessageCell;

class BBSMessageCellDelegate {
public:
    virtual ~BBSMessageCellDelegate() = default;
    virtual void messageCell_didSelectAction(const Ref<BBSMessageCell>& cell, long action) = 0;
};

class BBSMessageCell : public UITableViewCell {
public:
    static constexpr const char* kThreadLink = "qvlbbs://thread";
    static constexpr const char* kGroupLink = "qvlbbs://group";

    BBSMessageCell(UITableViewCellStyle style, const std::optional<std::string>& reuseIdentifier)
        : UITableViewCell(UITableViewCellStyleSubtitle, reuseIdentifier) {
        (void)style;
    }
    void didInit() override;
    void layoutSubviews() override;
    void prepareForReuse() override;

    Weak<BBSMessageCellDelegate> delegate;
    Ref<UITextView> messageTextView;
    Ref<UILabel> contentLabel;
    Ref<BBSMessage> message;

    static Ref<NSAttributedString> messageAttributedTextWithMessage(const Ref<BBSMessage>& message);
    static std::optional<std::string> contentTextWithMessage(const Ref<BBSMessage>& message);
    static CGFloat cellHeightWithMessage(const Ref<BBSMessage>& message, CGFloat cellWidth);
    static CGSize sizeWithAttributedString(const Ref<NSAttributedString>& text, CGSize size);
    static CGSize sizeWithString(const std::string& text, CGSize size, const TextAttributes& attributes);
    // The action of a tap outside the links and the avatar, by type; none for the rest.
    static std::optional<long> rowActionOfType(int64_t type);

    void updateWithMessage(const Ref<BBSMessage>& message, const NSIndexPath& indexPath);
    void didTapWithGestureRecognizer(const Ref<UITapGestureRecognizer>& recognizer);

private:
    Ref<UIView> separator_;
};
