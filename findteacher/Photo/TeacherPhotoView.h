#pragma once
// A horizontally paged slider of a teacher's photos and videos with page dots. The stretchy
// header above a list feeds it and, while the list is pulled down, has it stretch the page shown.

#include <optional>
#include <vector>

#include "findteacher/Photo/PhotoMovieCell.h"
#include "foundation/common/VXTimer.h"
#include "findteacher/Photo/PictureDotsView.h"
#include "platform/uikit/scrolling/UIScrollView.h"

class TeacherPhotoView;

// The slider itself calls none of its own operations; its pages call the cell operations.
class TeacherPhotoViewDelegate : public PhotoMovieCellDelegate {
public:
    virtual void changeTheView_withIndex(const Ref<TeacherPhotoView>& view, long index) { (void)view, (void)index; }
    virtual void changeTheSLCoverView_withCounts(const Ref<UIView>& view, long counts) { (void)view, (void)counts; }
    virtual void changeTheSLCoverView_withCounts_andScrollView(const Ref<UIView>& view, long counts,
                                                               const Ref<UIScrollView>& scrollView) {
        (void)view, (void)counts, (void)scrollView;
    }
};

class TeacherPhotoView : public UIView, public UIScrollViewDelegate {
public:
    static constexpr long kPageTag = 10000;
    static constexpr double kTickSeconds = 5;

    explicit TeacherPhotoView(CGRect frame) : UIView(frame) {}
    ~TeacherPhotoView() override;
    void didInit() override;

    std::vector<Ref<NSObject>> data;
    std::vector<Ref<NSObject>> dataArray;
    Weak<TeacherPhotoViewDelegate> delegate;
    long currentPageIndex = 1;
    Ref<UIScrollView> scrollView;
    Ref<PictureDotsView> pageControl;
    Ref<VXTimer> timer;

    // Nil changes nothing; an empty list changes the models but asks for no layout.
    void setData(const std::optional<std::vector<Ref<NSObject>>>& models);
    void initTimer();
    void tick();
    void phscrollViewDidScroll(const Ref<UIScrollView>& outer);

    void setUpView();
    void layoutSubviews() override;
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;
    void scrollViewWillBeginDragging(const Ref<UIScrollView>& scrollView) override;

private:
    void stopTimer();
};
