/*
 * Builds the caption bar in two steps: didInit makes the label from the picture's caption, and
 * sizeThatFits later measures that label's text and font, so didInit has to run first. The caption
 * is read once, so a later change to the picture does not reach the label.
 */
#include "media/PictureBrowser/VXCaptionView.h"

#include <cmath>

#include "media/PictureBrowser/VXPicture.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"

VXCaptionView::VXCaptionView(const Ref<VXPicture>& photo) : UIToolbar(CGRect{{0, 0}, {320, 44}}), photo(photo) {}

void VXCaptionView::didInit() {
    UIToolbar::didInit();
    // Touches pass through the bar to the view beneath it.
    userInteractionEnabled = false;
    barStyle = UIBarStyleBlack;
    translucent = true;
    autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleLeftMargin |
                       UIViewAutoresizingFlexibleRightMargin | UIViewAutoresizingFlexibleTopMargin;
    CGRect b = bounds();
    label = make<UILabel>(CGRectIntegral({{10, 0}, {b.size.width - 20, b.size.height}}));
    label->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    label->opaque = false;
    label->setBackgroundColor(UIColor::clearColor());
    label->textAlignment = NSTextAlignmentCenter;
    label->lineBreakMode = NSLineBreakByWordWrapping;
    label->setNumberOfLines(0);
    label->textColor = UIColor::whiteColor();
    label->setFont(UIFont::systemFontOfSize(17));
    std::optional<std::string> caption = photo ? photo->caption : std::nullopt;
    label->setText(caption ? *caption : " ");
    addSubview(label);
}

CGSize VXCaptionView::sizeThatFits(CGSize size) {
    auto font = label->font();
    // didInit sets zero lines, meaning no limit, so 9999 stands for unbounded height.
    CGFloat maxHeight = label->numberOfLines() > 0 ? font->leading() * CGFloat(label->numberOfLines()) : 9999;
    TextAttributes attributes;
    attributes.font = font;
    CGRect r = NSString_Drawing::boundingRectWithSize(label->text(), {size.width - 20, maxHeight},
                                                      NSStringDrawingUsesLineFragmentOrigin, attributes);
    // A text height of 20.3 at width 320 gives 320 by 41: 21 after rounding up, plus 20.
    return {size.width, std::ceil(r.size.height) + 20};
}
