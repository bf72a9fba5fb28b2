#pragma once
// A second loading indicator: a GIF above a one-line caption, shown and removed at once.

#include <string>
#include <vector>

#include "platform/uikit/text/UILabel.h"
#include "ui/base/detail/GIFImageView.h"

class NewProgressHUD : public UIView {
public:
    static constexpr const char* kDefaultGIFName = "loading_animate.gif";
    static constexpr const char* kDefaultText = "努力加载中...";

    // A bare overlay: the main screen's bounds, clear, opacity 0.
    NewProgressHUD();
    // A plain view, nothing built.
    explicit NewProgressHUD(CGRect frame);
    NewProgressHUD(CGRect frame, std::string gifImageName, std::string text);

    // Held weakly: a host dropped while still showing the HUD goes with it.
    Weak<UIView> view;
    const Ref<GIFImageView>& loadingImageView() const { return loadingImageView_; }
    const Ref<UILabel>& loadingLabel() const { return loadingLabel_; }

    // A nil view means the application window.
    static Ref<NewProgressHUD> showInView(const Ref<UIView>& view);
    static Ref<NewProgressHUD> showInView(const Ref<UIView>& view, const std::string& gifImageName, const std::string& text);
    static void hideViewFromView(const Ref<UIView>& view);
    static std::vector<Ref<NewProgressHUD>> allHUDsForView(const Ref<UIView>& view);

    void setUpSubviewWithGIFImageName(const std::string& gifImageName, const std::string& text);
    // Moves the centres of the GIF and of the caption.
    void setOffsize(CGPoint offset);
    // Replaces the held GIF view by a new, empty one of that size, not added.
    void setImageViewSize(CGSize size);

    void didInit() override;

private:
    enum class Kind { Bare, Plain, Built };
    Kind kind_;
    std::string gifImageName_;
    std::string text_;
    Ref<GIFImageView> loadingImageView_;
    Ref<UILabel> loadingLabel_;
};
