#pragma once
// A teacher-specialty tag: a label inside a thin coloured rounded border, with a button over
// the label. Its style values are appearance properties (set for every instance through
// UIAppearance::configure<STagView>). A tap posts "AMTagViewNotification".
#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/WidgetNotifications.h"

class STagView : public UIView {
public:
    explicit STagView(CGRect frame = CGRectZero);
    void didInit() override;

    void setupWithText(const std::string& text);
    std::string tagText() const;

    // --- appearance properties
    float radius() const { return radius_; }
    void setRadius(float radius) { radius_ = radius; }
    float tagLength() const { return tagLength_; }
    void setTagLength(float length) { tagLength_ = length; }
    // Padding a container adds around the text when it sizes a tag.
    float textPadding() const { return textPadding_; }
    void setTextPadding(float padding) { textPadding_ = padding; }
    // Carried for containers; the view does not draw them.
    float holeRadius() const { return holeRadius_; }
    void setHoleRadius(float radius) { holeRadius_ = radius; }
    float innerTagPadding() const { return innerTagPadding_; }
    void setInnerTagPadding(float padding) { innerTagPadding_ = padding; }
    const Ref<UIColor>& innerTagColor() const { return innerTagColor_; }
    void setInnerTagColor(const Ref<UIColor>& color);
    const Ref<UIColor>& tagColor() const { return tagColor_; }
    void setTagColor(const Ref<UIColor>& color);
    const Ref<UIColor>& textColor() const { return textColor_; }
    void setTextColor(const Ref<UIColor>& color) { textColor_ = color; }
    const Ref<UIFont>& textFont() const { return textFont_; }
    void setTextFont(const Ref<UIFont>& font) { textFont_ = font; }

    Ref<UILabel> labelText;
    Ref<UIButton> button;

    void layoutSubviews() override;

private:
    void actionButton(const Ref<UIButton>& sender);

    float radius_ = 0;
    float tagLength_ = 0;
    float textPadding_ = 10;
    float holeRadius_ = 4;
    float innerTagPadding_ = 3;
    Ref<UIColor> innerTagColor_;
    Ref<UIColor> tagColor_;
    Ref<UIColor> textColor_;
    Ref<UIFont> textFont_;
};
