#pragma once
// The one-line row of today's live lessons on the video channel: the live icon, one course name
// and the disclosure arrow. With several names it shows the first `scrollCount` of them in turn,
// every 4 seconds, with a short flip of the text. A touch that ends runs the callback.

#include <string>
#include <vector>

#include "platform/foundation/threads/NSRunLoop.h"
#include "video/channel/cells/QVLVideoChannelCells.h"

class QVLTodayLiveCell : public QVLChannelTouchCell, public QVLVideoChannelCustomCell {
public:
    explicit QVLTodayLiveCell(std::optional<std::string> reuseIdentifier = std::nullopt)
        : QVLChannelTouchCell(UITableViewCellStyleDefault, std::move(reuseIdentifier)) {}
    ~QVLTodayLiveCell() override;
    void didInit() override;
    void layoutSubviews() override;

    static CGFloat cellHeightWithViewModel() { return 44; }
    void updateWithViewModel(const QVLChannelCellViewModel& model) override;
    const std::vector<std::string>& model() const { return model_; }
    void setModel(const std::vector<std::string>& names);
    long scrollCount() const { return scrollCount_; }
    void setScrollCount(long count);
    void setCallBack(std::function<void(const Ref<UITableViewCell>&)> callBack) { selectedCallBack = std::move(callBack); }

    Ref<NSTimer> timer;
    long index = 0;
    bool isAnimation = false;
    Ref<UILabel> titleLabel;
    Ref<UIImageView> iconImageView, arrowImageView;

private:
    void setupView();
    void reloadModels();
    void fireTimer();
    void timerTask();
    void startAnimation();

    long scrollCount_ = 5;
    std::vector<std::string> model_;
    bool hasModel_ = false;
};
