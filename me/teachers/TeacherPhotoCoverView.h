#pragma once
// The strip of round teacher avatars under the my-teachers carousel: `perNum` a strip page,
// centred in `cellViewWidth`, arrows at the edges between pages, every avatar veiled but the
// highlighted one. A tap asks the delegate to bring that teacher's card into view; paging the
// strip by hand scrolls the carousel to the first teacher of the new page (the last when going
// back).

#include <vector>

#include "me/teachers/MyTeacherListModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "ui/widgets/AsynImageView.h"

class TeacherPhotoCoverView;

// Named apart from the teacher album's delegate of the same name, whose operations differ.
class TeacherPhotoCoverViewDelegate {
public:
    virtual ~TeacherPhotoCoverViewDelegate() = default;
    // The index is the tapped avatar button's tag, 1500 + position.
    virtual void changeTheView_withIndex(const Ref<TeacherPhotoCoverView>& strip, unsigned long index) {
        (void)strip, (void)index;
    }
};

class TeacherPhotoCoverView : public UIScrollView, public UIScrollViewDelegate {
public:
    static constexpr long kButtonTag = 1500, kImageTag = 1760, kArrowTag = 1840;

    using UIScrollView::UIScrollView;
    void didInit() override;

    long perNum = 4;
    double cellViewWidth = 160;
    Weak<TeacherPhotoCoverViewDelegate> photoDelegate;
    Weak<UIScrollView> scrollView;
    std::vector<Ref<MyTeacherListModel>> dataAry;
    std::vector<Ref<AsynImageView>> btnArray;
    unsigned long buttonsCounts = 0, lastOffsetX = 0, imagesTag = 0;
    float selfWidth = 0;

    void setData(const std::vector<Ref<MyTeacherListModel>>& teachers);
    void layoutImageView();
    void setUpViewWithArray(unsigned long count, double areaWidth, unsigned long perPage);
    void changeThePicture(const Ref<UIButton>& button);
    // Veils every avatar and unveils the one at the position.
    void highlightAvatarAtPosition(long position);
    void scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) override;

private:
    void addArrow(bool next, CGFloat x);
};
