#pragma once
// The banner over a group page (group style) or the personal forum page (community style): the
// picture blurred and darkened behind a sharp round copy, with the page's texts and buttons.
// It only holds its controls and reports the check-in and post taps; its owner fills it.

#include <optional>
#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/views/UIView.h"
#include "ui/widgets/AsynImageView.h"

class BBSGroupInfoDelegate {
public:
    virtual ~BBSGroupInfoDelegate() = default;
    // The group id is always nil: the receiver knows its group.
    virtual void clickCheckInButton_andGroupId(const Ref<UIButton>& button, const std::optional<std::string>& groupId) = 0;
    virtual void clickPublishTopicButton_andGroupId(const Ref<UIView>& header, const std::optional<std::string>& groupId) = 0;
};

class BBSGroupInfoView : public UIView {
public:
    static constexpr double kGroupHeight = 104, kCommunityHeight = 115;
    explicit BBSGroupInfoView(unsigned long style) : UIView(CGRectZero), groupType(style) {}

    unsigned long groupType;  // 1 group style, any other the community style
    Weak<BBSGroupInfoDelegate> bbsGroupInfoDelegate;
    Ref<AsynImageView> backgroundView, headerIconImageview;
    Ref<UILabel> groupNameLabel, topicNumber, attentionNumber;
    Ref<UIButton> checkInbutton, joinGroupButton, publishButton;
    Ref<UILabel> userNameLabel, experienceValueLabel;

    void didInit() override;
    void layoutSubviews() override;
    static void settingImageRoundConnerAndStorkeColor(const Ref<UIView>& view, double cornerRadius,
                                                      const Ref<UIColor>& strokeColor, double borderWidth);
    void checkInButton(const Ref<UIButton>& sender);
    void publishTopic(const Ref<UIButton>& sender);

private:
    Ref<UIView> blur_, dim_;
    Ref<UILabel> threadsTitle_, membersTitle_;
    Ref<UIView> checkInIcon_;
};
