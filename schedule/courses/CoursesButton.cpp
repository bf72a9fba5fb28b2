/*
 * Turns a button model into a styled button in two steps: the numeric type, and for type 1 also
 * the entry flag, picks a look, and the look sets title colour, background images and whether taps
 * are accepted. The model stays on the button, so whoever handles the tap can read it back.
 */
#include "schedule/courses/CoursesButton.h"

#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;

namespace {

// CoursesTableViewCell keeps its own copy of these numbers and sets the frame again, so change
// both together.
constexpr CGSize kCourseButton{64, 26};

// The 2-point caps leave the middle 4 × 4 of the 8 × 8 image to stretch, which keeps the corners
// in shape at the button's full size.
Ref<UIImage> framed(const Ref<UIColor>& fill, const Ref<UIColor>& border) {
    auto image = UIImage_utils::roundedRectangleImage({8, 8}, fill, border, 1, 2);
    return image ? image->resizableImageWithCapInsets({2, 2, 2, 2}) : nullptr;
}

}  // namespace

CoursesButton::Look CoursesButton::lookFor(const ButtonModel& b) {
    switch (b.type) {
        case 1:
            // Grey only when the server says "not yet"; absent means the classroom may be entered.
            if (b.entry_class && (*b.entry_class == "0" || *b.entry_class == "false")) return Look::grey;
            return Look::orange;
        case 2:
        case 4:
        case 5:
        case 6: return Look::orange;
        case 3: return Look::blue;
        case 7: return Look::greyText;
        case 8: return Look::blueFrame;
        case 99: return Look::grey;
        default: return Look::plain;
    }
}

Ref<CoursesButton> CoursesButton::buttonWithData(const Ref<ButtonModel>& data) {
    auto button = make<CoursesButton>();
    button->setFrame(CGRectMake(0, 0, kCourseButton.width, kCourseButton.height));
    button->data = data;
    button->loadStyle(data);
    return button;
}

// Expects a fresh button: nothing set by an earlier look is undone, such as disabled taps or a
// background image.
void CoursesButton::loadStyle(const Ref<ButtonModel>& b) {
    if (!b) return;
    setTitle(b->text, UIControlStateNormal);
    titleLabel()->setFont(UIFont::systemFontOfSize(12));
    const Look look = lookFor(*b);
    if (look != Look::greyText && look != Look::plain) {
        layer()->cornerRadius = 2;
        setClipsToBounds(true);
    }
    auto white = UIColor::whiteColor();
    switch (look) {
        case Look::orange:
            setTitleColor(vx_orange(), UIControlStateNormal);
            setBackgroundImage(framed(white, vx_orange()), UIControlStateNormal);
            setBackgroundImage(framed(vx_orange_50(), vx_orange()), UIControlStateHighlighted);
            break;
        case Look::blue:
            setTitleColor(vx_blue(), UIControlStateNormal);
            setBackgroundImage(framed(white, vx_blue()), UIControlStateNormal);
            setBackgroundImage(framed(vx_blue_50(), vx_blue()), UIControlStateHighlighted);
            break;
        // Same image in both states, so unlike blue the background does not change on a press.
        case Look::blueFrame:
            setTitleColor(vx_blue(), UIControlStateNormal);
            setBackgroundImage(framed(white, vx_blue()), UIControlStateNormal);
            setBackgroundImage(framed(white, vx_blue()), UIControlStateHighlighted);
            break;
        case Look::grey:
            setTitleColor(vx_grey_400(), UIControlStateNormal);
            setBackgroundImage(framed(white, vx_grey_300()), UIControlStateNormal);
            setBackgroundImage(framed(white, vx_grey_300()), UIControlStateHighlighted);
            // Type 1 shares this look but must stay tappable, because the tap is what brings up
            // the "not yet" alert in CoursesViewController.
            if (b->type == 99) userInteractionEnabled = false;
            break;
        case Look::greyText:
            setTitleColor(vx_grey_400(), UIControlStateNormal);
            userInteractionEnabled = false;
            break;
        case Look::plain: break;
    }
}
