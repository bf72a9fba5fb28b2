#pragma once
// A button whose title and the small arrow right of it are centred together; the arrow points
// up while the button is selected. The course tab's "全部评价(%@)" footer is one.

#include <string>

#include "platform/uikit/controls/UIButton.h"

class titleButton : public UIButton {
public:
    static constexpr double kIconSize = 13;
    // The arrow's distance from the title, and the room kept for it when centring.
    static constexpr double kIconGap = 5;
    static constexpr double kIconRoom = 15;
    // The box the title is measured in.
    static constexpr double kMeasureWidth = 200, kMeasureHeight = 40;

    explicit titleButton(CGRect frame);
    void didInit() override;

    Ref<UIImageView> iconView;
    Ref<UIImage> normalImage;
    Ref<UIImage> selectImage;

    // Sets the normal title and centres it with the arrow.
    void settitle(const std::string& title);
    // Replaces the arrow's image until the next change of selection.
    void setimage(const Ref<UIImage>& image);
    void setSelected(bool selected) override;
};
