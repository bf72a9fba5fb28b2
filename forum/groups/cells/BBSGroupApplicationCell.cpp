/*
 * Builds a form row holding a text area and a photo area at once, then decides by height alone
 * which of them is visible. didInit creates the views, setType and showPickedPhoto record a state
 * and ask for a new layout, and layoutSubviews turns that state into frames. The views must exist
 * before a photo is shown or the row is laid out. Becoming the photo's holder is one-way until the
 * content is built again.
 */
#include "forum/groups/cells/BBSGroupApplicationCell.h"

#include "forum/ui/UIColor+BBS.h"
#include "platform/uikit/images/UIImage.h"

void BBSGroupApplicationCell::didInit() {
    UITableViewCell::didInit();
    addContentView();
}

void BBSGroupApplicationCell::addContentView() {
    for (const auto& view : contentView()->subviews()) view->removeFromSuperview();
    // The new button below has its icon and caption again. A flag left at true would make
    // showPickedPhoto return early and never remove them.
    holder_ = false;
    // Clipping is what hides a collapsed area: its children keep frames of their own, such as the
    // tip label at y 17 with height 30, and would otherwise be drawn outside a container of zero
    // height. The photo area is clipped for the same reason.
    bbsGroupCommonStyleView = make<UIView>();
    bbsGroupCommonStyleView->setClipsToBounds(true);
    contentView()->addSubview(bbsGroupCommonStyleView);
    bbsGroupSelectImageStyleView = make<UIView>();
    bbsGroupSelectImageStyleView->setClipsToBounds(true);
    contentView()->addSubview(bbsGroupSelectImageStyleView);

    bbsGMAPresentationLabel = make<UILabel>();
    bbsGMAPresentationLabel->setFont(UIFont::systemFontOfSize(14));
    bbsGMAPresentationLabel->textColor = UIColor_VXCommon::bbs_grey_400();
    bbsGMAPresentationLabel->setNumberOfLines(1);
    bbsGroupCommonStyleView->addSubview(bbsGMAPresentationLabel);
    bbsGMAContentTextField = make<UITextField>();
    bbsGMAContentTextField->font = UIFont::systemFontOfSize(14);
    bbsGMAContentTextField->borderStyle = UITextBorderStyleNone;
    bbsGMAContentTextField->clearButtonMode = UITextFieldViewModeWhileEditing;
    bbsGMAContentTextField->keyboardType = UIKeyboardTypeDefault;
    bbsGMAContentTextField->returnKeyType = UIReturnKeyDone;
    // Keeps the Done key disabled while the field is empty.
    bbsGMAContentTextField->enablesReturnKeyAutomatically = true;
    bbsGroupCommonStyleView->addSubview(bbsGMAContentTextField);

    bbsSelectImageTipLabel = make<UILabel>();
    bbsSelectImageTipLabel->setText("上传证件照");
    bbsSelectImageTipLabel->setFont(UIFont::systemFontOfSize(14));
    bbsSelectImageTipLabel->textColor = UIColor_VXCommon::bbs_grey_600();
    bbsGroupSelectImageStyleView->addSubview(bbsSelectImageTipLabel);
    bbsGMAIdentificationImageview = make<UIImageView>(UIImage::imageNamed("bg_id_hand_n.png"));
    bbsGMAIdentificationImageview->contentMode = UIViewContentModeScaleAspectFill;
    bbsGMAIdentificationImageview->setClipsToBounds(true);
    bbsGroupSelectImageStyleView->addSubview(bbsGMAIdentificationImageview);
    exampleBadge = make<UILabel>(CGRect{0, 0, 30, 15});
    exampleBadge->setText("示例");
    exampleBadge->textColor = UIColor::whiteColor();
    exampleBadge->textAlignment = NSTextAlignmentCenter;
    exampleBadge->setFont(UIFont::systemFontOfSize(11));
    exampleBadge->setBackgroundColor(UIColor_VXCommon::bbs_orange_500());
    // Sits inside the example picture, so it moves with it and is clipped by it.
    bbsGMAIdentificationImageview->addSubview(exampleBadge);

    bbsGMASelectButton = make<BBSMultiViewButton>();
    bbsGMASelectButton->imageView->setImage(UIImage_BBSFramework::imageNamedInBBSFrameworkBundle("sns_add_photos_n.png"));
    bbsGMASelectButton->imageView->contentMode = UIViewContentModeScaleAspectFill;
    bbsGMASelectButton->imageView->setClipsToBounds(true);
    bbsGMASelectButton->titleLabel->setText("上传清晰免冠手持证件照片");
    bbsGMASelectButton->titleLabel->setFont(UIFont::systemFontOfSize(12));
    bbsGMASelectButton->titleLabel->textColor = UIColor_VXCommon::bbs_grey_500();
    bbsGMASelectButton->titleLabel->textAlignment = NSTextAlignmentCenter;
    bbsGMASelectButton->titleLabel->setNumberOfLines(2);
    bbsGMASelectButton->backgroundView->contentMode = UIViewContentModeScaleAspectFill;
    bbsGMASelectButton->backgroundView->setClipsToBounds(true);
    bbsGMASelectButton->layer()->borderWidth = 1;
    bbsGMASelectButton->layer()->borderColor = UIColor_VXCommon::bbs_grey_100();
    bbsGMASelectButton->accessibilityIdentifier = "forum.apply.photo";
    bbsGroupSelectImageStyleView->addSubview(bbsGMASelectButton);
    // Keeps the type that was current before the rebuild and requests the layout the new views
    // need.
    setType(type_);
}

// Only records the type; the areas change at the next layout pass. A cell that is reused for
// another kind of row must therefore be given its type again.
void BBSGroupApplicationCell::setType(unsigned long type) {
    type_ = type;
    setNeedsLayout();
}

// The photo is replaced on each call, but the change into a holder happens once. A later call with
// asHolder false does not bring the icon and caption back.
void BBSGroupApplicationCell::showPickedPhoto(const Ref<UIImage>& photo, bool asHolder) {
    bbsGMASelectButton->backgroundView->setImage(photo);
    if (!asHolder || holder_) return;
    holder_ = true;
    bbsGMASelectButton->imageView->removeFromSuperview();
    bbsGMASelectButton->titleLabel->removeFromSuperview();
    // The holder is narrower than the add button, so the frame has to be worked out again.
    setNeedsLayout();
}

void BBSGroupApplicationCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGSize size = contentView()->bounds().size;
    // The collapsed area has no height; the other takes the row.
    const bool textShown = type_ != kPhotoRow, photoShown = type_ != kTextRow;
    // For a row 200 high, type 0 gives the text area 200 and the photo area 0, type 1 the reverse,
    // and any other value 100 each.
    const CGFloat textHeight = !textShown ? 0 : photoShown ? size.height / 2 : size.height;
    bbsGroupCommonStyleView->setFrame({0, 0, size.width, textHeight});
    bbsGroupSelectImageStyleView->setFrame({0, textHeight, size.width, photoShown ? size.height - textHeight : 0});
    bbsGMAPresentationLabel->setFrame({15, 0, 100, textHeight});
    bbsGMAContentTextField->setFrame({115, 0, size.width - 115, textHeight});

    bbsSelectImageTipLabel->setFrame({15, 17, size.width - 15, 30});
    // The picture starts at y 64 and ends at 176, so a lower photo area cuts it off.
    const CGRect example{15, 17 + 30 + 17, kExampleWidth, kExampleHeight};
    bbsGMAIdentificationImageview->setFrame(example);
    exampleBadge->setFrame({0, 0, 30, 15});
    // This comes to 115. In a row 320 wide the add button fills the remaining 190, while a holder
    // takes the 85 of the example picture.
    const CGFloat buttonLeft = example.origin.x + example.size.width + 15;
    const CGFloat buttonWidth = holder_ ? kExampleWidth : size.width - 15 - buttonLeft;
    bbsGMASelectButton->setFrame({buttonLeft, example.origin.y, buttonWidth, kExampleHeight});
    // The caption takes its two lines under the icon.
    bbsGMASelectButton->layoutIfNeeded();
    // The button's pending layout was forced just before, so this frame is set last and stands. A
    // holder's caption has no superview and is skipped. With a button 190 wide the caption starts
    // at x 55.
    if (bbsGMASelectButton->titleLabel->superview()) {
        const CGFloat line = bbsGMASelectButton->titleLabel->font()->lineHeight();
        bbsGMASelectButton->titleLabel->setFrame({(buttonWidth - 80) / 2, 50, 80, 2 * line});
    }
}
