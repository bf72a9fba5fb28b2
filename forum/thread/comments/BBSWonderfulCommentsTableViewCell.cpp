/*
 * Shows one floor of a thread: author, tags, text, photos, action buttons and a box with its first
 * replies. A list asks heightWithCellWidth for the row height, then setDataWithCellWidth fills the
 * views and stores the measured sizes that layoutSubviews later uses to place them. The spacing
 * numbers in the height sum and in the layout describe the same picture, so a change to one needs
 * the matching change in the other. Cells can be filled again for another floor, so most settings
 * are written for both outcomes of a condition. Taps go to the delegate with the stored floor.
 */
#include "forum/thread/comments/BBSWonderfulCommentsTableViewCell.h"

#include <cstdio>

#include "forum/thread/details/BBSPraiseAnimation.h"
#include "forum/ui/NSString+WidthOrHeight.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"

namespace {
constexpr double kFloorAvatarSide = 30, kFloorMarginX = 10, kFloorTextLeft = 50;
constexpr double kFloorButtonWidth = 45, kFloorButtonHeight = 20;

// Gives one address per photo in the same order. A null photo or one without an address becomes an
// empty string, so the list keeps the length of photos. The floor must not be null.
std::vector<std::string> photoAddresses(const Ref<BBSAllPostModel>& floor) {
    std::vector<std::string> list;
    for (const auto& photo : floor->photos) list.push_back(photo ? photo->photoImage.value_or("") : "");
    return list;
}

// Measures a reply at 12 points, the size BBSSingleCommentView draws with; changing one font size
// without the other would make the reply frames wrong.
double replyHeight(const std::string& line, double width) {
    return NSString_WidthOrHeight::sizeWithFont(line, UIFont::systemFontOfSize(12), width).height;
}

Ref<UILabel> floorCellLabel(double size, const Ref<UIColor>& color) {
    auto label = make<UILabel>(CGRectZero);
    label->setFont(UIFont::systemFontOfSize(size));
    label->textColor = color;
    return label;
}
}  // namespace

// The first three floors have words of their own, and a number of 1 or less counts as the first.
// Later floors are padded to two digits: 4 gives "04楼" and 12 gives "12楼".
std::string BBSWonderfulCommentsTableViewCell::floorTitle(int64_t floor) {
    if (floor <= 1) return "沙发";
    if (floor == 2) return "板凳";
    if (floor == 3) return "地板";
    char text[32];
    // A 64-bit number from 4 up has at most 19 digits, so with the three UTF-8 bytes of the suffix
    // and the terminator it fits in the 32 bytes.
    std::snprintf(text, sizeof text, "%02lld楼", static_cast<long long>(floor));
    return text;
}

// Zero or a negative count gives the word for praise. BBSStatusToolbar uses this method as well,
// so a change here shows in both places.
std::string BBSWonderfulCommentsTableViewCell::praiseTitle(int64_t zans) {
    if (zans <= 0) return "赞";
    return zans > 100 ? "99+" : std::to_string(zans);
}

std::string BBSWonderfulCommentsTableViewCell::replyTitle(int64_t posts) { return posts <= 0 ? "回复" : std::to_string(posts); }

// Adds up the row height without creating a cell, so it repeats the measuring and the spacing of
// layoutSubviews. For a text 17 points high, without photos or replies, it gives 55 + 17 + 50 =
// 122. The buttons then end at 109, which leaves 13 points below them.
double BBSWonderfulCommentsTableViewCell::heightWithCellWidth(double width, bool isshowComment,
                                                              const Ref<BBSAllPostModel>& floor) {
    if (!floor) return 0;
    const std::string text = floor->threadContent.value_or("");
    // The text starts at 50 and stops 10 short of the right edge, hence the 60 taken from the
    // width. The same 60 is used when the cell measures and places the label.
    const double t =
        text.empty() ? 0 : NSString_WidthOrHeight::sizeWithFont(text, UIFont::systemFontOfSize(14), width - 60).height;
    const double p = floor->photos.empty() ? 0 : ShowImageView::imageNameArray(photoAddresses(floor)).height + 10;
    // r is the height of the reply stack: 10 above the first reply and 10 after each one. Two
    // replies of 15 points give 10 + 25 + 25 = 60.
    double r = 10, m = 0;
    if (isshowComment && !floor->comments.empty() && floor->hasComment) {
        for (const auto& reply : floor->comments)
            r += replyHeight(BBSSingleCommentView::replyLine(reply, false), width - 80) + 10;
        // m is the space around the reply box, 15 points, plus 30 for the button for more replies
        // when the floor has more posts than the replies loaded with it.
        m = floor->threadPosts - static_cast<int64_t>(floor->comments.size()) >= 1 ? 45 : 15;
    }
    if (floor->comments.empty()) r -= 10;
    // An empty text also drops the 10-point gap above the label, just as layoutSubviews leaves it
    // out.
    const double b = text.empty() ? 45 : 55;
    return m + b + t + p + r + 50;
}

void BBSWonderfulCommentsTableViewCell::didInit() {
    UITableViewCell::didInit();
    setBackgroundColor(UIColor::whiteColor());
    auto me = self<BBSWonderfulCommentsTableViewCell>();
    const auto& content = contentView();

    headImageView = make<AsynImageView>(CGRectZero);
    // A radius of half the side together with clipping makes the square avatar a circle.
    headImageView->layer()->cornerRadius = kFloorAvatarSide / 2;
    headImageView->setClipsToBounds(true);
    headImageView->setContentMode(UIViewContentModeScaleAspectFill);
    headImageView->addGestureRecognizer(make<UITapGestureRecognizer>(me, &BBSWonderfulCommentsTableViewCell::userTap));
    nameLabel = floorCellLabel(14, UIColor_VXCommon::bbs_grey_600());
    // Labels ignore touches by default in UIKit, so the tap recognizer would not fire without
    // this.
    nameLabel->userInteractionEnabled = true;
    nameLabel->addGestureRecognizer(make<UITapGestureRecognizer>(me, &BBSWonderfulCommentsTableViewCell::userTap));
    louzhuLabel = floorCellLabel(10, UIColor::whiteColor());
    louzhuLabel->setText("楼主");
    louzhuLabel->setBackgroundColor(UIColor_VXCommon::bbs_red());
    louzhuLabel->textAlignment = NSTextAlignmentCenter;
    flageLabel = floorCellLabel(9, UIColor::whiteColor());
    flageLabel->textAlignment = NSTextAlignmentCenter;
    floorLabel = floorCellLabel(12, UIColor_VXCommon::bbs_grey_300());
    floorLabel->textAlignment = NSTextAlignmentCenter;
    dateLabel = floorCellLabel(10, UIColor_VXCommon::bbs_grey_400());
    contentLabel = floorCellLabel(14, UIColor_VXCommon::bbs_grey_600());
    // Zero means no limit on lines, which the height measured for the whole text depends on.
    contentLabel->setNumberOfLines(0);
    contentLabel->userInteractionEnabled = true;
    contentLabel->addGestureRecognizer(make<UITapGestureRecognizer>(me, &BBSWonderfulCommentsTableViewCell::message));

    // Creates a button without a frame and ties its touch-up to one of the cell's methods. Frames
    // follow in layoutSubviews.
    auto button = [&](void (BBSWonderfulCommentsTableViewCell::*action)()) {
        auto b = make<UIButton>(CGRectZero);
        b->titleLabel()->setFont(UIFont::systemFontOfSize(12));
        b->addTarget(me, action, UIControlEventTouchUpInside);
        return b;
    };
    praiseButton = button(&BBSWonderfulCommentsTableViewCell::praise);
    praiseButton->titleEdgeInsets = {0, 5, 0, 0};
    praiseButton->setTitleColor(UIColor_VXCommon::bbs_orange(), UIControlStateSelected);
    messageButton = button(&BBSWonderfulCommentsTableViewCell::message);
    messageButton->titleEdgeInsets = {0, 5, 0, 0};
    messageButton->setImage(UIImage_BBSFramework::imageNamedInBBSFrameworkBundle("ic_bbs_chat_n.png"), UIControlStateNormal);
    messageButton->setTitleColor(UIColor_VXCommon::bbs_grey_400(), UIControlStateNormal);
    messageButton->setTitleColor(UIColor_VXCommon::bbs_orange(), UIControlStateHighlighted);
    masterButton = button(&BBSWonderfulCommentsTableViewCell::delet);
    masterButton->setTitle("删除", UIControlStateNormal);
    masterButton->setTitleColor(UIColor_VXCommon::bbs_red(), UIControlStateNormal);
    masterButton->contentHorizontalAlignment = UIControlContentHorizontalAlignmentLeft;
    managerButton = button(&BBSWonderfulCommentsTableViewCell::manager);
    managerButton->setTitle("管理", UIControlStateNormal);
    managerButton->setTitleColor(UIColor_VXCommon::bbs_orange_500(), UIControlStateNormal);
    managerButton->setImage(UIImage_BBSFramework::imageNamedInBBSFrameworkBundle("ic_bbs_comment_manage.png"),
                            UIControlStateNormal);
    managerButton->titleEdgeInsets = {0, 5, 0, 0};

    // imageShowView is the container placed in the cell. imagesView is not added to the content
    // view; it receives the container when photos are filled in.
    imageShowView = make<UIView>(CGRectZero);
    imagesView = make<ShowImageView>(CGRectZero);
    commentView = make<UIView>(CGRectZero);
    commentView->setBackgroundColor(UIColor_VXCommon::bbs_grey_100());
    commentLineView = make<UIView>(CGRectZero);
    commentLineView->setBackgroundColor(UIColor_VXCommon::bbs_grey_300());
    commentButton = button(&BBSWonderfulCommentsTableViewCell::moreComment);
    commentButton->setTitleColor(UIColor_VXCommon::bbs_grey_600(), UIControlStateNormal);
    // The line and the button are children of the reply box, so their frames are relative to it
    // and they disappear when it is hidden.
    commentView->addSubview(commentLineView);
    commentView->addSubview(commentButton);
    for (const Ref<UIView>& v :
         std::vector<Ref<UIView>>{headImageView, nameLabel, louzhuLabel, flageLabel, floorLabel, dateLabel, contentLabel,
                                  praiseButton, messageButton, masterButton, managerButton, imageShowView, commentView})
        content->addSubview(v);
}

// The null test comes first because hasComment is read through the floor. Replies need both the
// caller's wish to show them and the floor's own flag.
bool BBSWonderfulCommentsTableViewCell::showsReplies() const { return allPostdata && ishavecomment && allPostdata->hasComment; }

void BBSWonderfulCommentsTableViewCell::setDataWithCellWidth(double width, bool isshowComment, const Ref<BBSAllPostModel>& floor,
                                                             bool admin, const NSIndexPath& path, bool showDelete) {
    // A null floor returns before a field or view is touched.
    if (!floor) return;
    // These fields are set before anything is filled in, because fillReplies reads the floor, the
    // width, the path and the admin flag from them and not from parameters.
    allPostdata = floor;
    isAdmin = admin;
    ishavecomment = isshowComment;
    indexpath = path;
    isShowDelete = showDelete;
    cellWidth = width;

    auto placeholder = UIImage::imageNamed("ic_my_defaultavatar_n.png");
    if (floor->threadAvatar) {
        // The side is in pixels, points times screen scale: at scale 2 it is 60, and the suffix
        // added to the address contains "60w_60h".
        const int side = static_cast<int>(kFloorAvatarSide * UIScreen::mainScreen()->scale());
        char suffix[96];
        std::snprintf(suffix, sizeof suffix, "@0e_%dw_%dh_1c_0i_1o_90Q_1x.png", side, side);
        headImageView->setImageWithURL(NSURL::URLWithString(*floor->threadAvatar + suffix), placeholder);
    } else {
        // The image is set even without an avatar address, since a reused cell may still hold
        // another author's picture.
        headImageView->setImageWithURL(nullptr, placeholder);
    }
    nameLabel->setText(floor->threadUserName.value_or(""));
    // The tag is measured only for this role, and layoutSubviews reads flageSize under the same
    // condition. The two tests have to stay alike, or an old size would be used.
    if (floor->threadUserRole == 0) {
        flageLabel->setText("师");
        flageLabel->setFont(UIFont::systemFontOfSize(9));
        flageLabel->setBackgroundColor(UIColor_VXCommon::bbs_orange());
        flageSize = NSString_WidthOrHeight::sizeWithFont_maxH("师", UIFont::systemFontOfSize(9), 12);
    }
    if (floor->isLz) louzhuSize = NSString_WidthOrHeight::sizeWithFont_maxH("楼主", UIFont::systemFontOfSize(10), 12);

    floorLabel->setText(floorTitle(floor->floor));
    // The limits follow floorTitle, so the floors that get a word instead of a number also get a
    // colour. A null colour means a plain numbered floor.
    const Ref<UIColor> badge = floor->floor <= 1   ? UIColor_VXCommon::bbs_red()
                               : floor->floor == 2 ? UIColor_VXCommon::bbs_orange()
                               : floor->floor == 3 ? UIColor_VXCommon::bbs_blue()
                                                   : nullptr;
    if (badge) {
        floorLabel->setFont(UIFont::systemFontOfSize(9));
        floorLabel->textColor = badge;
        floorLabel->layer()->borderWidth = 1;
        floorLabel->layer()->borderColor = badge;
        floorLabel->layer()->cornerRadius = 1;
    } else {
        // A reused cell may come from a badge floor, so the font, colour, border and corners are
        // put back here.
        floorLabel->setFont(UIFont::systemFontOfSize(12));
        floorLabel->textColor = UIColor_VXCommon::bbs_grey_300();
        floorLabel->layer()->borderWidth = 0;
        floorLabel->layer()->cornerRadius = 0;
    }
    dateLabel->setText(floor->threadTimeTip.value_or(""));
    const std::string text = floor->threadContent.value_or("");
    contentLabel->setText(text);
    // Stored for layoutSubviews, which takes the label's height from here without measuring again.
    // The width has to match the one in heightWithCellWidth; at a cell width of 375 it is 315.
    contentSize =
        text.empty() ? CGSize{0, 0} : NSString_WidthOrHeight::sizeWithFont(text, UIFont::systemFontOfSize(14), width - 60);
    if (!floor->photos.empty()) {
        const auto list = photoAddresses(floor);
        // The size comes from the same address list that is shown, and heightWithCellWidth asks
        // the same method, so the row leaves the room the photos need.
        imageSize = ShowImageView::imageNameArray(list);
        imagesView->showImageViewWithView(imageShowView, list);
    } else {
        imageSize = {0, 0};
    }

    praiseButton->setTitle(praiseTitle(floor->threadZans), UIControlStateNormal);
    praiseButton->setTitleColor(floor->isZan ? UIColor_VXCommon::bbs_orange() : UIColor_VXCommon::bbs_grey_500(),
                                UIControlStateNormal);
    praiseButton->setImage(floor->isZan ? UIImage::imageNamed("ic_praise_sel_n.png") : UIImage::imageNamed("ic_praise_nor_n.png"),
                           UIControlStateNormal);
    messageButton->setTitle(replyTitle(floor->threadPosts), UIControlStateNormal);
    messageButton->setTitleColor(UIColor::grayColor(), UIControlStateNormal);
    // Runs after the fields above are stored and before layout, which needs num for the height of
    // the reply box.
    fillReplies();
    // Leads to updateConstraints, which in turn asks for a new layout pass, so the stored sizes
    // reach the frames.
    setNeedsUpdateConstraints();
}

// Puts the floor's replies into the views of the reply box. It reads allPostdata without a null
// test, so setDataWithCellWidth has to store a floor first.
void BBSWonderfulCommentsTableViewCell::fillReplies() {
    const auto& floor = allPostdata;
    if (!ishavecomment || !floor->hasComment || floor->comments.empty()) {
        // A refill with no replies shows none of the earlier ones.
        for (const auto& view : commentViewArray) view->setHidden(true);
        return;
    }
    // The posts not loaded with the floor: 8 posts with 3 replies present give 5. At zero or less
    // the title is left alone, and layoutSubviews hides the button by the same comparison.
    const int64_t more = floor->threadPosts - static_cast<int64_t>(floor->comments.size());
    if (more >= 1) commentButton->setTitle("更多" + std::to_string(more) + "条回复", UIControlStateNormal);
    // A refill with another number of replies rebuilds the views, so none is stale or read past.
    if (commentViewArray.size() != floor->comments.size()) {
        for (const auto& view : commentViewArray) view->removeFromSuperview();
        commentViewArray.clear();
        // Views are stacked from 10 down with 10 points between them. Replies of 15 and 15 points
        // start at 10 and 35, and y ends at 60, which becomes num, the height of the stack.
        double y = 10;
        for (const auto& reply : floor->comments) {
            // The delete mark lengthens the line and can add a row, so the height is measured with
            // the mark when it will be shown. The condition matches the one in
            // BBSSingleCommentView::setdata.
            const bool deletable = isAdmin || (reply && reply->isOwner);
            const double h = replyHeight(BBSSingleCommentView::replyLine(reply, deletable), cellWidth - 80);
            auto view = make<BBSSingleCommentView>(CGRect{10, y, cellWidth - 80, h});
            view->setBackgroundColor(UIColor_VXCommon::bbs_grey_100());
            commentViewArray.push_back(view);
            commentView->addSubview(view);
            y += h + 10;
        }
        num = y;
    }
    // By now there is one view per reply, so the same index serves both lists. Views hidden by an
    // earlier fill without replies are shown again.
    for (size_t i = 0; i < commentViewArray.size(); ++i) {
        commentViewArray[i]->setHidden(false);
        commentViewArray[i]->setdata(floor->comments[i], cellWidth - 80, floor, indexpath, isAdmin);
    }
}

void BBSWonderfulCommentsTableViewCell::updateConstraints() {
    UITableViewCell::updateConstraints();
    // Asks the delegate about the keyboard once the cell is being set up. The flag is cleared only
    // when the delegate answers true; with no delegate or a false answer it stays set, and a later
    // pass asks again.
    if (isShow) {
        if (auto target = delegate.lock()) {
            if (target->wonderfulCommentsTableViewCell_isShowKeyBoard(self<BBSWonderfulCommentsTableViewCell>(), true))
                isShow = false;
        }
    }
    setNeedsLayout();
}

void BBSWonderfulCommentsTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    if (!allPostdata) return;
    const auto& floor = allPostdata;
    // The content view may have no width yet, in which case the width given with the data is used.
    const double w = contentView()->bounds().size.width > 0 ? contentView()->bounds().size.width : cellWidth;
    headImageView->setFrame({kFloorMarginX, 15, kFloorAvatarSide, kFloorAvatarSide});

    const double floorWidth = floor->floor >= 1 && floor->floor <= 3 ? 25 : 30;
    floorLabel->setFrame({w - kFloorMarginX - floorWidth, 15, floorWidth, 12});
    const bool teacher = floor->threadUserRole == 0;
    // Room taken by the tags beside the name: each has 4 points of padding on its text width and a
    // 5-point gap before it.
    double marks = 0;
    if (floor->isLz) marks += louzhuSize.width + 4 + 5;
    if (teacher) marks += flageSize.width + 4 + 5;
    // A long name is the one cut short.
    const double nameRoom = std::max(0.0, w - kFloorMarginX - floorWidth - 5 - marks - kFloorTextLeft);
    const double nameWidth =
        std::min(nameRoom, NSString_WidthOrHeight::sizeWithFont_maxH(nameLabel->text(), nameLabel->font(), 14).width);
    nameLabel->setFrame({kFloorTextLeft, 15, nameWidth, 14});
    // x is the right edge of what has been placed so far, so the second tag moves left to the name
    // when the first is hidden.
    double x = kFloorTextLeft + nameWidth;
    louzhuLabel->setHidden(!floor->isLz);
    if (floor->isLz) {
        louzhuLabel->setFrame({x + 5, 15, louzhuSize.width + 4, 12});
        x += 5 + louzhuSize.width + 4;
    }
    flageLabel->setHidden(!teacher);
    if (teacher) flageLabel->setFrame({x + 5, 15, flageSize.width + 4, 12});

    dateLabel->setFrame({kFloorTextLeft, 37, 230, 10});
    // bottom is the lower edge of the last visible block, starting with the date label at 37 + 10.
    // Text and photos push it down when present, so a missing block leaves no gap.
    double bottom = 47;
    const bool hasText = !floor->threadContent.value_or("").empty();
    contentLabel->setHidden(!hasText);
    if (hasText) {
        contentLabel->setFrame({kFloorTextLeft, bottom + 10, w - 60, contentSize.height});
        bottom += 10 + contentSize.height;
    }
    imageShowView->setHidden(floor->photos.empty());
    if (!floor->photos.empty()) {
        imageShowView->setFrame({kFloorTextLeft, bottom + 10, imageSize.width, imageSize.height});
        bottom += 10 + imageSize.height;
    }
    const double buttonsY = bottom + 15;
    managerButton->setHidden(!isAdmin);
    // The buttons are placed from the right. At a width of 375 an admin gets the manage button at
    // 320, the message button at 265 and the praise button at 218; without the manage button the
    // other two move 55 points right.
    double right = w - kFloorMarginX;
    if (isAdmin) {
        managerButton->setFrame({right - kFloorButtonWidth, buttonsY, kFloorButtonWidth, kFloorButtonHeight});
        right -= kFloorButtonWidth + 10;
    }
    messageButton->setFrame({right - kFloorButtonWidth, buttonsY, kFloorButtonWidth, kFloorButtonHeight});
    praiseButton->setFrame({right - 2 * kFloorButtonWidth - 2, buttonsY, kFloorButtonWidth, kFloorButtonHeight});
    // Deleting needs both the reader's ownership of the floor and the caller's permission to show
    // the button.
    masterButton->setHidden(!(floor->isOwner && isShowDelete));
    masterButton->setFrame({kFloorTextLeft - 8, buttonsY, 40, kFloorButtonHeight});

    const bool replies = showsReplies();
    commentView->setHidden(!replies);
    if (replies) {
        // The same test as in heightWithCellWidth, so the 30 points added to the box below are
        // also part of the row height.
        const bool more = !floor->comments.empty() && floor->threadPosts > static_cast<int64_t>(floor->comments.size());
        commentView->setFrame({kFloorTextLeft, buttonsY + kFloorButtonHeight + 15, w - 60, num + (more ? 30 : 0)});
        commentLineView->setHidden(!more);
        commentButton->setHidden(!more);
        // The line and the button start at num, directly under the reply stack, and the button
        // fills the 30 points added to the box.
        commentLineView->setFrame({10, num, w - 80, 1});
        commentButton->setFrame({0, num, w - 60, 30});
    }
}

void BBSWonderfulCommentsTableViewCell::setZansNumbet(int64_t, bool isZans) {
    BBSPraiseAnimation::play(zanAnimateLabel, contentView(), praiseButton, isZans, 17);
}

// This and the following actions pass the stored floor to the delegate and do nothing when it is
// gone. They change no data or view of the cell themselves.
void BBSWonderfulCommentsTableViewCell::praise() {
    if (auto target = delegate.lock())
        target->cellPraiseButtonClick_button_indexPath_wonderfulCell(allPostdata, praiseButton, indexpath,
                                                                     self<BBSWonderfulCommentsTableViewCell>());
}
// Reached from the message button and from a tap on the floor's text, so both start the same
// action.
void BBSWonderfulCommentsTableViewCell::message() {
    if (auto target = delegate.lock()) target->cellmessageButtonClickpost_indexPath(allPostdata, indexpath);
}
void BBSWonderfulCommentsTableViewCell::delet() {
    if (auto target = delegate.lock()) target->cellDeleteButtonClick_indexPath_button(allPostdata, indexpath, masterButton);
}
void BBSWonderfulCommentsTableViewCell::manager() {
    if (auto target = delegate.lock())
        target->cellmanageButtonClickbutton_allpostData_indexPath(managerButton, allPostdata, indexpath);
}
void BBSWonderfulCommentsTableViewCell::moreComment() {
    if (auto target = delegate.lock()) target->cellmoreButtonClickpostdata_indexPath(allPostdata, indexpath);
}
// Shared by the avatar and the name label.
void BBSWonderfulCommentsTableViewCell::userTap() {
    if (auto target = delegate.lock()) target->celluserTapWithPostData(allPostdata);
}
