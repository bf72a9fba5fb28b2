#pragma once
// What covers a day of the live hall without courses: a picture, the day's text and the "视频专区"
// button that runs the callback. A view holds at most one.

#include <functional>
#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class VXLiveHallNoDataView : public UIView {
public:
    using UIView::UIView;
    // Nothing when the view already holds one (it keeps its title and callback).
    static void showNoDataInView(const Ref<UIView>& view, const std::string& title, std::function<void()> callback);
    static void hideNoDataInView(const Ref<UIView>& view);

    std::function<void()> callback;
    const std::string& title() const { return title_; }
    void setTitle(const std::string& title);
    void buttonAciton();

    Ref<UIImageView> imageView;
    Ref<UILabel> label;
    Ref<UIButton> button;

    void didInit() override;
    void layoutSubviews() override;

private:
    std::string title_;
};
