/*
 * Holds a button's content in one map per kind, keyed by the whole state mask, and shows it
 * through two subviews made on demand. The current... getters combine the inherited state() with
 * those maps, so they follow highlighting, selection and enabling without being told. The virtual
 * rectangle methods form a chain used by layoutSubviews: bounds give the content rectangle, which
 * in turn gives the title and image rectangles.
 */
#pragma once
// A button: per-state title, attributed title, title colour, image and background image (a
// state with no value of its own uses the normal one), a title label and an image view laid
// out side by side inside the content edge insets, each shifted by its own insets.

#include <map>
#include <optional>
#include <string>

#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class NSAttributedString;

typedef enum {
    UIButtonTypeCustom = 0,
    UIButtonTypeSystem = 1,
    UIButtonTypeDetailDisclosure = 2,
    UIButtonTypeInfoLight = 3,
    UIButtonTypeInfoDark = 4,
    UIButtonTypeContactAdd = 5,
    // Shares its value with the system type, so the two cannot be told apart, nor both appear as
    // cases in one switch.
    UIButtonTypeRoundedRect = UIButtonTypeSystem,
} UIButtonType;

class UIButton : public UIControl {
public:
    UIButton();
    explicit UIButton(CGRect frame);
    static Ref<UIButton> buttonWithType(UIButtonType type);
    UIButtonType buttonType() const { return type_; }

    void setTitle(const std::optional<std::string>& title, UIControlState state);
    void setAttributedTitle(const Ref<NSAttributedString>& title, UIControlState state);
    void setTitleColor(const Ref<UIColor>& color, UIControlState state);
    void setTitleShadowColor(const Ref<UIColor>& color, UIControlState state);
    void setImage(const Ref<UIImage>& image, UIControlState state);
    void setBackgroundImage(const Ref<UIImage>& image, UIControlState state);

    std::optional<std::string> titleForState(UIControlState state) const;
    Ref<NSAttributedString> attributedTitleForState(UIControlState state) const;
    Ref<UIColor> titleColorForState(UIControlState state) const;
    Ref<UIImage> imageForState(UIControlState state) const;
    Ref<UIImage> backgroundImageForState(UIControlState state) const;

    std::string currentTitle() const { return titleForState(state()).value_or(""); }
    Ref<UIColor> currentTitleColor() const { return titleColorForState(state()); }
    Ref<UIImage> currentImage() const { return imageForState(state()); }
    Ref<UIImage> currentBackgroundImage() const { return backgroundImageForState(state()); }

    // These two create their view on first call and never return null, whereas the private members
    // stay null until then. Measuring and layout code tests the members so as not to create views
    // by accident.
    Ref<UILabel> titleLabel();
    Ref<UIImageView> imageView();

    UIEdgeInsets contentEdgeInsets;
    UIEdgeInsets titleEdgeInsets;
    UIEdgeInsets imageEdgeInsets;
    bool adjustsImageWhenHighlighted = true;
    bool adjustsImageWhenDisabled = true;
    bool showsTouchWhenHighlighted = false;
    bool reversesTitleShadowWhenHighlighted = false;

    // Subclasses can override these to place the parts themselves; layoutSubviews takes its frames
    // from them.
    virtual CGRect contentRectForBounds(CGRect bounds);
    virtual CGRect titleRectForContentRect(CGRect contentRect);
    virtual CGRect imageRectForContentRect(CGRect contentRect);
    CGSize sizeThatFits(CGSize size) override;
    CGSize intrinsicContentSize() override;
    void layoutSubviews() override;
    std::string inspectableText() const override { return currentTitle(); }

protected:
    void stateDidChange() override;

private:
    void refresh();
    CGSize titleSize();
    CGSize imageSize();
    // Matches the exact mask, not its single bits. A button both highlighted and selected has
    // state 1 | 4 = 5; with no entry for 5 it uses the normal value, even if there is one for
    // selected alone. A default T, null for a Ref, means neither entry exists.
    template <class T> static T lookup(const std::map<UIControlState, T>& m, UIControlState s) {
        if (auto it = m.find(s); it != m.end()) return it->second;
        if (auto it = m.find(UIControlStateNormal); it != m.end()) return it->second;
        return T{};
    }
    UIButtonType type_ = UIButtonTypeCustom;
    // The optional separates a state whose title was taken away from one given an empty string,
    // which does replace the normal title.
    std::map<UIControlState, std::optional<std::string>> titles_;
    std::map<UIControlState, Ref<NSAttributedString>> attributedTitles_;
    std::map<UIControlState, Ref<UIColor>> titleColors_;
    std::map<UIControlState, Ref<UIColor>> shadowColors_;
    std::map<UIControlState, Ref<UIImage>> images_;
    std::map<UIControlState, Ref<UIImage>> backgrounds_;
    Ref<UILabel> titleLabel_;
    Ref<UIImageView> imageView_;
};
