#include "forum/thread/details/BBSPraiseAnimation.h"

#include "forum/ui/UIColor+BBS.h"
#include "platform/uikit/text/UIFont.h"

void BBSPraiseAnimation::play(Ref<UILabel>& label, const Ref<UIView>& host, const Ref<UIView>& anchor, bool praised,
                              double rise) {
    if (!host || !anchor) return;
    if (!label) {
        label = make<UILabel>(CGRectZero);
        label->textColor = UIColor_VXCommon::bbs_orange();
        label->setFont(UIFont::systemFontOfSize(16));
        label->textAlignment = NSTextAlignmentCenter;
        label->setBackgroundColor(UIColor::clearColor());
        label->setAlpha(0);
        host->addSubview(label);
    }
    label->setText(praised ? "+1" : "-1");
    const CGPoint c = anchor->center();
    label->setFrame({c.x - 15, c.y - 8.5, 30, 17});
    label->setAlpha(1);
    Weak<UILabel> weak = label;
    UIView::animateWithDuration(
        0.4,
        [weak, c, rise] {
            if (auto l = weak.lock()) l->setFrame({c.x - 15, c.y - rise - 8.5, 30, 17});
        },
        [weak](bool) {
            if (auto l = weak.lock()) l->setAlpha(0);
        });
}
