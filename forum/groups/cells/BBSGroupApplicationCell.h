#pragma once
// The one row of the moderator application form. It carries both layouts, a prompt with a text
// field and a photo area (the example picture beside the add-photo button); `setType` shows one
// by collapsing the other to zero height. The form fills the prompt and wires field and button.

#include "forum/ui/BBSMultiViewButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "platform/uikit/editing/UITextField.h"

class BBSGroupApplicationCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    static constexpr unsigned long kTextRow = 0, kPhotoRow = 1;
    static constexpr CGFloat kExampleWidth = 85, kExampleHeight = 112;

    Ref<UIView> bbsGroupCommonStyleView, bbsGroupSelectImageStyleView;
    Ref<UILabel> bbsGMAPresentationLabel;
    Ref<UITextField> bbsGMAContentTextField;
    Ref<UILabel> bbsSelectImageTipLabel;
    Ref<UIImageView> bbsGMAIdentificationImageview;
    Ref<UILabel> exampleBadge;
    Ref<BBSMultiViewButton> bbsGMASelectButton;

    unsigned long type() const { return type_; }
    // 0 shows the text area, 1 the photo area; any other value leaves both open.
    void setType(unsigned long type);
    // The add button as the holder of the picked photo: no icon or caption, as high as the example
    // picture and 85 wide beside it.
    void showPickedPhoto(const Ref<UIImage>& photo, bool asHolder);
    bool isPhotoHolder() const { return holder_; }

    void didInit() override;
    void addContentView();
    void layoutSubviews() override;

private:
    unsigned long type_ = kTextRow;
    bool holder_ = false;
};
