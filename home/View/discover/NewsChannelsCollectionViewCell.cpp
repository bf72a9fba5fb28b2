/*
 * Shows a channel's name and fades a delete mark in and out as edit mode changes. didInit builds
 * both views, layoutSubviews places them, and the setters then change only text, alpha or colour,
 * so none of them asks for a new layout.
 */
#include "home/View/discover/NewsChannelsCollectionViewCell.h"

#include "home/View/home/HomeMetrics.h"
#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

void NewsChannelsCollectionViewCell::didInit() {
    UICollectionViewCell::didInit();
    titleLabel = make<UILabel>();
    titleLabel->setBackgroundColor(UIColor::whiteColor());
    titleLabel->textAlignment = NSTextAlignmentCenter;
    titleLabel->setFont(UIFont::systemFontOfSize(14));
    titleLabel->textColor = vx_grey_500();
    titleLabel->layer()->borderWidth = HomeMetrics::pixel();
    titleLabel->layer()->borderColor = vx_grey_300();
    contentView()->addSubview(titleLabel);
    auto mark = UIImage::imageNamed("ic_learnheadline_delete_n");
    closeImageView = make<UIImageView>(mark);
    // The mark is always in the view tree and is shown through its alpha, which lets setEditing
    // animate it.
    closeImageView->setAlpha(0);
    contentView()->addSubview(closeImageView);
}

// The title inset 3 on every side, the mark at its own size in the top-right corner.
void NewsChannelsCollectionViewCell::layoutSubviews() {
    UICollectionViewCell::layoutSubviews();
    const CGRect b = bounds();
    titleLabel->setFrame(CGRectInset(b, 3, 3));
    auto mark = closeImageView->image();
    const CGSize size = mark ? mark->size() : CGSizeZero;
    closeImageView->setFrame(CGRect{b.size.width - size.width, 0, size.width, size.height});
}

void NewsChannelsCollectionViewCell::setChannel(const Ref<ChannelModel>& channel) {
    // Compares the objects, not their names: setting the same channel object again does not pick
    // up a name changed inside it.
    if (channel == channel_) return;
    channel_ = channel;
    titleLabel->setText(channel ? channel->name.value_or("") : std::string());
}

void NewsChannelsCollectionViewCell::setEditing(bool editing, bool animated) {
    // A repeated call with the same state does nothing, so it neither restarts the fade nor cuts
    // it short.
    if (editing == editing_) return;
    editing_ = editing;
    const CGFloat alpha = editing ? 1 : 0;
    if (!animated) {
        closeImageView->setAlpha(alpha);
        return;
    }
    // The animation holds the mark weakly, so a pending block does not keep the view of a
    // discarded cell alive.
    Weak<UIImageView> mark = closeImageView;
    UIView::animateWithDuration(0.3, [mark, alpha] {
        if (auto m = mark.lock()) m->setAlpha(alpha);
    });
}

void NewsChannelsCollectionViewCell::setChannelSelected(bool selected) {
    titleLabel->textColor = selected ? vx_red() : vx_grey_500();
}
