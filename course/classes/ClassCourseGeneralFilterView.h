#pragma once
// A filter bar for class course lists: an item view at its left, 100 points narrower than the
// bar, and room for a filter button on the right. Its items are not built yet: setting the
// names only stores them, and the filter button is never set up.

#include <string>
#include <vector>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/views/UIView.h"

// Declares no operation yet.
class ClassCourseGeneralFilterViewDelegate {
public:
    virtual ~ClassCourseGeneralFilterViewDelegate() = default;
};

class ClassCourseGeneralFilterView : public UIView {
public:
    static constexpr double kFilterRoom = 100;

    using UIView::UIView;
    void didInit() override;

    Weak<ClassCourseGeneralFilterViewDelegate> delegate;
    Ref<UIButton> filterButton;

    const std::vector<std::string>& nameArray() const { return nameArray_; }
    void setNameArray(const std::vector<std::string>& names);
    // Each read empties the previous item view and makes a new one; the bar holds the first.
    Ref<UIView> itemView();

private:
    void setUpItems();
    std::vector<std::string> nameArray_;
    Ref<UIView> itemView_;
};
