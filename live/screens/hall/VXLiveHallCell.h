#pragma once
// A live course of the hall as a white card: picture with the living badge, subject and time
// under it, title, schedule line, price and one action button whose text and state the server
// sends ("立即报名", "已报名", "进入教室").

#include <optional>
#include <string>

#include "live/screens/hall/VXLiveHallLivingAnimationView.h"
#include "live/screens/hall/VXLiveHallModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "ui/widgets/AsynImageView.h"

class VXLiveHallCell;

class VXLiveHallCellDelegate {
public:
    virtual ~VXLiveHallCellDelegate() = default;
    virtual void VXLiveHallCell_gotoSchemeUrl_withKey(const Ref<VXLiveHallCell>& cell, const std::string& url,
                                                      const std::optional<std::string>& key) = 0;
    virtual void VXLiveHallCellShouldLogin_gotoSchemeUrl(const Ref<VXLiveHallCell>& cell, const std::string& url) = 0;
};

class VXLiveHallCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    static CGFloat cellheight() { return 115; }
    // The image service's suffix for the 100 × 60 point picture at the screen's scale.
    static std::string pictureURL(const std::string& photoUrl, CGFloat scale);
    // The subject box's text: at most three UTF-16 units, then "...".
    static std::string subjectText(const std::string& subName);

    Weak<VXLiveHallCellDelegate> delegate;
    const Ref<VXLiveHallModel>& dataModel() const { return dataModel_; }
    void setDataModel(const Ref<VXLiveHallModel>& model);
    bool isButtonStateLegal() const;
    void showCorrectButtonState();
    void buttonAction();

    Ref<UIView> containerView;
    Ref<AsynImageView> courseImageView;
    Ref<VXLiveHallLivingAnimationView> animationView;
    Ref<UIView> courseTimeNameView, divider;
    Ref<UILabel> courseTypeNameLabel, courseTimeLabel, courseNameLabel, courseDetailLabel, priceLabel, infoLabel;
    Ref<UIButton> button;

    void didInit() override;
    void layoutSubviews() override;
    void prepareForReuse() override;
    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesCancelled(const UITouchSet& touches, const Ref<UIEvent>& event) override;

private:
    Ref<VXLiveHallModel> dataModel_;
};
