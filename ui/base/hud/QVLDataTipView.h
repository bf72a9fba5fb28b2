#pragma once
// The no-data view of the list pages: an image, a title, a subtitle and a "重新加载" button
// over the whole page, placed by constraints around the page's vertical centre.

#include <functional>
#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImage.h"

class QVLDataTipView : public UIView {
public:
    static constexpr const char* kReloadTitle = "重新加载";

    QVLDataTipView(Ref<UIView> host, Ref<UIImage> image, std::string title, std::string subTitle, std::function<void()> reload);

    // Made and added to the host at once; with no host a bare view added nowhere.
    static Ref<QVLDataTipView> dataTipViewWithView(const Ref<UIView>& host, const Ref<UIImage>& image, const std::string& title,
                                                   const std::string& subTitle, std::function<void()> reload);

    const Ref<UIButton>& reloadButton() const { return reloadButton_; }

    void didInit() override;

private:
    Weak<UIView> host_;
    Ref<UIImage> image_;
    std::string title_;
    std::string subTitle_;
    std::function<void()> reload_;
    Ref<UIButton> reloadButton_;
};
