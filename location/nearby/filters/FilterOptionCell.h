#pragma once
// The family of the nearby-teacher filter cells: a card behind the row, a thin line, a caption
// and an accessory image, with one set of fonts and colours and one "selected" look. Each member
// places the parts its own way; the card styles 0 to 3 cut a panel of rows into single cards,
// tops, middles and bottoms (the cell is 44 high and clips).

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class FilterOptionCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    static constexpr CGFloat kRowHeight = 44;

    Ref<UIImageView> backGroundImageView;  // the card, a plain coloured view
    Ref<UIImageView> lineImageView;
    Ref<UILabel> titleLabel;
    Ref<UIImageView> tickImageView;
    Ref<UIImageView> arrawImageView;

    // Styles 0 to 3 of the card table; other values change nothing.
    virtual void setCellStyle(int style);

    static Ref<UIColor> captionColor();
    static Ref<UIColor> selectedCaptionColor();
    static CGFloat screenWidth();
    // The caption of an option row ({"name", "key"}) or any object with a "name".
    static std::string nameOf(const Json& data);

protected:
    // The card, line and caption at their first frames, the cell clear and clipping.
    void buildParts(CGRect card, CGRect line, CGRect caption);
    // The rounded white card of the panel's rows, their line and caption inset by 20.
    void buildPanelParts();
    Ref<UIImageView> addAccessory(CGRect frame, const std::string& imageName);
    // The line and caption again at a width: the option rows' (inset 10) and the panel's (20).
    void layOutOptionParts(CGFloat width);
    // The option parts and the tick, against the cell's own width.
    void layOutTickedOption();
    void layOutPanelParts(CGFloat width);
    // The card at x 10, screen width − 20 wide, with the y, height and line of the style.
    bool placeCardForStyle(int style);
    void showSelectedCaption(bool selected);
    // The ticked look: the card in its chosen or plain colour, the tick image or none, the caption.
    void showTicked(bool selected, const Ref<UIColor>& chosenCard, const Ref<UIColor>& plainCard);
};
