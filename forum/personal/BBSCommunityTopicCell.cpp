/*
 * Builds and lays out the two row forms of the member's thread lists. didInit reads the reuse
 * identifier once and creates the labels, layoutSubviews places them from their current texts and
 * titleHeight, and prepareForReuse empties them for the next row. Whoever fills a cell has to set
 * titleHeight along with the title, because the layout does not measure the title itself.
 */
#include "forum/personal/BBSCommunityTopicCell.h"

#include <algorithm>

#include "forum/ui/UIColor+BBS.h"
#include "platform/uikit/text/UIFont.h"

namespace {
Ref<UILabel> topicLabelOf(double size, long lines, NSTextAlignment alignment) {
    auto label = make<UILabel>(CGRectZero);
    label->setBackgroundColor(UIColor::clearColor());
    label->setFont(UIFont::systemFontOfSize(size));
    label->setNumberOfLines(lines);
    label->textAlignment = alignment;
    return label;
}

// The huge box keeps the text from being cut or wrapped, so the result is the width of the whole
// text.
double textWidth(const Ref<UILabel>& label) { return label->sizeThatFits({1e6, 1e6}).width; }
}  // namespace

// An identifier that is neither of the two leaves the labels null, which is why layoutSubviews and
// prepareForReuse test for that.
void BBSCommunityTopicCell::didInit() {
    UITableViewCell::didInit();
    const std::string identifier = reuseIdentifier().value_or("");
    published_ = identifier == kCommunityPublishTopicType;
    if (!published_ && identifier != kCommunityCollectionTopicType) return;
    // The loop runs over a copy, since removing a view changes the list being walked.
    for (const auto& view : std::vector<Ref<UIView>>(contentView()->subviews())) view->removeFromSuperview();
    topicLabel = topicLabelOf(15, 0, NSTextAlignmentLeft);
    topicLabel->textColor = UIColor_VXCommon::bbs_grey_600();
    groupNameLabel = topicLabelOf(10, 1, NSTextAlignmentLeft);
    groupNameLabel->textColor = UIColor_VXCommon::bbs_grey_400();
    publishTimeLabel = topicLabelOf(10, 1, NSTextAlignmentRight);
    publishTimeLabel->textColor = UIColor_VXCommon::bbs_grey_400();
    if (!published_) {
        headerIconImagView = make<AsynImageView>(CGRectZero);
        // Half of the 30-point side set in layoutSubviews, so the avatar becomes a circle once it
        // is clipped.
        headerIconImagView->layer()->cornerRadius = 15;
        contentView()->addSubview(headerIconImagView);
    }
    contentView()->addSubview(topicLabel);
    contentView()->addSubview(groupNameLabel);
    contentView()->addSubview(publishTimeLabel);
}

void BBSCommunityTopicCell::prepareForReuse() {
    UITableViewCell::prepareForReuse();
    for (const auto& label : {topicLabel, groupNameLabel, publishTimeLabel})
        if (label) label->setText("");
    if (headerIconImagView) headerIconImagView->setImage(nullptr);
    titleHeight = kDefaultTitleHeight;
}

void BBSCommunityTopicCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    if (!topicLabel) return;
    const double width = contentView()->bounds().size.width;
    // The time keeps its whole text; the name gets what is left.
    const double timeWidth = textWidth(publishTimeLabel);
    // With a width of 320 and a time 60 wide, the time starts at 245 and the name runs from 15 to
    // 245.
    if (published_) {
        topicLabel->setFrame({15, 15, std::max(0.0, width - 30), titleHeight});
        const double y = 15 + titleHeight + 10;
        publishTimeLabel->setFrame({width - 15 - timeWidth, y, timeWidth, 13});
        groupNameLabel->setFrame({15, y, std::max(0.0, width - 30 - timeWidth), 13});
        return;
    }
    headerIconImagView->setFrame({10, 15, 30, 30});
    const double nameHeight = std::max(13.0, groupNameLabel->sizeThatFits({1e6, 1e6}).height);
    publishTimeLabel->setFrame({width - 10 - timeWidth, 15, timeWidth, nameHeight});
    groupNameLabel->setFrame({50, 15, std::max(0.0, width - 60 - timeWidth), nameHeight});
    // Under a name 13 high the title starts at 33.
    topicLabel->setFrame({50, 15 + nameHeight + 5, std::max(0.0, width - 60), titleHeight});
}
