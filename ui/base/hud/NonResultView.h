#pragma once
// The transparent empty-list overlay: an 82-pt picture above a centred message, laid out by
// constraints; a new one always replaces an earlier one in the same view.

#include <string>

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class NonResultView : public UIView {
public:
    static constexpr CGFloat kImageSide = 82;

    static Ref<NonResultView> showWithContent(const std::string& text, const Ref<UIView>& view);
    static Ref<NonResultView> showWithImage(const Ref<UIImage>& image, const std::string& text, const Ref<UIView>& view);
    static void dissmissInView(const Ref<UIView>& view);

    // Made on first use.
    Ref<UIImageView> imageView();
    Ref<UILabel> textLabel();

    void showWithContentInView(const std::string& text, const Ref<UIView>& view);
    void showWithImageInView(const Ref<UIImage>& image, const std::string& text, const Ref<UIView>& view);
    // Removes every constraint about the view and its subviews, then the view.
    void dissmiss();

private:
    Ref<UIImageView> imageView_;
    Ref<UILabel> textLabel_;
};
