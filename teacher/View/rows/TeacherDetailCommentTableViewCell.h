#pragma once
// One evaluation of a teacher: the reviewer's round avatar and name, the stars, the date, the
// whole text and a line of photo thumbnails; or, as the placeholder of an empty section,
// "还没有任何评价". It measures its own height and reports an avatar tap to its delegate.

#include "app/Base/Model/CommentTableViewCellDelegate.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class AsynImageView;
class StarImageView;
class TeacherDetailCommentTableViewCell;

class TeacherDetailCommentTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;

    Ref<AsynImageView> avatarImgView;
    Ref<StarImageView> starImageView;
    Ref<UILabel> timeLabel, nameLabel, contentLabel;
    Ref<UIView> bottomLine;
    bool isNoRecord = false;
    bool isNeedLine = false;
    Weak<CommentTableViewCellDelegate> delegate;
    Ref<CommentModel> commentModel;
    std::vector<Ref<AsynImageView>> photoViews;

    void setCommentModel(const Ref<CommentModel>& model);
    void setIsNoRecord(bool noRecord);
    void setIsNeedLine(bool needLine);
    static double getCommentCellHeight(const Ref<CommentModel>& model);
    void avatarTapAction();

    void layoutSubviews() override;
};
