/*
 * Builds a form row from its reuse identifier and lays it out by the same string, kept in kind_.
 * Each kind creates only the controls it needs, so the fields of the others are null in a new cell
 * and callers must know the kind before touching them. Nothing is cleared on reuse here, so texts,
 * selected buttons and the check image have to be set again for each row.
 */
#include "forum/groups/cells/BBSGroupsReasonCell.h"

#include "forum/ui/UIColor+BBS.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"

namespace {
Ref<UILabel> reasonLabel(const Ref<UIColor>& color) {
    auto label = make<UILabel>(CGRectZero);
    label->setFont(UIFont::systemFontOfSize(14));
    label->textColor = color;
    return label;
}
}  // namespace

void BBSGroupsReasonCell::didInit() {
    UITableViewCell::didInit();
    // A cell without an identifier passes an empty string, matches no kind and gets just the item
    // label, which layoutSubviews then leaves without a frame.
    addContentViewWithIdentifier(reuseIdentifier().value_or(""));
}

void BBSGroupsReasonCell::addContentViewWithIdentifier(const std::string& identifier) {
    for (const auto& view : std::vector<Ref<UIView>>(contentView()->subviews())) view->removeFromSuperview();
    contentView()->userInteractionEnabled = true;
    // Must match the controls built below, since layoutSubviews dereferences them by this value
    // alone.
    kind_ = identifier;
    itemNameLabel = reasonLabel(UIColor_VXCommon::bbs_grey_400());
    contentView()->addSubview(itemNameLabel);
    if (identifier == kReasonUserName) {
        nameLabel = reasonLabel(UIColor_VXCommon::bbs_grey_600());
        contentView()->addSubview(nameLabel);
    } else if (identifier == kReasonTime) {
        // Creates a button, adds it to the row and returns it for its field. Choosing a duration
        // shows only through the selected state's orange title; keeping a single one selected is
        // up to the form.
        auto button = [this](const char* title) {
            auto b = UIButton::buttonWithType(UIButtonTypeCustom);
            b->setTitle(title, UIControlStateNormal);
            b->titleLabel()->setFont(UIFont::systemFontOfSize(14));
            b->setTitleColor(UIColor::blackColor(), UIControlStateNormal);
            b->setTitleColor(UIColor::orangeColor(), UIControlStateSelected);
            b->layer()->borderWidth = 1;
            b->layer()->borderColor = UIColor::lightGrayColor();
            b->layer()->cornerRadius = 3;
            contentView()->addSubview(b);
            return b;
        };
        bbsTimeOneButton = button("1天");
        bbsTimeTwoButton = button("3天");
        bbsTimeThreeButton = button("10天");
    } else if (identifier == kReasonContentLabel || identifier == kReasonItemAndContent) {
        bbsContentLabel = reasonLabel(UIColor_VXCommon::bbs_grey_600());
        bbsContentLabel->setNumberOfLines(0);
        bbsSelectImageview = make<UIImageView>(UIImage::imageNamed(kCheckOff));
        contentView()->addSubview(bbsSelectImageview);
        contentView()->addSubview(bbsContentLabel);
    }
}

void BBSGroupsReasonCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGSize size = contentView()->bounds().size;
    if (kind_ == kReasonUserName || kind_ == kReasonTime) itemNameLabel->setFrame({15, 0, 80, size.height});
    if (kind_ == kReasonUserName) {
        const double x = 15 + 80 + 15;
        nameLabel->setFrame({x, 0, std::max(0.0, size.width - 15 - x), size.height});
    } else if (kind_ == kReasonTime) {
        // The buttons start at 110, 181 and 252, and the last ends at 308.
        double x = 15 + 80 + 15;
        for (const auto& b : {bbsTimeOneButton, bbsTimeTwoButton, bbsTimeThreeButton}) {
            b->setFrame({x, (size.height - 25) / 2, 56, 25});
            x += 56 + 15;
        }
    } else if (kind_ == kReasonContentLabel) {
        itemNameLabel->setFrame({15, 15, 80, 16});
        const double top = 15 + 16 + 15;
        bbsSelectImageview->setFrame({15, top, 20, 20});
        const double x = 15 + 20 + 15, w = std::max(0.0, size.width - 15 - x);
        const double h = bbsContentLabel->sizeThatFits({w, 1e6}).height;
        // Centres the text on the check image, whose middle is at 46 + 10 = 56: a 16-point line
        // starts at 48, a 34-point block at 39. The height is measured at the final width because
        // the label wraps freely.
        bbsContentLabel->setFrame({x, top + 10 - h / 2, w, h});
    } else if (kind_ == kReasonItemAndContent) {
        // The item label exists in this kind too but gets no frame, so only the check image and
        // the reason are placed.
        bbsSelectImageview->setFrame({15, (size.height - 20) / 2, 20, 20});
        const double x = 15 + 20 + 15;
        bbsContentLabel->setFrame({x, 0, std::max(0.0, size.width - 15 - x), size.height});
    }
}
