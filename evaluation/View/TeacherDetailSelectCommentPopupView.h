#pragma once
// The course picker before writing an evaluation: a dimmed overlay over the screen with a
// bubble whose arrow points at the tapped button, titled "可评价课程", one row per course
// ("course_name"). A row, or a touch anywhere outside the rows, closes it and hands the chosen
// course dictionary (or nothing) to the dismiss block before the fade-out. A closed picker is
// not shown again; screens make a new one for the next tap.

#include <functional>

#include "evaluation/View/PopupImageView.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/controllers/UIViewController.h"

class TeacherDetailSelectCommentPopupView : public UIView, public UITableViewDataSource, public UITableViewDelegate {
public:
    using DismissBlock = std::function<void(const Json& chosen)>;  // null when nothing was chosen

    TeacherDetailSelectCommentPopupView(const Ref<UIViewController>& target, CGPoint position, CGRect frame, const Json& array,
                                        long orient, DismissBlock dismissBlock);
    void didInit() override;

    bool isShow() const { return isShow_; }
    void setIsShow(bool shown) { isShow_ = shown; }
    const DismissBlock& disBlock() const { return disBlock_; }
    void setDisBlock(DismissBlock block) { disBlock_ = std::move(block); }
    const Json& list() const { return list_; }
    void setList(const Json& list);
    const Ref<UIView>& contentView() const { return contentView_; }
    void setContentView(const Ref<UIView>& view);

    void show();
    void dismiss();
    // The bubble's height for n courses: all rows up to two, three rows and scrolling beyond.
    static double bubbleHeight(size_t count);

    Ref<PopupImageView> bubble;
    Ref<UILabel> titleLabel;
    Ref<UITableView> tableView;

    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    // Held weakly: the screen keeps the picker, and the picker must not keep the screen.
    Weak<UIViewController> target_;
    CGPoint position_;
    long orient_;
    bool isShow_ = false;
    bool closing_ = false;
    DismissBlock disBlock_;
    Ref<UIView> contentView_;
    Json list_;
    Json currentDic_;
};
