#pragma once
// The row of the member's full thread lists. The reuse identifier picks one of two layouts once:
// published threads (title, then group name and time) or collected threads (author avatar, name
// and time, then title). The list fills the texts and sets the title's measured height; a long
// name is cut first, the time always shows whole.

#include <optional>
#include <string>

#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "ui/widgets/AsynImageView.h"

inline constexpr const char* kCommunityPublishTopicType = "CommunityPublishTopicType";
inline constexpr const char* kCommunityCollectionTopicType = "CommunityCollectionTopicType";

class BBSCommunityTopicCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    static constexpr double kDefaultTitleHeight = 20;

    Ref<UILabel> topicLabel, groupNameLabel, publishTimeLabel;
    Ref<AsynImageView> headerIconImagView;  // the collected layout only
    double titleHeight = kDefaultTitleHeight;

    bool isPublished() const { return published_; }
    void didInit() override;
    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    bool published_ = false;
};
