#pragma once
// The summary's ads: a banner turning to the next ad every five seconds under a grey band. A
// tap on an ad reports it.

#include <functional>
#include <vector>

#include "platform/uikit/scrolling/UITableViewCell.h"

class AdModel;
class UIImage;
class YYCycleScrollView;

class AdViewDidClicked {
public:
    virtual ~AdViewDidClicked() = default;
    virtual void adViewDidClicked(const Ref<AdModel>& ad) = 0;
};

class AdTableViewCell : public UITableViewCell {
public:
    static constexpr double kTurnSeconds = 5;

    using UITableViewCell::UITableViewCell;
    // An absent or empty list keeps the previous ads; the band and banner are made anew.
    void loadViewWithAdItems(const std::vector<Ref<AdModel>>& items);
    // The picture through the shared image downloader; none when the download failed.
    static void getAdImageimageUrl(const std::string& url, std::function<void(const Ref<UIImage>&)> completed);

    Weak<AdViewDidClicked> delegate;
    std::vector<Ref<AdModel>> adItems;
    Ref<YYCycleScrollView> cycleScrollView;

private:
    Ref<UIView> band_;
};
