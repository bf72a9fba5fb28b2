/*
 * Holds typed text to a length limit and measures text views. The limit functions return early on
 * a null control or an open composition, then pass to one shared template that either cuts the
 * text or reports the room left. The full forms judge the composition by the application's current
 * keyboard, the short form by the field's own.
 */
#include "ui/widgets/categories/UITextField+utils.h"

#include <cfloat>

#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/NSLayoutManager.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/editing/UIKeyboard.h"

namespace {

bool composingChinese(const UITextInput& input, const Ref<UITextInputMode>& mode) {
    // Both conditions count: with the Chinese keyboard up but no marked text, the limit applies as
    // usual.
    return mode && mode->primaryLanguage == "zh-Hans" && input.markedTextRange().has_value();
}

bool applicationComposing(const UITextInput& input) { return composingChinese(input, UITextInputMode::currentInputMode()); }

// The limit rule once the text is final; `setText` puts the cut text back.
template <class Control> void applyLimit(const Ref<Control>& control, long limit, const UITextField_utils::InputBlock& input,
                                         const UITextField_utils::WarnBlock& warn, bool closures) {
    const std::string text = control->text();
    const long length = static_cast<long>(NSString_length(text));
    if (length > limit) {
        // Clamping to 0 keeps a negative limit from becoming a huge unsigned index; such a limit
        // empties the text.
        control->setText(NSString_substringToIndex(text, static_cast<unsigned long>(std::max(0L, limit))));
        if (!closures) return;
        control->resignFirstResponder();
        if (warn) warn();
        return;
    }
    // With limit 10 and 7 units typed the closure gets 3; at exactly 10 it gets 0 and no warning
    // runs.
    if (closures && input) input(limit - length);
}

}  // namespace

namespace UITextField_utils {

void setTextFieldLimitNumber(const Ref<UITextField>& field, long limit, const InputBlock& input, const WarnBlock& warn) {
    if (!field || applicationComposing(*field)) return;
    applyLimit(field, limit, input, warn, true);
}

void setTextFieldLimitNumber(const Ref<UITextField>& field, long limit) {
    if (!field || composingChinese(*field, field->textInputMode())) return;
    applyLimit(field, limit, nullptr, nullptr, false);
}

bool isTextChanged(const Ref<UITextField>& field) { return !field || !applicationComposing(*field); }

}  // namespace UITextField_utils

namespace UITextView_utils {

void setTextViewLimitNumber(const Ref<UITextView>& view, long limit, const UITextField_utils::InputBlock& input,
                            const UITextField_utils::WarnBlock& warn) {
    if (!view || applicationComposing(*view)) return;
    applyLimit(view, limit, input, warn, true);
}

float textViewHeight(const Ref<UITextView>& view) {
    if (!view) return 0;
    // The practically unbounded height lets the width alone decide how the text wraps.
    return static_cast<float>(view->sizeThatFits({view->frame().size.width, FLT_MAX}).height);
}

double textViewContentHeight(const Ref<UITextView>& view) {
    if (!view || !view->layoutManager()) return 0;
    return view->layoutManager()->usedRect().size.height;
}

void resizeForIOS7(const Ref<UITextView>& view, double height) {
    if (!view || view->subviews().empty()) return;
    const std::string version = UIDevice::currentDevice()->systemVersion();
    // The search is pinned to position 0, so "7.1" passes and "17.2" does not.
    if (version.rfind("7.", 0) != 0 && version != "7") return;
    view->subviews().front()->setFrame({0, 0, view->frame().size.width, height});
}

}  // namespace UITextView_utils
