/*
 * A table row with an icon, a title, an optional subtitle, right-hand text, an arrow and two small
 * dots. setUpView creates the views without places; setData only stores the entry and asks for
 * layout. layoutSubviews then does the real work, filling texts, fonts, colours and frames from
 * the stored entry and the flags. Since cells are reused, it has to set again what an earlier
 * entry may have changed.
 */
#include "me/tab/NewMyprofileTableViewCell.h"

#include <algorithm>

#include "app/Base/UserDefaultTool.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UILabel+utils.h"

using namespace UIColor_VXCommon;
using namespace UILabel_utils;

namespace {
constexpr CGFloat kProfileDotSide = 7;

// Half the side as corner radius makes the square a circle. The origin stays at 0 until
// layoutSubviews moves the dot.
Ref<UIView> profileDot(bool hidden) {
    auto dot = make<UIView>(CGRect{0, 0, kProfileDotSide, kProfileDotSide});
    dot->setBackgroundColor(vx_orange());
    dot->layer()->cornerRadius = kProfileDotSide / 2;
    dot->setHidden(hidden);
    return dot;
}

Ref<UILabel> profileLabel(const Ref<UIColor>& color, CGFloat size) {
    auto label = make<UILabel>();
    label->setBackgroundColor(UIColor::clearColor());
    // A null colour keeps the label's default; the subtitle is made this way and gets its colour
    // during layout.
    if (color) label->textColor = color;
    label->setFont(UIFont::systemFontOfSize(size));
    return label;
}
}  // namespace

void NewMyprofileTableViewCell::setUpView() {
    backView = make<UIView>();
    backView->setBackgroundColor(UIColor::whiteColor());
    addSubview(backView);
    iconView = make<UIImageView>();
    iconView->setBackgroundColor(UIColor::clearColor());
    backView->addSubview(iconView);
    titleLabel = profileLabel(vx_grey_600(), 15);
    backView->addSubview(titleLabel);
    infoLabel = profileLabel(vx_grey_400(), 12);
    infoLabel->textAlignment = NSTextAlignmentRight;
    backView->addSubview(infoLabel);
    turnView = make<UIImageView>();
    turnView->setBackgroundColor(UIColor::clearColor());
    backView->addSubview(turnView);
    lineLabel = make<UILabel>();
    lineLabel->setBackgroundColor(vx_grey_200());
    backView->addSubview(lineLabel);
    subTitleLable = profileLabel(nullptr, 12);
    backView->addSubview(subTitleLable);
    pointView = profileDot(false);
    backView->addSubview(pointView);
    myClassPointView = profileDot(true);
    backView->addSubview(myClassPointView);
}

void NewMyprofileTableViewCell::setData(const Json& entry) {
    // Anything that is not an object becomes an empty one, so layoutSubviews can look up keys
    // without checking the type, and the old entry's texts do not linger.
    data_ = entry.is_object() ? entry : Json::object();
    setNeedsLayout();
}

// The flag is kept as well as applied, because layoutSubviews sets the dot from it again; changing
// only the view would be undone at the next layout.
void NewMyprofileTableViewCell::setIsNeedPadge(bool need) {
    isNeedPadge_ = need;
    if (pointView) pointView->setHidden(!need);
}

void NewMyprofileTableViewCell::setHighlighted(bool highlighted, bool animated) {
    BaseTableViewCell::setHighlighted(highlighted, animated);
    // backView covers the whole cell, so the highlight has to be painted on it to be seen.
    if (backView) backView->setBackgroundColor(highlighted ? vx_grey_300() : UIColor::whiteColor());
}

void NewMyprofileTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGFloat w = bounds().size.width, h = bounds().size.height;
    bringSubviewToFront(backView);
    backView->setFrame({0, 0, w, h});
    iconView->setFrame({15, 11, 22, 22});
    const std::string icon = jsonText(data_, "icon");
    iconView->setImage(UIImage::imageNamed(icon));
    const std::string title = jsonText(data_, "name");
    titleLabel->setText(title);
    const CGFloat titleLeft = CGRectGetMaxX(iconView->frame()) + 15;
    // For a width of 320 the title starts at 52 and has at most 320 - 22 - 50 = 248, ending at
    // 300. This full-width frame is provisional: the subtitle takes its y from it, and the width
    // is cut to the text further down.
    const CGFloat titleRoom = w - iconView->frame().size.width - 50;
    titleLabel->setFrame({titleLeft, 13, titleRoom, 16});

    turnView->setFrame({w - 15 - 8, h * 0.5 - 6, 8, 13});
    turnView->setImage(UIImage::imageNamed("ic_arrow_next_gray_n"));
    // The right side is placed backwards from the arrow. At a width of 320 the arrow starts at
    // 297, the dot covers 287 to 294, and the info text ends at 282, clear of the dot even when
    // that is hidden.
    const CGFloat arrowLeft = turnView->frame().origin.x;
    myClassPointView->setFrame({arrowLeft - 10, h * 0.5 - 3.5, kProfileDotSide, kProfileDotSide});

    const std::string info = jsonText(data_, "subText");
    infoLabel->setText(info);
    // Measured with the same size 12 that setUpView gave the label; if the two differed, the text
    // would be cut off or leave a gap.
    const CGFloat infoWidth = labelLength(infoLabel, info, UIFont::systemFontOfSize(12));
    infoLabel->setFrame({arrowLeft - 15 - infoWidth, h * 0.5 - 7, infoWidth, 14});

    lineLabel->setFrame({titleLeft, h - 0.5, w - titleLeft, 0.5});
    lineLabel->setBackgroundColor(isNeedLine ? vx_grey_200() : UIColor::clearColor());

    subTitleLable->setText(jsonText(data_, "subtitle"));
    // The mere presence of the key selects the smaller two-line form, with the subtitle at 13 + 20
    // = 33. Its value only picks the colour: orange for 1, grey for the rest.
    if (data_.contains("isClass")) {
        titleLabel->setFont(UIFont::systemFontOfSize(13));
        subTitleLable->setFont(UIFont::systemFontOfSize(13));
        subTitleLable->setFrame({titleLeft, titleLabel->frame().origin.y + 20, titleRoom, 16});
        subTitleLable->textColor = jsonLong(data_, "isClass") == 1 ? vx_orange_600() : vx_grey_400();
    } else {
        // Restores the size for a reused cell that showed the two-line form before.
        titleLabel->setFont(UIFont::systemFontOfSize(15));
    }
    // Has to follow the font choice above, since the width depends on it. The dot then sits right
    // behind the text: a title 60 wide ends at 112 and the dot starts at 118. A long title is held
    // to titleRoom.
    const CGFloat titleWidth = std::min<CGFloat>(titleRoom, labelLength(titleLabel, title, titleLabel->font()));
    titleLabel->setFrame({titleLeft, 13, titleWidth, 16});

    pointView->setHidden(!isNeedPadge_);
    pointView->setFrame({CGRectGetMaxX(titleLabel->frame()) + 6, h * 0.5 - 3.5, kProfileDotSide, kProfileDotSide});

    if (UserDefaultTool::shareInstance()->isAnonymous()) {
        myClassPointView->setHidden(true);
        infoLabel->setHidden(true);
    } else {
        // Shown again explicitly, because an earlier pass for an anonymous account may have hidden
        // it.
        infoLabel->setHidden(false);
        myClassPointView->setHidden(!isNeedPadgeMyClass);
        infoLabel->textColor = isVideoClass ? vx_red() : vx_grey_400();
    }
}
