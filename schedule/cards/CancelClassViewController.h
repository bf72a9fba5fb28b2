#pragma once
// The modal screen that cancels (type 0) or appeals (any other type) a lesson: fixed reasons
// (row + 1 sent, 100 for the last, "其他"), an optional text under "其他", the request, a toast and
// the screen's own dismissal 1.4 s later; a success tells the timetable.

#include <string>
#include <vector>

#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/ScrollableBaseViewController.h"
#include "ui/widgets/labels/UIPlaceHolderTextView.h"

class CancelClassViewController : public ScrollableBaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    explicit CancelClassViewController(unsigned long type);
    void didInit() override;
    void viewDidLoad() override {}

    std::string number;
    unsigned long indexPath = 0;
    Ref<UIPlaceHolderTextView> textView;
    void setNumber(const std::string& n) { number = n; }
    void setIndexPath(unsigned long i) { indexPath = i; }

    unsigned long type() const { return type_; }
    const std::vector<std::string>& items() const { return items_; }
    // The reason code of a row: row + 1, 100 for the last.
    long reasonForRow(unsigned long row) const;
    Ref<UITableView> tablesView;
    Ref<UIButton> doneBtn, cancleBtn;

    void donePressed();
    void cancleBtnPressed();
    // The return key ends editing and is not inserted; any other change keeps the button in view.
    bool textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>& textView, NSRange range,
                                                          const std::string& text) override;
    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    void dismissLater();
    unsigned long type_;
    unsigned long selectedIndex_ = static_cast<unsigned long>(-1);
    std::vector<std::string> items_;
};
