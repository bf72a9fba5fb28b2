/*
 * Draws a row with a name, a checkmark and a hairline, whose look follows the table's selection
 * and highlight state. setUpView creates the subviews once and placeViews alone decides their
 * final frames, both then and on each layout pass. setSelected and setHighlighted both end in
 * mark, which switches the text colour and the checkmark together.
 */
#include "me/favourites/CollectionTypeTableViewCell.h"

#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"

namespace {
Ref<UIColor> kindText() { return UIColor::colorWithRed(0.2, 0.2, 0.2, 1); }
Ref<UIColor> kindBlue() { return UIColor::colorWithRed(67.0 / 255, 124.0 / 255, 190.0 / 255, 1); }
}  // namespace

void CollectionTypeTableViewCell::setUpView() {
    setBackgroundColor(UIColor::whiteColor());
    contentView()->setBackgroundColor(UIColor::whiteColor());
    typeLabel = make<UILabel>(CGRect{10, 12, 200, 21});
    typeLabel->setFont(UIFont::systemFontOfSize(15));
    typeLabel->textColor = kindText();
    typeLabel->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(typeLabel);
    selectedImageView = make<UIImageView>(UIImage::imageNamed("ic_arrow_blue_checkmark.png"));
    selectedImageView->setHidden(true);
    contentView()->addSubview(selectedImageView);
    lineView = make<UIView>();
    lineView->setBackgroundColor(UIColor::colorWithRed(229.0 / 255, 229.0 / 255, 229.0 / 255, 1));
    contentView()->addSubview(lineView);
    // The checkmark and the line were made without positions, so they are placed here.
    placeViews();
}

void CollectionTypeTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    placeViews();
}

void CollectionTypeTableViewCell::placeViews() {
    const CGSize size = bounds().size;
    typeLabel->setFrame({10, (size.height - 21) / 2, 200, 21});
    // The 13 by 9 checkmark ends 10 points from the right edge: 23 - 13 = 10.
    selectedImageView->setFrame({size.width - 23, (size.height - 9) / 2, 13, 9});
    lineView->setFrame({0, size.height - 0.5, size.width, 0.5});
}

void CollectionTypeTableViewCell::setData(const std::string& text) { typeLabel->setText(text); }

void CollectionTypeTableViewCell::mark(bool on) {
    typeLabel->textColor = on ? kindBlue() : kindText();
    typeLabel->setNeedsDisplay();
    selectedImageView->setHidden(!on);
}

void CollectionTypeTableViewCell::setSelected(bool selected, bool animated) {
    BaseTableViewCell::setSelected(selected, animated);
    mark(selected);
}

void CollectionTypeTableViewCell::setHighlighted(bool highlighted, bool animated) {
    BaseTableViewCell::setHighlighted(highlighted, animated);
    // When a touch ends, the highlight is removed even from the selected row; including
    // isSelected() keeps that row marked.
    mark(highlighted || isSelected());
}
