#pragma once
// The look of a selectable title item of the strips and choice rows: one title colour and
// background for the normal and pressed states, another for the selected ones, the title cut
// at the tail.
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UIFont.h"

namespace widgets_detail {
inline void styleSelectableItem(const Ref<UIButton>& item, const Ref<UIFont>& font, const Ref<UIColor>& normalColor,
                                const Ref<UIColor>& selectedColor, const Ref<UIImage>& normalImage,
                                const Ref<UIImage>& selectedImage) {
    item->titleLabel()->setFont(font);
    item->titleLabel()->lineBreakMode = NSLineBreakByTruncatingTail;
    for (UIControlState state : {UIControlState{UIControlStateNormal}, UIControlState{UIControlStateHighlighted}}) {
        item->setTitleColor(normalColor, state);
        item->setBackgroundImage(normalImage, state);
    }
    for (UIControlState state : {UIControlState{UIControlStateSelected}, UIControlStateSelected | UIControlStateHighlighted}) {
        item->setTitleColor(selectedColor, state);
        item->setBackgroundImage(selectedImage, state);
    }
}
}  // namespace widgets_detail
