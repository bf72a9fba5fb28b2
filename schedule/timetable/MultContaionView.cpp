/*
 * Turns a list of lessons into a row of coloured dots. setData() stores the list and redraw()
 * rebuilds all subviews from it, asking LessonStatus which groups occur. Centring is left to the
 * layout pass, so the strip stays in the middle when the view's size changes.
 */
#include "schedule/timetable/MultContaionView.h"

#include "schedule/models/LessonStatus.h"
#include "schedule/models/MyScheduleModel.h"

namespace {
constexpr CGFloat kMarkSide = 10, kMarkPitch = 15, kMarkGap = 5;
}

bool MultContaionView::hasGray(const std::vector<Ref<MyScheduleModel>>& l) {
    return LessonStatus::hasGroup(l, LessonStatus::Group::grey);
}
bool MultContaionView::hasBlue(const std::vector<Ref<MyScheduleModel>>& l) {
    return LessonStatus::hasGroup(l, LessonStatus::Group::blue);
}
bool MultContaionView::hasOrg(const std::vector<Ref<MyScheduleModel>>& l) {
    return LessonStatus::hasGroup(l, LessonStatus::Group::orange);
}

void MultContaionView::setData(const std::optional<std::vector<Ref<MyScheduleModel>>>& data) {
    // An empty list is different from a missing one: it goes through redraw() and removes the old
    // marks.
    if (!data) return;
    data_ = *data;
    redraw();
}

void MultContaionView::redraw() {
    // Loops over a copy because each removal changes the view's own subview list.
    for (auto v : std::vector<Ref<UIView>>(subviews())) v->removeFromSuperview();
    setBackgroundColor(UIColor::whiteColor());
    std::vector<LessonStatus::Group> marks;
    using enum LessonStatus::Group;
    for (auto g : {grey, blue, orange})
        if (LessonStatus::hasGroup(data_, g)) marks.push_back(g);
    // Two marks give a strip 35 wide with dots at x = 5 and 20; three give 50, with the last at
    // 35.
    strip_ = make<UIView>(CGRectMake(0, 0, kMarkPitch * static_cast<CGFloat>(marks.size()) + kMarkGap, kMarkSide));
    strip_->setBackgroundColor(UIColor::clearColor());
    for (size_t i = 0; i < marks.size(); ++i) {
        // One mark is centred; two or three are spread with 5-point gaps at the ends and between.
        auto mark = make<UIView>(CGRectMake(kMarkGap + kMarkPitch * static_cast<CGFloat>(i), 0, kMarkSide, kMarkSide));
        mark->layer()->cornerRadius = kMarkSide / 2;
        mark->setBackgroundColor(LessonStatus::markColor(marks[i]));
        strip_->addSubview(mark);
    }
    if (marks.size() == 1) strip_->subviews().front()->setCenter({strip_->bounds().size.width / 2, kMarkSide / 2});
    addSubview(strip_);
    setNeedsLayout();
}

void MultContaionView::layoutSubviews() {
    UIView::layoutSubviews();
    // There is no strip until the first setData() that carries a list.
    if (strip_) strip_->setCenter({bounds().size.width / 2, bounds().size.height / 2});
}
