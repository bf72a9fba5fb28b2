/*
 * Draws a teacher as a white card with a round avatar, a name and a button that reads differently
 * once the evaluation is done. setUpView creates the views, setData fills them for each entry, and
 * layoutSubviews places them by the cell's width. A button tap goes to the weakly held delegate
 * together with the teacher's number.
 */
#include "evaluation/Write/CommentClassesTableViewCell.h"

#include <cstdio>

#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"

namespace {
Ref<UIColor> commentClassColor(int red, int green, int blue) {
    // Dividing by 255.0 avoids integer division: 51 becomes 0.2, not 0.
    return UIColor::colorWithRed(red / 255.0, green / 255.0, blue / 255.0, 1);
}
}  // namespace

void CommentClassesTableViewCell::setUpView() {
    allView = make<UIView>(CGRectZero);
    allView->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(allView);

    photoImageView = make<UIImageView>(CGRect{15, 15, 50, 50});
    photoImageView->setBackgroundColor(UIColor::clearColor());
    // Half of the 50-point side makes a circle; masksToBounds clips the picture to it.
    photoImageView->layer()->cornerRadius = 25;
    photoImageView->layer()->masksToBounds = true;
    allView->addSubview(photoImageView);

    nameLabel = make<UILabel>(CGRectZero);
    nameLabel->setBackgroundColor(UIColor::clearColor());
    nameLabel->setFont(UIFont::systemFontOfSize(15));
    nameLabel->textColor = commentClassColor(51, 51, 51);
    allView->addSubview(nameLabel);

    typeButton = UIButton::buttonWithType(UIButtonTypeCustom);
    typeButton->layer()->cornerRadius = 2;
    typeButton->layer()->masksToBounds = true;
    typeButton->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    // Stays disabled until setData supplies an entry that is not yet reviewed.
    typeButton->setEnabled(false);
    typeButton->addTarget(self<CommentClassesTableViewCell>(), &CommentClassesTableViewCell::pushToCommentTeacherVC,
                          UIControlEventTouchUpInside);
    allView->addSubview(typeButton);
}

void CommentClassesTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGSize size = bounds().size;
    // The gap is left only above the card, so stacked cells show 10 points between cards.
    allView->setFrame({10, 10, size.width - 20, size.height - 10});
    const CGFloat card = allView->frame().size.width;
    const CGFloat avatarRight = CGRectGetMaxX(photoImageView->frame());
    // The 117 is the 12-point gap after the avatar, the button's 95-point offset and 10 points
    // between. In a 320-point cell the card is 300, the name spans 77 to 195 and the button 205 to
    // 285.
    nameLabel->setFrame({avatarRight + 12, 30, card - avatarRight - 117, 20});
    typeButton->setFrame({card - 95, 25, 80, 30});
}

void CommentClassesTableViewCell::setData(const Ref<CommentClassesTeacherModel>& entry) {
    // A null entry leaves the previous content in place.
    if (!entry) return;
    data = entry;
    auto placeholder = UIImage::imageNamed("ic_my_defaultavatar_n");
    const std::string avatar = jsonString(entry->user, "avatar_url");
    if (!avatar.empty()) {
        const CGFloat scale = UIScreen::mainScreen()->scale();
        // The avatar's frame is fixed in setUpView, so its size is valid before any layout. At
        // scale 2 the suffix asks for 100w and 100h.
        const CGSize points = photoImageView->frame().size;
        char suffix[80];
        std::snprintf(suffix, sizeof suffix, "@1e_%dw_%dh_1c_0i_1o_90Q_1x.png", static_cast<int>(points.width * scale),
                      static_cast<int>(points.height * scale));
        UIImageView_WebCache::setImageWithURL(photoImageView, avatar + suffix, placeholder);
    } else {
        UIImageView_WebCache::setImageWithURL(photoImageView, "", placeholder);
    }
    nameLabel->setText(jsonString(entry->user, "name"));
    // Both branches set background, title, colour and enabled state, since a reused cell may come
    // from the other one.
    if (entry->isReviewed()) {
        typeButton->setBackgroundColor(UIColor::clearColor());
        typeButton->setTitle("已评价", UIControlStateNormal);
        typeButton->setTitleColor(commentClassColor(156, 156, 156), UIControlStateNormal);
        // The button is disabled in this branch, so the grey must be set for the disabled state
        // too.
        typeButton->setTitleColor(commentClassColor(156, 156, 156), UIControlStateDisabled);
        typeButton->setEnabled(false);
    } else {
        typeButton->setBackgroundColor(commentClassColor(255, 127, 0));
        typeButton->setTitle("评价课程", UIControlStateNormal);
        typeButton->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        typeButton->setEnabled(true);
    }
}

void CommentClassesTableViewCell::pushToCommentTeacherVC() {
    // Without an entry the number is empty, and the delegate is still called; if the delegate is
    // gone, the tap does nothing.
    const std::string number = data ? jsonText(data->user, "number") : "";
    if (auto target = delegate.lock()) target->pushToCommentTeacherVC_teacherNumber(self<CommentClassesTableViewCell>(), number);
}
