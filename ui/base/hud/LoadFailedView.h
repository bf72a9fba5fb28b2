#pragma once
// The white panel a page lays over its content when it cannot load: a Wi-Fi picture, two
// lines and a "重新加载" button that runs the page's reload callback (or, in the teacher-detail
// style, one line above the button). A view holds at most one.

#include <functional>
#include <vector>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class LoadFailedView : public UIView {
public:
    enum : long { kTypeGeneral = 1, kTypeTeacherDetail = 2 };

    LoadFailedView(CGRect frame, long type);

    // Nil when the view already holds one as a direct subview.
    static Ref<LoadFailedView> showFailedViewAddedTo(const Ref<UIView>& view, CGRect frame);
    static Ref<LoadFailedView> showFailedViewOnTeacherDetailAddedTo(const Ref<UIView>& view, CGRect frame);
    static void hideFailedViewForView(const Ref<UIView>& view);
    static std::vector<Ref<LoadFailedView>> allHUDsForView(const Ref<UIView>& view);

    std::function<void()> reloadBlock;
    void reloadBtnPressed(const Ref<NSObject>& sender);

    const Ref<UIImageView>& imageView() const { return imageView_; }
    const Ref<UILabel>& firstLabel() const { return firstLabel_; }
    const Ref<UILabel>& secondLabel() const { return secondLabel_; }
    const Ref<UIButton>& reloadButton() const { return reloadButton_; }

    void didInit() override;

private:
    static Ref<LoadFailedView> show(const Ref<UIView>& view, CGRect frame, long type);
    long type_;
    Ref<UIImageView> imageView_;
    Ref<UILabel> firstLabel_;
    Ref<UILabel> secondLabel_;
    Ref<UIButton> reloadButton_;
};
