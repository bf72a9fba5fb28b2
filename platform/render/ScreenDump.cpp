/*
 * Turns views into text, and answers the questions about a view's text, image, state and
 * visibility that the text is built from. A dump walks the tree depth first and appends one line
 * per shown view to a single string. The screen dump takes the windows in level order and brings
 * each one's content and layout up to date first; dumping a single view does not, so its frames
 * are those it has at that moment.
 */
#include "platform/render/ScreenDump.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/render/ViewContent.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/editing/UITextField.h"
#include "platform/uikit/editing/UITextView.h"
#include "platform/webkit/UIWebView.h"
#include "platform/uikit/UIWindow.h"

namespace ViewInfo {

std::string text(const UIView& view) {
    if (auto* field = dynamic_cast<const UITextField*>(&view)) {
        // The stored text decides whether the placeholder applies, but the displayed form is
        // returned.
        if (!field->text().empty()) return field->displayedText();
        return field->placeholder.value_or("");
    }
    if (auto* textView = dynamic_cast<const UITextView*>(&view)) return textView->text();
    return view.inspectableText();
}

std::string imageName(const UIView& view) {
    if (auto* imageView = dynamic_cast<const UIImageView*>(&view)) {
        if (auto image = imageView->displayedImage()) return image->name();
    }
    if (auto* button = dynamic_cast<const UIButton*>(&view)) {
        // The image view inside shows the image; the background image is the button's own.
        if (auto background = button->currentBackgroundImage()) return background->name();
    }
    return {};
}

std::string state(const UIView& view) {
    auto* control = dynamic_cast<const UIControl*>(&view);
    if (!control) return {};
    std::string out;
    // The separator goes in front of every word but the first, as in "selected|disabled".
    auto add = [&out](const char* s) { out += (out.empty() ? "" : "|") + std::string(s); };
    if (control->isHighlighted()) add("highlighted");
    if (control->isSelected()) add("selected");
    if (!control->isEnabled()) add("disabled");
    return out;
}

bool isVisible(const UIView& view) {
    for (const UIView* v = &view; v; v = v->superview().get()) {
        // Each alpha is tested alone, not multiplied down the chain: a view at 0.05 inside another
        // at 0.05 counts as visible.
        if (v->isHidden() || v->alpha() < 0.01) return false;
    }
    return true;
}

std::vector<Ref<UIWindow>> windowsByLevel() {
    std::vector<Ref<UIWindow>> windows;
    for (auto& w : UIApplication::sharedApplication()->windows()) {
        if (w && !w->isHidden()) windows.push_back(w);
    }
    // The sort has to be stable to keep windows of equal level in order; the screen renderer
    // paints in this order, so later ones cover earlier ones.
    std::stable_sort(windows.begin(), windows.end(),
                     [](const Ref<UIWindow>& a, const Ref<UIWindow>& b) { return a->windowLevel < b->windowLevel; });
    return windows;
}

}  // namespace ViewInfo

namespace ScreenDump {
namespace {

std::string number(CGFloat v) {
    double r = std::round(v * 10) / 10;
    if (r == 0) r = 0;  // no "-0"
    char buf[32];
    // %g drops trailing zeros: 12.34 gives "12.3" and 44.0 gives "44".
    std::snprintf(buf, sizeof buf, "%g", r);
    return buf;
}

// Escaping line breaks keeps each view on one line of the dump.
std::string quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '"' || c == '\\') out += std::string("\\") + c;
        else out += c;
    }
    return out + "\"";
}

void dump(const UIView& view, int depth, std::string& out) {
    // Returning here drops the whole subtree, so descendants need no check of their ancestors.
    if (view.isHidden() || view.alpha() < 0.01) return;
    CGRect f = view.frame();
    out += std::string(static_cast<size_t>(depth) * 2, ' ') + view.className() + " (" + number(f.origin.x) + ", " +
           number(f.origin.y) + ", " + number(f.size.width) + ", " + number(f.size.height) + ")";
    if (auto t = ViewInfo::text(view); !t.empty()) out += " text=" + quote(t);
    if (auto i = ViewInfo::imageName(view); !i.empty()) out += " image=" + quote(i);
    if (!view.accessibilityIdentifier.empty()) out += " id=" + quote(view.accessibilityIdentifier);
    if (auto s = ViewInfo::state(view); !s.empty()) out += " state=" + s;
    if (auto* web = dynamic_cast<const UIWebView*>(&view))
        out += " url=" + quote(web->pageURL()) + " title=" + quote(web->pageTitle());
    out += '\n';
    for (auto& sub : view.subviews()) dump(*sub, depth + 1, out);
}

}  // namespace

std::string dumpView(const Ref<UIView>& view) {
    std::string out;
    if (view) dump(*view, 0, out);
    return out;
}

std::string dumpScreen() {
    std::string out;
    for (auto& w : ViewInfo::windowsByLevel()) {
        // Must come before the dump, as layout can change the frames it prints.
        ViewContent::prepare(*w);
        dump(*w, 0, out);
    }
    return out;
}

}  // namespace ScreenDump
