#pragma once
// One evaluation drawn as a card: the writer's avatar and name, the stars (or the origin mark
// "[默认评价]" / "[邀请评价]" in their place), the text, up to five thumbnails, the time and
// course, the student's appended text, the teacher's reply in a bubble, and the like button.
// The card is rebuilt from its evaluation on every layout; its height is a pure sum.

#include <string>
#include <vector>

#include "app/Base/Model/CommentTableViewCellDelegate.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"

class AsynImageView;
class StarImageView;

class BaseCommentListCellContentView : public UIView {
public:
    static constexpr long kFirstPhotoTag = 7310;
    static constexpr size_t kMaxPhotos = 5;

    explicit BaseCommentListCellContentView(CGRect frame = CGRectZero);
    void didInit() override;

    const Ref<CommentModel>& data() const { return data_; }
    // A nil evaluation keeps the old one.
    void setData(const Ref<CommentModel>& data);
    bool notShowAvater() const { return notShowAvater_; }
    void setNotShowAvater(bool compact);
    void setCommentDelegate(const Weak<CommentTableViewCellDelegate>& delegate) { commentDelegate = delegate; }

    Ref<CommentModel> commentModel;  // taken from data at each layout
    Weak<CommentTableViewCellDelegate> commentDelegate;
    std::vector<Ref<AsynImageView>> photoViews;  // the thumbnails shown, in order

    Ref<AsynImageView> avatarImageView;
    Ref<UILabel> nameLabel, starLabel, defaultCommentLabel, commentLabel, timeLabel, commentClassLabel;
    Ref<StarImageView> starImageView;
    Ref<UIView> photoWall, zhuiCommentView;
    Ref<UILabel> zhuiTimeLabel, zhuiCommentLabel, teacherCommentLabel, zanAnimateLabel;
    Ref<UIImageView> teacherReplayView;
    Ref<UIButton> zanBtn;

    // The card's height for an evaluation, in the full or the compact form.
    static CGFloat heightWithData(const Ref<CommentModel>& data, bool notShowAvater);
    // The like button's title for a like count text: "有用" up to 0, the count to 999, then "999+".
    static std::string countTitle(const std::optional<std::string>& thumbUp);
    std::string getCountTitle() const;

    void layoutSubviews() override;
    void avatarTapAction();
    void fixThePhoto(const Ref<UITapGestureRecognizer>& tap);
    void zanBtnPressed();

protected:
    // The thumbnails of the evaluation's photos (at most `limit`), rebuilt in the photo strip.
    void rebuildPhotoViews(const CommentModel& m, size_t limit);
    // The appended evaluation's box and the teacher's reply bubble below `top`, inset by `margin`
    // from the card's sides; and the height they add to a card.
    void layoutAdditions(const CommentModel& m, CGFloat top, CGFloat margin);
    static CGFloat additionsHeight(const CommentModel& m, CGFloat margin);
    // The height of a text in the 13 pt system font wrapped at `width` (0 for none).
    static CGFloat textHeight(const std::optional<std::string>& text, CGFloat width);

private:
    Ref<CommentModel> data_;
    bool notShowAvater_ = false;
};
