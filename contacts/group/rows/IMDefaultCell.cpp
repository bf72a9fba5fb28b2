/*
 * Draws the settings-style row and keeps it in step with its row object. A bind walks from left to
 * right through picture, title and value, passing along the next free x and the width left, and
 * then sets the arrow and the separator. Subviews other than the separator are created on first
 * need, so an absent part is hidden only if it already exists. Between binds a page can change the
 * value or the arrow through the row object, which stores it and forwards it to the cell if there
 * is one.
 */
#include "contacts/group/rows/IMDefaultCell.h"

#include <algorithm>

#include "contacts/group/GroupPageLook.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"

using GroupPageLook::hex;
using GroupPageLook::screenWidth;

Ref<BaseModeCell> IMDefaultCellMode::createModeCell() {
    return make<IMDefaultCell>(UITableViewCellStyleDefault, getCellIdentifier());
}

// The row's own copy is set first: with no cell at hand the text is simply picked up at the next
// bind, and a rebind does not bring back the old one.
void IMDefaultCellMode::setDefaultValue(const std::string& text) {
    value = text;
    if (auto cell = std::dynamic_pointer_cast<IMDefaultCell>(modeCell())) cell->setCellValue(text);
}

void IMDefaultCellMode::setDefaultArrowType(long type) {
    arrowType = type;
    if (auto cell = std::dynamic_pointer_cast<IMDefaultCell>(modeCell())) cell->setCellArrowType(type);
}

void IMDefaultCell::didInit() {
    BaseModeCell::didInit();
    selectionStyle = UITableViewCellSelectionStyleNone;
    contentView()->setBackgroundColor(UIColor::whiteColor());
    lineView = make<UIView>(CGRect{15, 44, screenWidth() - 15, 0.5});
    lineView->setBackgroundColor(hex("#dcddde"));
    contentView()->addSubview(lineView);
}

// Creates the view on first call. Code that only wants to hide it tests flagImageView_ instead, as
// calling this getter would add a view just to hide it; the three getters below work the same way.
Ref<UIImageView> IMDefaultCell::flagImageView() {
    if (!flagImageView_) {
        flagImageView_ = make<UIImageView>();
        flagImageView_->setClipsToBounds(true);
        contentView()->addSubview(flagImageView_);
    }
    return flagImageView_;
}
Ref<UILabel> IMDefaultCell::titleLable() {
    if (!titleLable_) {
        titleLable_ = make<UILabel>();
        titleLable_->setFont(UIFont::systemFontOfSize(15));
        titleLable_->textColor = UIColor::blackColor();
        contentView()->addSubview(titleLable_);
    }
    return titleLable_;
}
Ref<UILabel> IMDefaultCell::valueLable() {
    if (!valueLable_) {
        valueLable_ = make<UILabel>();
        valueLable_->setFont(UIFont::systemFontOfSize(14));
        valueLable_->textColor = UIColor::grayColor();
        valueLable_->textAlignment = NSTextAlignmentRight;
        contentView()->addSubview(valueLable_);
    }
    return valueLable_;
}
Ref<UIImageView> IMDefaultCell::arrowImageView() {
    if (!arrowImageView_) {
        arrowImageView_ = make<UIImageView>();
        contentView()->addSubview(arrowImageView_);
    }
    return arrowImageView_;
}

void IMDefaultCell::setMyCellMode(const Ref<BaseCellMode>& m) {
    BaseModeCell::setMyCellMode(m);
    auto mode = std::dynamic_pointer_cast<IMDefaultCellMode>(m);
    if (!mode) return;
    const double W = screenWidth();
    // x + budget stays at W − 45 through the picture and title steps, which keeps text clear of
    // the arrow. At 320 points it is 15 + 260 without a picture, 65 + 210 with an image and 61 +
    // 214 with a URL, each time 275.
    double budget = W - 60, x = 15;
    // A ready image wins over imageUrl, which is loaded only when flagImage is null.
    if (mode->flagImage) {
        flagImageView()->setFrame({15, 4, 36, 36});
        flagImageView()->setImage(mode->flagImage);
        flagImageView()->setHidden(false);
        budget -= 50;
        x = 65;
    } else if (!mode->imageUrl.empty()) {
        flagImageView()->setFrame({15, 4, 36, 36});
        flagImageView()->setHidden(false);
        GroupPageLook::loadAvatar(flagImageView(), mode->imageUrl);
        budget -= 46;
        x = 61;
    } else if (flagImageView_) {
        flagImageView_->setHidden(true);
    }
    if (!mode->title.empty()) {
        // Measured in 16 points although drawn in 15: the row leaves that much room.
        const double t = std::min(budget, NSString_Drawing::sizeWithFont(mode->title, UIFont::systemFontOfSize(16)).width);
        titleLable()->setFrame({x, 12, t, 20});
        titleLable()->setText(mode->title);
        titleLable()->setHidden(false);
        x += t + 10;
        // A title that uses the whole budget leaves −10 here, so the value is hidden and not given
        // a negative width.
        budget -= t + 10;
    } else if (titleLable_) {
        titleLable_->setHidden(true);
    }
    if (budget > 0 && !mode->value.empty()) {
        valueLable()->setFrame({x, 12, budget, 20});
        valueLable()->setText(mode->value);
        valueLable()->setHidden(false);
    } else if (valueLable_) {
        valueLable_->setHidden(true);
    }
    setCellArrowType(mode->arrowType);
    lineView->setHidden(!mode->ifShowLine);
}

// Empty text hides the label, as a bind does, and creates nothing.
void IMDefaultCell::setCellValue(const std::string& text) {
    if (text.empty()) {
        if (valueLable_) valueLable_->setHidden(true);
        return;
    }
    valueLable()->setText(text);
    valueLable()->setHidden(false);
}

namespace {
// The arrows by type; x is from the right edge (W − x).
struct ArrowLook {
    long type;
    const char* image;
    // Distance of the arrow's left edge from the screen's right edge. Less the width it gives the
    // margin: 25 − 10 and 35 − 20 are both 15.
    double fromRight, y, width, height;
};
// Each arrow is centred at y 22, the middle of the 44-point row: 12 + 20 / 2 and 17 + 10 / 2.
// IMArrowTypeNone has no entry, and a type without one hides the arrow.
constexpr ArrowLook kArrows[] = {
    {IMArrowTypeRight, "im_weakblack_rightarrow", 25, 12, 10, 20},
    {IMArrowTypeUp, "im_black_uparrow", 35, 17, 20, 10},
    {IMArrowTypeDown, "im_black_bottomarrow", 35, 17, 20, 10},
};
}  // namespace

void IMDefaultCell::setCellArrowType(long type) {
    for (const auto& look : kArrows)
        if (look.type == type) {
            arrowImageView()->setFrame({screenWidth() - look.fromRight, look.y, look.width, look.height});
            arrowImageView()->setImage(UIImage::imageNamed(look.image));
            arrowImageView()->setHidden(false);
            return;
        }
    if (arrowImageView_) arrowImageView_->setHidden(true);
}
