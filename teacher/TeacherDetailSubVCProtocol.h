#pragma once
// The contract between the teacher detail page and each of its child tabs: the tab keeps the
// page's one header (weakly), carries it in its scroll view's top inset while it is on show,
// and passes every scroll event of that scroll view to the page.

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UIScrollView.h"

class TeacherDetailBHeadView;

class TeacherDetailSubVCProtocol {
public:
    virtual ~TeacherDetailSubVCProtocol() = default;
    virtual void setHeadView(const Weak<TeacherDetailBHeadView>& headView) = 0;
    virtual Ref<UIScrollView> getScrollView() = 0;
    // Top inset = header height, offset = the header's current y.
    virtual void setScrollViewOffset() = 0;
    // Follows an offset set by the page; false for a tab that does not follow (the default).
    virtual bool setScrollViewOffsetY(double y) {
        (void)y;
        return false;
    }
    virtual void loadHeadView() = 0;
    virtual Weak<UIScrollViewDelegate> scrollViewDelgate() const = 0;
    virtual void setScrollViewDelgate(const Weak<UIScrollViewDelegate>& delegate) = 0;
    virtual void setAd_info(const Json& adInfo) = 0;
    // YES: reload now; NO: at the tab's next appearance.
    virtual void reloadData(bool now) = 0;
};
