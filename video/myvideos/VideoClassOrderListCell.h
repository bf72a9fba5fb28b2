#pragma once
// A card for one bought video course: the access period and its hint, the cover, title,
// teacher and study progress, and a bottom strip with a hint line and one action button
// (watch now, buy again, or taken off sale). A tap on watch or buy again goes to the delegate.

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/indicators/CustomProgressView.h"
#include "video/myvideos/VXVideoClassListViewController.h"

class VideoClassOrderListCell;

class VideoClassOrderDelegate {
public:
    virtual ~VideoClassOrderDelegate() = default;
    // Optional: a delegate that does not answer it ignores the taps.
    virtual void videoClassOrderCell_model(const Ref<VideoClassOrderListCell>& cell, const Ref<VideoClassOrderModel>& model) {
        (void)cell, (void)model;
    }
};

class VideoClassOrderListCell : public BaseTableViewCell {
public:
    static constexpr CGFloat kTopHeight = 121, kBottomHeight = 34, kCardGap = 10;
    using BaseTableViewCell::BaseTableViewCell;

    const Ref<VideoClassOrderModel>& videoClassModel() const { return videoClassModel_; }
    // A missing record keeps the one shown.
    void setVideoClassModel(const Ref<VideoClassOrderModel>& model);
    Weak<VideoClassOrderDelegate> delegate;

    Ref<UIView> bgView, topView, bottomView;
    Ref<UILabel> timeLabel, usableTimeLabel, videoNameLabel, teacherNotiLabel, teacherNameLabel, progressNoticeLabel,
        progressInfoLabel;
    Ref<AsynImageView> iconImageView;
    Ref<CustomProgressView> progressView;
    Ref<UIButton> seeButton, buyAgainButton, soldOutButton;

    void setUpView() override;
    void layoutSubviews() override;
    void loadViewData() override;
    void btnAction(const Ref<NSObject>& sender);
    void showButton(const std::string& type);

private:
    Ref<VideoClassOrderModel> videoClassModel_;
    std::optional<std::string> loadedCover_;  // the cover address last asked for
};
