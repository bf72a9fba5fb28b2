/*
 * Lays out one button per title and keeps at most one of them selected. Buttons are stored in
 * title order, so a position in that list is the segment index used by the setters, the tap
 * handler and the closure. A tap selects first and then reports, while selecting from code changes
 * the buttons without calling the closure. Titles can be replaced per segment once the buttons
 * exist.
 */
#include "ui/widgets/controls/CustomSegmentControl.h"

#include <algorithm>
#include <cmath>

#include "foundation/common/UIColor+Util.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/UIFont.h"

CustomSegmentControl::CustomSegmentControl(CGRect frame, std::vector<std::string> items, SelectionBlock block)
    : UIView(frame),
      itemArray(std::move(items)),
      selBlock(std::move(block)) {}

void CustomSegmentControl::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::clearColor());
    btnItems.clear();
    // An empty list leaves before its size is used as a divisor below.
    if (itemArray.empty()) return;
    const CGFloat height = bounds().size.height;
    // Whole points, held in single precision as the segments were always placed.
    const float w = std::round(static_cast<float>(bounds().size.width / static_cast<CGFloat>(itemArray.size())));
    auto me = self<CustomSegmentControl>();
    for (size_t i = 0; i < itemArray.size(); ++i) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        // Positions are multiples of the rounded width, so the row may miss the right edge: 320
        // points for 3 titles give 107 each, 321 in all.
        button->setFrame(CGRect{w * static_cast<CGFloat>(i), 0, w, height});
        for (UIControlState state : {UIControlStateNormal, UIControlStateHighlighted, UIControlStateSelected})
            button->setTitle(itemArray[i], state);
        button->setTitleColor(UIColor_Util::colorWithHexString("9c9c9c"), UIControlStateNormal);
        button->setTitleColor(UIColor_Util::colorWithHexString("fd8c00"), UIControlStateSelected);
        // States are bit flags: a selected button being pressed is in the combined state, which
        // needs its own entry or UIKit falls back to the normal colour.
        button->setTitleColor(UIColor_Util::colorWithHexString("fd8c00"), UIControlStateSelected | UIControlStateHighlighted);
        // Zero means no limit on the number of lines.
        button->titleLabel()->setNumberOfLines(0);
        button->titleLabel()->textAlignment = NSTextAlignmentCenter;
        button->titleLabel()->setFont(UIFont::systemFontOfSize(13));
        button->addTarget(me, &CustomSegmentControl::btnPressed, UIControlEventTouchUpInside, "btnPressed:");
        addSubview(button);
        btnItems.push_back(button);
        if (i + 1 < itemArray.size()) {
            // Each divider stands on the boundary to the next segment, inset 10 points at top and
            // bottom; the last segment gets none.
            auto divider = make<UIView>(CGRect{w * static_cast<CGFloat>(i + 1), 10, 0.5, height - 20});
            divider->setBackgroundColor(UIColor_Util::colorWithHexString("e5e5e5"));
            addSubview(divider);
        }
    }
}

void CustomSegmentControl::setCurrentSelectIndex(long index) {
    // The index is stored unchecked; one that matches no button, such as -1, deselects them all.
    currentSelectIndex_ = index;
    for (size_t i = 0; i < btnItems.size(); ++i) btnItems[i]->setSelected(static_cast<long>(i) == index);
}

void CustomSegmentControl::setAttributedTitle(const Ref<NSAttributedString>& title, long index, UIControlState state) {
    if (index < 0 || index >= static_cast<long>(btnItems.size())) return;
    btnItems[static_cast<size_t>(index)]->setAttributedTitle(title, state);
}

void CustomSegmentControl::setCountedTitle(const std::string& title, long count, long index) {
    struct Colours {
        UIControlState state;
        const char *word, *count;
    };
    static const Colours kColours[] = {
        {UIControlStateNormal, "#9C9C9C", "#437CBE"},
        {UIControlStateSelected, "#FD8C00", "#437CBE"},
        {UIControlStateSelected | UIControlStateHighlighted, "#FD8C00", "#437CBE"},
    };
    if (index < 0 || index >= static_cast<long>(btnItems.size())) return;
    const Ref<UIButton>& button = btnItems[static_cast<size_t>(index)];
    button->titleLabel()->setNumberOfLines(0);
    button->titleLabel()->textAlignment = NSTextAlignmentCenter;
    const std::string text = title + "\n(" + std::to_string(count) + ")";
    // Ranges in attributed strings count UTF-16 units, so the byte size of the string would be
    // wrong for Chinese titles.
    const unsigned long titleLength = NSString_length(title), total = NSString_length(text);
    for (const auto& colours : kColours) {
        // Each state gets a string of its own, because the colours are part of the string.
        auto attributed = make<NSMutableAttributedString>(text);
        TextAttributes word, number;
        word.foregroundColor = UIColor_Util::colorWithHexString(colours.word);
        number.foregroundColor = UIColor_Util::colorWithHexString(colours.count);
        attributed->addAttributes(word, NSMakeRange(0, titleLength));
        // For "Fans" and 12 the text is 9 units long: the word covers 0 to 3, and the count range
        // starts at 4 with length 5, taking in the line break and the brackets.
        attributed->addAttributes(number, NSMakeRange(titleLength, total - titleLength));
        setAttributedTitle(attributed, index, colours.state);
    }
}

void CustomSegmentControl::btnPressed(const Ref<UIButton>& sender) {
    auto it = std::find(btnItems.begin(), btnItems.end(), sender);
    if (it == btnItems.end()) return;
    long index = it - btnItems.begin();
    // Selecting before the call lets the closure read the new index from the control.
    setCurrentSelectIndex(index);
    if (selBlock) selBlock(index);
}
