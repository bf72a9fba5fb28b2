#pragma once
// The HUD view: a dark rounded box in the middle of its host (the view it covers) with a
// spinner, a custom view or nothing above a main and a details text; it fades in and out,
// can hide itself after a delay, and takes the touches meant for its host while shown.
// The toasts of the client are class operations of its extension (HUDView+Add.cpp).

#include <functional>
#include <string>

#include "platform/uikit/controls/UIActivityIndicatorView.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"

typedef enum {
    HUDViewModeIndeterminate = 0,
    HUDViewModeCustomView = 4,
    HUDViewModeText = 5,
} HUDViewMode;

class HUDView : public UIView {
public:
    // Length of the fade in and out.
    static constexpr double kFadeDuration = 0.3;

    explicit HUDView(CGRect frame);

    // A HUD with the view's bounds, added to the view and faded in.
    static Ref<HUDView> showHUDAddedTo(const Ref<UIView>& view, bool animated);
    // A HUD with the view's bounds, not added (the caller adds it).
    static Ref<HUDView> HUDWithView(const Ref<UIView>& view);

    void show(bool animated);
    void hide(bool animated);
    // Scheduled on the main run loop; a later show or hide does not cancel it.
    void hide(bool animated, double afterDelay);
    // From show until the hide has taken effect.
    bool isShown() const { return shown_; }

    // --- settings
    HUDViewMode mode = HUDViewModeIndeterminate;
    std::string labelText;
    Ref<UIFont> labelFont = UIFont::boldSystemFontOfSize(16);
    Ref<UIColor> labelColor = UIColor::whiteColor();
    std::string detailsLabelText;
    Ref<UIFont> detailsLabelFont = UIFont::boldSystemFontOfSize(12);
    Ref<UIColor> detailsLabelColor = UIColor::whiteColor();
    Ref<UIView> customView;
    CGFloat margin = 20;
    CGFloat yOffset = 0;
    bool dimBackground = false;
    bool removeFromSuperViewOnHide = false;

    // The box and what it shows, laid out at every layout pass (and by updateLayout()).
    const Ref<UIView>& bezelView() const { return bezel_; }
    const Ref<UILabel>& label() const { return label_; }
    const Ref<UILabel>& detailsLabel() const { return detailsLabel_; }
    const Ref<UIActivityIndicatorView>& indicator() const { return indicator_; }
    void updateLayout();

    void layoutSubviews() override;
    void didInit() override;

    // --- the client's toasts (HUDView+Add.cpp). A nil view means the key window.
    static void showMessage(const std::string& text, const Ref<UIView>& view);
    static void showMessage(const std::string& text, const Ref<UIView>& view, double delay);
    static void showMessage(const std::string& text, const Ref<UIView>& view, bool userInteractionEnabled);
    static void showMessage(const std::string& text, const Ref<UIView>& view, bool userInteractionEnabled, double delay);
    static void showSuccess(const std::string& text, const Ref<UIView>& view);
    static void showError(const std::string& text, const Ref<UIView>& view);
    static void show(const std::string& text, const std::string& icon, const Ref<UIView>& view);
    // The working HUD: spinner and text until the caller hides it or turns it into a toast.
    static Ref<HUDView> showMessag(const std::string& text, const Ref<UIView>& view);
    void showSuccess(const std::string& text);
    void showSuccess(const std::string& text, double delay);
    void showError(const std::string& text);
    void showError(const std::string& text, double delay);

    // --- the IM screens' toasts (HUDView+IMKit.cpp), details text in 16 points.
    // The HUD on the view (its last one), and hiding it.
    static Ref<HUDView> HUDForView(const Ref<UIView>& view);
    static bool hideHUDForView(const Ref<UIView>& view, bool animated);
    // The error icon's toast for 2 s; a nil view means the key window.
    static void imShowError(const std::string& text);
    static void imShowError(const std::string& text, const Ref<UIView>& view);
    static void imShow(const std::string& text, const std::string& icon, const Ref<UIView>& view);
    // A text toast that lets touches through, reusing the view's HUD, for 2 s; `onHide` runs 2 s
    // after the call. A nil view means the application's last window.
    static void imShowMessageThenHide(const std::string& text, const Ref<UIView>& view, std::function<void()> onHide = nullptr);
    // A spinner with the text on the view's HUD (or a new one) until the caller hides it.
    static Ref<HUDView> imShowLoading(const std::string& text, const Ref<UIView>& view);

private:
    void done();
    Ref<UIView> bezel_;
    Ref<UILabel> label_;
    Ref<UILabel> detailsLabel_;
    Ref<UIActivityIndicatorView> indicator_;
    Ref<UIView> shownCustomView_;
    bool shown_ = false;
    uint64_t showSerial_ = 0;
};
