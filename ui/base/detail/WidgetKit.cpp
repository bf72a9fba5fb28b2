#include "ui/base/detail/WidgetKit.h"

#include <cfloat>
#include <cmath>

#include "platform/uikit/NSString+Drawing.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIBezierPath.h"
#include "platform/uikit/UIGraphics.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIWindow.h"

namespace WidgetKit {

double widthFactor() {
    auto screen = UIScreen::mainScreen();
    CGSize size = screen->bounds().size;
    CGFloat scale = screen->scale();
    bool wide = std::fabs(scale - 3) < DBL_EPSILON || (std::fabs(scale - 2) < DBL_EPSILON && std::fabs(size.height - 667) < DBL_EPSILON);
    return wide ? size.width / 320.0 : 1.0;
}

CGSize stringSize(const std::string& text, const Ref<UIFont>& font, CGSize constraint) {
    TextAttributes attributes;
    attributes.font = font;
    CGRect r = NSString_Drawing::boundingRectWithSize(
        text, constraint,
        NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingUsesFontLeading | NSStringDrawingTruncatesLastVisibleLine,
        attributes);
    return r.size;
}

Ref<UIImage> arrowPopBgImage(CGSize size, const Ref<UIColor>& color, CGFloat cornerRadius, CGSize arrowSize, unsigned long edge,
                             CGFloat offset) {
    UIGraphicsBeginImageContextWithOptions(size, false, UIScreen::mainScreen()->scale());
    CGFloat w = size.width, h = size.height, aw = arrowSize.width, ah = arrowSize.height;
    CGRect box{{0, 0}, size};
    auto arrow = UIBezierPath::bezierPath();
    switch (edge) {
    case 1:
        box = {{0, ah}, {w, h - ah}};
        arrow->moveToPoint({w / 2 + offset - aw / 2, ah});
        arrow->addLineToPoint({w / 2 + offset, 0});
        arrow->addLineToPoint({w / 2 + offset + aw / 2, ah});
        break;
    case 2:
        box = {{ah, 0}, {w - ah, h}};
        arrow->moveToPoint({ah, h / 2 + offset - aw / 2});
        arrow->addLineToPoint({0, h / 2 + offset});
        arrow->addLineToPoint({ah, h / 2 + offset + aw / 2});
        break;
    case 4:
        box = {{0, 0}, {w, h - ah}};
        arrow->moveToPoint({w / 2 + offset - aw / 2, h - ah});
        arrow->addLineToPoint({w / 2 + offset, h});
        arrow->addLineToPoint({w / 2 + offset + aw / 2, h - ah});
        break;
    case 8:
        box = {{0, 0}, {w - ah, h}};
        arrow->moveToPoint({w - ah, h / 2 + offset - aw / 2});
        arrow->addLineToPoint({w, h / 2 + offset});
        arrow->addLineToPoint({w - ah, h / 2 + offset + aw / 2});
        break;
    default:
        arrow = nullptr;
        break;
    }
    if (arrow) {
        arrow->closePath();
        UIGraphicsSetFillColor(color);
        UIGraphicsFillPath(UIBezierPath::bezierPathWithRoundedRect(box, cornerRadius));
        UIGraphicsFillPath(arrow);
    }
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return image;
}

Ref<UIWindow> keyWindow() { return UIApplication::sharedApplication()->keyWindow(); }

Ref<UIWindow> applicationWindow() {
    if (auto delegate = UIApplication::sharedApplication()->currentDelegate())
        if (auto window = delegate->window()) return window;
    return keyWindow();
}
}  // namespace WidgetKit
