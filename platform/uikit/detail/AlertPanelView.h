#pragma once
// How the system draws an alert and an action sheet, shared by the alert view, the action sheet
// and the alert controller: a dimmed backdrop over its whole window and on it either a panel
// centred in the window (title, message, text fields, buttons) or, for a sheet, a group of rows
// inset at the bottom with the cancel row apart below it. The buttons are real buttons, so a
// touch presses them; the owner hears the index of the one pressed.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/views/UIView.h"

class UIButton;
class UIColor;
class UILabel;
class UITextField;

class AlertPanelView : public UIView {
public:
    enum class Style { Alert, Sheet };
    enum class ButtonKind { Default, Cancel, Destructive };
    struct Button {
        std::string title;
        ButtonKind kind = ButtonKind::Default;
        bool bold = false;
        Ref<UIColor> titleColor;  // the button's own (nil: the system's for its kind)
    };

    // The system's metrics, in points.
    static constexpr CGFloat kAlertWidth = 270;
    static constexpr CGFloat kCornerRadius = 13;
    static constexpr CGFloat kAlertButtonHeight = 44;
    static constexpr CGFloat kSheetInset = 8;
    static constexpr CGFloat kSheetRowHeight = 57;
    static constexpr CGFloat kBackdropAlpha = 0.4;

    explicit AlertPanelView(Style style) : style_(style) {}
    void didInit() override;

    // What the panel shows. Buttons come in index order (the numbering their owner uses); the
    // panel places them as the system does: of two alert buttons the cancel one on the left,
    // otherwise one per row with cancel last (a sheet's cancel row apart at the bottom).
    void setContent(std::optional<std::string> title, std::optional<std::string> message, std::vector<Ref<UITextField>> fields,
                    std::vector<Button> buttons);

    // An alert's view of the owner's between the text and the buttons, the panel as wide as it
    // and as high as it needs, and a view behind the panel's parts filling it (either nil).
    // Given after the content, which clears them.
    void setCustomViews(const Ref<UIView>& content, const Ref<UIView>& background);

    // Told the index of the button a touch pressed.
    std::function<void(long index)> onPress;
    // Asked at each layout whether a button may be pressed now (unset: every one may).
    std::function<bool(long index)> isEnabled;
    // For a sheet, the index a tap on the backdrop presses (-1: such a tap does nothing).
    long backdropTapIndex = -1;

    // The drawn button of that index (nil when there is none).
    Ref<UIButton> buttonAtIndex(long index) const;

    void layoutSubviews() override;
    // A touch asks again which buttons may be pressed, as the answer may have changed since.
    Ref<UIView> hitTest(CGPoint point, const Ref<UIEvent>& event) override;
    void touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) override;

private:
    void buttonTapped(const Ref<UIButton>& sender);
    void fieldChanged() { setNeedsLayout(); }
    void refreshEnabled();
    // Places the title and message from `top` down, `gap` apart; the bottom of the text (0: none).
    CGFloat layoutText(CGFloat top, CGFloat width, CGFloat gap);
    void layoutAlert();
    void layoutSheet();
    Ref<UIView> addSeparator(const Ref<UIView>& to, CGRect frame);

    Style style_;
    std::vector<Button> buttons_;
    std::vector<Ref<UIButton>> buttonViews_;
    std::vector<Ref<UITextField>> fields_;
    Ref<UIView> panel_;        // the alert's panel, or the sheet's rows
    Ref<UIView> cancelGroup_;  // a sheet's cancel row
    Ref<UILabel> titleLabel_;
    Ref<UILabel> messageLabel_;
    Ref<UIView> contentView_;
    Ref<UIView> backgroundView_;
    std::vector<Ref<UIView>> separators_;
};
