#pragma once
// One channel of the channel editor: its name in a thin grey frame, red while it is the
// highlighted channel, with a delete mark at the top right in edit mode.

#include "home/Model/ChannelModel.h"
#include "platform/uikit/scrolling/UICollectionViewCell.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class NewsChannelsCollectionViewCell : public UICollectionViewCell {
public:
    using UICollectionViewCell::UICollectionViewCell;
    void didInit() override;
    void layoutSubviews() override;

    const Ref<ChannelModel>& channel() const { return channel_; }
    void setChannel(const Ref<ChannelModel>& channel);
    bool isEditing() const { return editing_; }
    void setEditing(bool editing) { setEditing(editing, false); }
    void setEditing(bool editing, bool animated);
    void setChannelSelected(bool selected);
    Ref<UILabel> titleLabel;
    Ref<UIImageView> closeImageView;

private:
    Ref<ChannelModel> channel_;
    bool editing_ = false;
};
