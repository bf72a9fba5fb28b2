#pragma once
// A category entry of picture above name, the picture loaded from an address at its shown
// size; highlighted or selected, the name takes the button's title colour for that state.

#include <optional>
#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class CategoryBtn : public UIButton {
public:
    static constexpr CGFloat kImageSide = 29;
    using UIButton::UIButton;
    void didInit() override;

    const std::optional<std::string>& imageUrl() const { return imageUrl_; }
    void setImageUrl(const std::optional<std::string>& url);
    const std::optional<std::string>& name() const { return name_; }
    void setName(const std::optional<std::string>& name);
    const Ref<UIImage>& btnImage() const { return btnImage_; }
    void setBtnImage(const Ref<UIImage>& image);

    Ref<UIImageView> iconView;
    Ref<UILabel> nameLabel;

    void setHighlighted(bool highlighted) override;
    void setSelected(bool selected) override;

private:
    void followState();
    std::optional<std::string> imageUrl_, name_;
    Ref<UIImage> btnImage_;
};
