#pragma once
// A row of the replay list: "第n节 | time", the date until which it can be watched, and the
// lesson's description on a second line when it has one. Blue while selected.

#include "live/screens/replay/LivePlayBackModel.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class LivePlayBackTableViewCell : public UITableViewCell {
public:
    explicit LivePlayBackTableViewCell(std::optional<std::string> reuseIdentifier = std::nullopt)
        : UITableViewCell(UITableViewCellStyleDefault, std::move(reuseIdentifier)) {}
    void didInit() override;
    void layoutSubviews() override;
    void setSelected(bool selected, bool animated) override;

    static CGFloat heightWithModel(const Ref<LivePlayBackModel>& model);
    const Ref<LivePlayBackModel>& model() const { return model_; }
    void setModel(const Ref<LivePlayBackModel>& model);

    Ref<UILabel> titleLabel, timeLabel, contentLabel;
    Ref<UIView> lineView;

private:
    void applyColours();
    Ref<LivePlayBackModel> model_;
};
