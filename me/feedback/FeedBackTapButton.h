#pragma once
// A tile of the help page: an icon and a title centred together, a grey line of info below.

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/AsynImageView.h"

class FeedBackTapButton : public UIButton {
public:
    using UIButton::UIButton;

    Ref<AsynImageView> iconImageView;
    Ref<UILabel> nameLabel;
    Ref<UILabel> infoLabel;

    const Json& data() const { return data_; }
    // "title", "image" and "info"; lays the tile out again.
    void setData(const Json& data);

    void didInit() override;
    void layoutSubviews() override;

private:
    Json data_ = Json::object();
};
