#pragma once
// One rounded tag of a tag list: a centred label and a plain button over the whole tag. As
// first responder it offers the edit menu's copy: (the text to the pasteboard) and delete:
// (asks its delegate to remove it). Its tag is its position in the list.
#include <string>
#include <variant>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"

class DWTagView;
class NSAttributedString;
class UIFont;

// A tag's text: plain or attributed.
using DWTagText = std::variant<std::string, Ref<NSAttributedString>>;
// The plain text of an entry (an attributed one's string; "" for none).
std::string DWTagPlainText(const DWTagText& text);
// The size of a tag's text within maxWidth: an attributed text with the font over its whole
// length, wrapped; a plain one on one line, cut at the tail. `shown` gets the attributed copy
// that is measured. No font measures in the 13-point system font.
CGSize DWTagTextSize(const DWTagText& text, const Ref<UIFont>& font, CGFloat maxWidth, Ref<NSAttributedString>* shown = nullptr);

class DWTagViewDelegate {
public:
    virtual ~DWTagViewDelegate() = default;
    virtual void tagViewWantsToBeDeleted(const Ref<DWTagView>& tagView) = 0;
};

class DWTagView : public UIView {
public:
    DWTagView();
    void didInit() override;

    Ref<UILabel> label;
    Ref<UIButton> button;
    Weak<DWTagViewDelegate> delegate;

    // Sizes the tag to the text within maxWidth plus the padding (width, height), the text
    // at least minimumWidth wide, and shows the text.
    void updateWithString(const DWTagText& text, const Ref<UIFont>& font, CGFloat maxWidth, CGSize padding, CGFloat minimumWidth);

    void setCornerRadius(CGFloat radius);
    void setBorderColor(const Ref<UIColor>& color);
    void setBorderWidth(CGFloat width);
    void setLabelText(const std::string& text);
    void setTextColor(const Ref<UIColor>& color);
    void setTextShadowColor(const Ref<UIColor>& color);
    void setTextShadowOffset(CGSize offset);

    // The edit menu: exactly copy: and delete:.
    bool canBecomeFirstResponder() const override { return true; }
    bool canPerformAction(const std::string& action, const Ref<NSObject>& sender) const override;
    void performEditAction(const std::string& action, const Ref<NSObject>& sender) override;
    void copy(const Ref<NSObject>& sender);
    // delete: (a keyword here).
    void delete_(const Ref<NSObject>& sender);
};
