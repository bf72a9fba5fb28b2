#pragma once
// One floor of a thread: the author's avatar, name and marks, the floor badge, time, text and
// photos, praise and reply counts and, on the thread page, the replies the floor came with.
// Every touch goes to the delegate with the floor and its row; the cell sends no request. Its
// row height is a pure function of the width, the flag and the floor.

#include <cstdint>
#include <string>
#include <vector>

#include "forum/core/BBSAllPostModel.h"
#include "forum/thread/comments/BBSSingleCommentView.h"
#include "forum/thread/details/ShowImageView.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "ui/widgets/AsynImageView.h"

class BBSWonderfulCommentsTableViewCell;

class BBSWonderfulCommentsTableViewCellDelegate {
public:
    virtual ~BBSWonderfulCommentsTableViewCellDelegate() = default;
    virtual void cellPraiseButtonClick_button_indexPath_wonderfulCell(const Ref<BBSAllPostModel>&, const Ref<UIButton>&,
                                                                      const NSIndexPath&,
                                                                      const Ref<BBSWonderfulCommentsTableViewCell>&) {}
    virtual void cellmessageButtonClickpost_indexPath(const Ref<BBSAllPostModel>&, const NSIndexPath&) {}
    virtual void cellDeleteButtonClick_indexPath_button(const Ref<BBSAllPostModel>&, const NSIndexPath&, const Ref<UIButton>&) {}
    virtual void cellmanageButtonClickbutton_allpostData_indexPath(const Ref<UIButton>&, const Ref<BBSAllPostModel>&,
                                                                   const NSIndexPath&) {}
    virtual void cellmoreButtonClickpostdata_indexPath(const Ref<BBSAllPostModel>&, const NSIndexPath&) {}
    virtual void celluserTapWithPostData(const Ref<BBSAllPostModel>&) {}
    // Nothing: the delegate does not take the keyboard request (asked again next time).
    virtual std::optional<bool> wonderfulCommentsTableViewCell_isShowKeyBoard(const Ref<BBSWonderfulCommentsTableViewCell>&,
                                                                              bool) {
        return std::nullopt;
    }
};

class BBSWonderfulCommentsTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;

    // The badge of a floor's place: 沙发, 板凳, 地板, then "%02d楼".
    static std::string floorTitle(int64_t floor);
    // "赞", the count up to 100, then "99+".
    static std::string praiseTitle(int64_t zans);
    // "回复", else the count, uncapped.
    static std::string replyTitle(int64_t posts);
    static double heightWithCellWidth(double width, bool isshowComment, const Ref<BBSAllPostModel>& floor);

    Ref<BBSAllPostModel> allPostdata;
    NSIndexPath indexpath{0, 0};
    bool isAdmin = false;
    bool ishavecomment = false;
    bool isShowDelete = false;
    bool isShow = true;
    CGSize contentSize{}, louzhuSize{}, flageSize{}, imageSize{};
    double num = 0;
    double cellWidth = 0;
    std::vector<Ref<BBSSingleCommentView>> commentViewArray;
    Weak<BBSWonderfulCommentsTableViewCellDelegate> delegate;
    Ref<UILabel> zanAnimateLabel;

    Ref<AsynImageView> headImageView;
    Ref<UILabel> nameLabel, louzhuLabel, flageLabel, floorLabel, dateLabel, contentLabel;
    Ref<UIButton> praiseButton, messageButton, masterButton, managerButton;
    Ref<UIView> imageShowView;
    Ref<ShowImageView> imagesView;
    Ref<UIView> commentView, commentLineView;
    Ref<UIButton> commentButton;

    void setDataWithCellWidth(double width, bool isshowComment, const Ref<BBSAllPostModel>& floor, bool admin,
                              const NSIndexPath& path, bool showDelete);
    void updateConstraints() override;
    void layoutSubviews() override;
    // The "+1" / "-1" rising over the praise button.
    void setZansNumbet(int64_t count, bool isZans);

    void praise();
    void message();
    void delet();
    void manager();
    void moreComment();
    void userTap();

private:
    bool showsReplies() const;
    void fillReplies();
};
