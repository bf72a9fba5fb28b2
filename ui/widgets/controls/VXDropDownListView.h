#pragma once
// A filter bar of equal-width section buttons, each showing its current choice and a small
// triangle; a tap opens the section's choices in the host view, and a chosen row tells the
// delegate. The bar is a direct subview of the host; every frame is in the host's coordinates.

#include <string>
#include <vector>

#include "platform/foundation/text/NSRange.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UITableView.h"

class VXDropDownListView;

class VXDropDownChooseDelegate {
public:
    virtual ~VXDropDownChooseDelegate() = default;
    // Optional. Returns whether it answered: a delegate that does not leaves a row tap
    // without effect (the list stays open).
    virtual bool vxDropDownListView_chooseAtSection_index(const Ref<VXDropDownListView>& view, long section, long index) {
        (void)view, (void)section, (void)index;
        return false;
    }
};

class VXDropDownListView : public UIView, public UITableViewDataSource, public UITableViewDelegate {
public:
    using Sections = std::vector<std::vector<std::string>>;
    static constexpr long kSectionButtonTag = 1000;
    static constexpr long kTriangleTag = 3000;
    static constexpr CGFloat kRowHeight = 40;

    // initWithFrame:data: — no bar for empty data.
    static Ref<VXDropDownListView> initWithFrame(CGRect frame, const Sections& data);
    VXDropDownListView(CGRect frame, Sections data) : UIView(frame), data_(std::move(data)) {}
    void didInit() override;

    const Sections& data() const { return data_; }
    // Replaces the choices when the bar holds some; buttons and titles stay as they are.
    void setData(const Sections& data);
    // Held weakly: the host holds the bar among its subviews.
    Ref<UIView> mSuperView() const { return mSuperView_.lock(); }
    void setMSuperView(const Ref<UIView>& host) { mSuperView_ = host; }
    Weak<VXDropDownChooseDelegate> delegate;
    void setDelegate(const Weak<VXDropDownChooseDelegate>& d) { delegate = d; }
    const Ref<UIView>& mTableBaseView() const { return mTableBaseView_; }
    const Ref<UITableView>& mTableView() const { return mTableView_; }
    long currentExtendSection = -1;

    // Shows the choice at `index` as the section's title.
    void setSelect(long index, long section);
    void setTitle(const std::string& title, long section);
    // NSNotFound when the title is not among the section's choices.
    unsigned long getSelectedIndexOfSection(long section, const std::string& title) const;
    bool isShow() const { return currentExtendSection != -1; }
    void hideExtendedChooseView();

    Ref<UIButton> sectionButton(long section);
    Ref<UIView> triangle(long section);

    void sectionBtnTouch(const Ref<UIButton>& button);
    void bgTappedAction(const Ref<NSObject>& sender);
    void showChooseListViewInSection(long section, bool animated);

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    void turnTriangle(long section, bool up);
    const std::vector<std::string>* choices(long section) const;
    Sections data_;
    Weak<UIView> mSuperView_;
    Ref<UIView> mTableBaseView_;
    Ref<UITableView> mTableView_;
};
