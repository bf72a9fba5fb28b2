#pragma once
// The frame of a pop-up meant to hold a list of reserved lessons: a content area below a vertical
// offset with a navigation bar at its top. It is unfinished as specified: built on request, never
// added to any view.

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/bars/UINavigationBar.h"
#include "platform/uikit/views/UIView.h"

class ReserveLessonsPopView : public UIView {
public:
    using UIView::UIView;

    double yoffset = 0;
    Json data;
    void setData(const Json& d) { data = d; }
    void setYoffset(double offset) { yoffset = offset; }
    void setUpView();

    Ref<UIView> contentView() const { return contentView_; }
    Ref<UINavigationBar> navgationBar() const { return navgationBar_; }

private:
    Ref<UIView> contentView_;
    Ref<UINavigationBar> navgationBar_;
};
