#pragma once
// The cover of the messages screen while the online parameter "im_update" asks for a newer
// client: a picture, the request to upgrade and a button to the app's store page. One per host.

#include <optional>
#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controllers/UIViewController.h"

class UpdateView : public UIView {
public:
    static constexpr const char* kDefaultText = "请您升级到最新版本\n以体验更好的聊天功能";
    using UIView::UIView;
    void didInit() override;

    static void showWithContent_inView_parentVC(const std::optional<std::string>& content, const Ref<UIView>& view,
                                                const Ref<UIViewController>& parent);
    static void dismissIn(const Ref<UIView>& view);

    Ref<UIImageView> imageView;
    Ref<UILabel> messageLabel;
    Ref<UIButton> updateButton;
    Weak<UIViewController> parent;

    void updateBtnAction();
    void layoutSubviews() override;
};
