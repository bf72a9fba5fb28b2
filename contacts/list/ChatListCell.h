#pragma once
// One conversation of the conversation list: avatar, name, time, a one-line preview of the
// last message or of the draft, and the unread mark (a count badge, or a dot for a group that
// is received without reminder).

#include <string>

#include "im/core/Models/Conversation.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "ui/widgets/AsynImageView.h"

class ChatListCell : public UITableViewCell {
public:
    static constexpr const char* kDraftPrefix = "[草稿]";
    using UITableViewCell::UITableViewCell;
    void didInit() override;

    Ref<Conversation> data;
    Ref<UIView> avatarContainer;
    Ref<AsynImageView> imageView;
    Ref<UILabel> nameLabel;
    Ref<UILabel> timeLabel;
    Ref<UILabel> detailLabel;
    Ref<UIView> line;
    Ref<UILabel> countBadge;
    Ref<UIView> dot;

    // A conversation fills the row; nothing keeps the old content. Both lay the row out again.
    void setData(const Ref<Conversation>& conversation);
    void loadViewData();
    static std::string lastMessageTimeByConversation(const Ref<Conversation>& conversation);
    static long unreadMessageCountByConversation(const Ref<Conversation>& conversation);
    static Ref<NSAttributedString> subTitleMessageByConversation(const Ref<Conversation>& conversation);
    // The badge's text for a count: none below 1, "99+" from 100.
    static std::string badgeText(long count);

    void prepareForReuse() override;
    void setHighlighted(bool highlighted, bool animated) override;
    void layoutSubviews() override;
};
