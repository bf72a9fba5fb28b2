/*
 * Fills and stacks one evaluation card from top to bottom at fixed offsets, and offers the
 * matching height as a static sum so that a row can be sized without a view. layoutSubviews does
 * both the filling and the placing, so new data or a new received flag shows after the next layout
 * pass. The spacing numbers live in both heightWithData and layoutSubviews and have to be changed
 * together.
 */
#include "evaluation/Manage/StudentCommentManagerContentView.h"

#include <algorithm>
#include <cstdlib>

#include "platform/foundation/NSURL.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/indicators/StarImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;

namespace {
constexpr CGFloat kItemAvatar = 35;
CGFloat itemScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }
}  // namespace

void StudentCommentManagerContentView::didInit() {
    BaseCommentListCellContentView::didInit();
    // The base class makes these two labels, so its didInit must come first; this card does not
    // show them.
    starLabel->setHidden(true);
    defaultCommentLabel->setHidden(true);
    moreButton = UIButton::buttonWithType(UIButtonTypeCustom);
    moreButton->setImage(UIImage::imageNamed("ic_more_orange_n"), UIControlStateNormal);
    moreButton->setBackgroundColor(UIColor::clearColor());
    moreButton->accessibilityIdentifier = "commentMoreButton";
    moreButton->addTarget(self<StudentCommentManagerContentView>(), &StudentCommentManagerContentView::moreButtonAction,
                          UIControlEventTouchUpInside);
    addSubview(moreButton);
}

void StudentCommentManagerContentView::setIsReceiveComment(bool received) {
    isReceiveComment_ = received;
    zanBtn->setHidden(received);
    moreButton->setHidden(received);
    setNeedsLayout();
}

// A text 40 points high without photos gives 40 + 76 + 10 + 30 = 156 plus the additions. In
// layoutSubviews the same card has its text at 74, ending at 114, and its date row ending at 139,
// which leaves 17 points. Text under 22 points counts as 22, hence 98 = 22 + 76.
CGFloat StudentCommentManagerContentView::heightWithData(const Ref<CommentModel>& data) {
    if (!data) return 0;
    // Measured against the screen width, exactly as layoutSubviews does, so that the two agree;
    // the card is expected to be as wide as the screen.
    const CGFloat t = textHeight(data->info, itemScreenWidth() - 20);
    const CGFloat p = data->showsPhotos() ? 66 : 10;
    return (t < 22 ? 98 : t + 76) + p + 30 + additionsHeight(*data, 10);
}

void StudentCommentManagerContentView::layoutSubviews() {
    UIView::layoutSubviews();
    // Read again on each pass and kept, because moreButtonAction later hands this model to the
    // delegate.
    commentModel = data();
    if (!commentModel) return;
    const auto& m = *commentModel;
    const CGFloat w = bounds().size.width;
    const CGFloat scale = UIScreen::mainScreen()->scale();
    if (m.user && m.user->avatar_url && !m.user->avatar_url->empty())
        avatarImageView->setImageWithURL(
            NSURL::URLWithString(*m.user->avatar_url + AsynImageView::aliyunSuffix(1, kItemAvatar * scale, kItemAvatar * scale)),
            UIImage_utils::imageWithColor(vx_grey_400()));
    nameLabel->setText(m.user ? m.user->realname.value_or("") : "");
    // A missing score, or one that does not start with a number, shows as 0.
    starImageView->setScore(m.comprehensive_score ? float(std::atof(m.comprehensive_score->c_str())) : 0);
    zanBtn->setTitle(getCountTitle(), UIControlStateNormal);
    zanBtn->setSelected(m.has_thumb_up);
    commentLabel->setText(m.info.value_or(""));
    // Anything but a JSON array counts as no photos, since size() of an object or a single value
    // would not be a photo count.
    rebuildPhotoViews(m, m.photo_list.is_array() ? m.photo_list.size() : 0);
    timeLabel->setText(m.create_time.value_or(""));
    commentClassLabel->setText(m.course ? m.course->course_name.value_or("") : "");

    avatarImageView->setFrame({10, 13, kItemAvatar, kItemAvatar});
    const CGFloat avatarRight = 10 + kItemAvatar, avatarBottom = 13 + kItemAvatar;
    nameLabel->setFrame({avatarRight + 10, 15, w - avatarRight - 13 - 22, 13});
    moreButton->setFrame({w - 45, 12, 45, 20});
    starImageView->setFrame({10, avatarBottom + 5, 65, 11});
    const CGFloat nameX = avatarRight + 10;
    commentClassLabel->setFrame({nameX, 15 + 13 + 5, w - 10 - nameX, 14});
    commentClassLabel->setBackgroundColor(UIColor::whiteColor());
    // The avatar ends at 13 + 35 = 48 and the stars at 48 + 5 + 11 = 64, so the text starts at 74.
    const CGFloat starsBottom = avatarBottom + 5 + 11;
    const CGFloat t = std::max<CGFloat>(22, textHeight(m.info, itemScreenWidth() - 20));
    commentLabel->setFrame({10, starsBottom + 10, w - 20, t});
    const CGFloat textBottom = starsBottom + 10 + t;
    // With photos the wall takes a 10-point gap and 42 points; without them it has neither, so
    // wallBottom equals textBottom and the date row moves up by 52.
    if (m.showsPhotos()) photoWall->setFrame({10, textBottom + 10, w - 20, 42});
    else photoWall->setFrame({10, textBottom, w - 20, 0});
    const CGFloat wallBottom = photoWall->frame().origin.y + photoWall->frame().size.height;
    const CGFloat timeWidth = NSString_Drawing::sizeWithFont(timeLabel->text(), timeLabel->font()).width;
    timeLabel->setFrame({10, wallBottom + 10, timeWidth, 15});
    zanBtn->setFrame({w - 90, wallBottom + 10, 80, 15});
    zanBtn->setHidden(isReceiveComment_);
    // Stricter than setIsReceiveComment, which looks at the flag alone: a given evaluation also
    // needs can_addition or can_modify. The layout requested by that setter brings this rule back
    // into force.
    moreButton->setHidden(isReceiveComment_ || (!m.can_addition && !m.can_modify));
    // Starts where the date row ends: 10 points of gap plus 15 of height below the wall.
    layoutAdditions(m, wallBottom + 25, 10);
}

void StudentCommentManagerContentView::moreButtonAction() {
    if (auto d = commentDelegate.lock()) d->openWriteCommmentWithModel(commentModel, self<UIView>());
}
