/*
 * Measures wrapped text and finds the window that messages go on. applicationWindow falls back on
 * keyWindow, so its result can be nil as well.
 */
#include "ui/base/detail/WidgetKit.h"

#include <cfloat>
#include <cmath>

#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIWindow.h"

namespace WidgetKit {

CGSize stringSize(const std::string& text, const Ref<UIFont>& font, CGSize constraint) {
    TextAttributes attributes;
    attributes.font = font;
    // The line-fragment option makes the measurement wrap at the constraint's width; without it
    // the text would be measured as a single line.
    CGRect r = NSString_Drawing::boundingRectWithSize(
        text, constraint,
        NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingUsesFontLeading | NSStringDrawingTruncatesLastVisibleLine,
        attributes);
    return r.size;
}

Ref<UIWindow> keyWindow() { return UIApplication::sharedApplication()->keyWindow(); }

Ref<UIWindow> applicationWindow() {
    // A delegate without a window falls through to the key window too.
    if (auto delegate = UIApplication::sharedApplication()->currentDelegate())
        if (auto window = delegate->window()) return window;
    return keyWindow();
}
}  // namespace WidgetKit
