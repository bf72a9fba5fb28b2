#pragma once
// A reply row of the reply page: the reply's text on a grey block indented under the floor,
// with the delete mark on a reply the reader may delete. Its height follows the text.

#include "forum/thread/comments/BBSStatusTextView.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class BBSCommentTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;

    Ref<UIView> backView;
    Ref<BBSStatusTextView> commentView;
    Ref<BBSCommentModel> commentdata;
    NSIndexPath deleteIndexPath{0, 0};

    void setdata(const Ref<BBSCommentModel>& reply, double cellWidth, bool isAdmin, const NSIndexPath& path, bool isOwner);
    // The row's height for a text width; the mark counts for a moderator or the reply's owner.
    static double heightWithData(const Ref<BBSCommentModel>& reply, double cellWidth, bool isAdmin, bool isOwner);
    void layoutSubviews() override;
};
