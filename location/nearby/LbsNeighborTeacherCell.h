#pragma once
// A tappable card of one nearby teacher: round avatar, name, teaching years and a coloured
// course tag that grows to the left with its text. The whole card sends touch-up-inside.

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class NSObject;

class LbsNeighborTeacherCell : public UIControl {
public:
    using UIControl::UIControl;
    void didInit() override;

    const Ref<NSObject>& data() const { return data_; }
    // Null is ignored; otherwise stored and the card is laid out again.
    void setData(const Ref<NSObject>& data);
    long index() const { return index_; }
    void setIndex(long index) { index_ = index; }
    // The tag's colour picture by index.
    void setTagImage();
    void btnAction(const Ref<NSObject>& sender);
    void layoutSubviews() override;

    // The tag picture by index: 1 pink, 2 deep blue, 3 light green, any other yellow.
    static const char* tagImageName(long index);
    // The teaching years: "教龄:30年以上" for -1, else "教龄:<n>年" ("0" when absent).
    static std::string schoolAgeText(const std::optional<std::string>& schoolAge);

    Ref<UIButton> button;
    Ref<UIImageView> avatarView;
    Ref<UILabel> nameLabel;
    Ref<UILabel> schoolAgeLabel;
    Ref<UIImageView> tagImageView;
    Ref<UILabel> courseLabel;

private:
    Ref<NSObject> data_;
    long index_ = 0;
};
