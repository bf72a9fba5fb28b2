/*
 * Answers questions about a picker's components and rows from counts cached in rows_, with the
 * chosen row of each component beside them in selected_. Both are filled from the data source on
 * first use through load() and renewed by the reload methods, while titles, row views and sizes
 * are asked of the delegate on demand. Program and user selection both write selected_, but only
 * the user's tells the delegate.
 */
#include "platform/uikit/UIPickerView.h"

#include <algorithm>

UIPickerView::UIPickerView() : UIPickerView(CGRectMake(0, 0, 320, kHeight)) {}
UIPickerView::UIPickerView(CGRect frame) : UIView(frame) {}

void UIPickerView::load() {
    if (loaded_) return;
    // Set before the data source is asked, so a data source that queries the picker while
    // answering doesn't start a second load.
    loaded_ = true;
    auto ds = dataSource.lock();
    long n = ds ? std::max(0L, ds->numberOfComponentsInPickerView(selfRef())) : 0;
    rows_.assign(n, 0);
    selected_.resize(n, 0);
    for (long c = 0; c < n; ++c) {
        rows_[c] = std::max(0L, ds->pickerView_numberOfRowsInComponent(selfRef(), c));
        // The resize above kept earlier choices, so a reload only pulls them into range: row 7 of
        // a component that now has 5 rows becomes 4.
        selected_[c] = rows_[c] == 0 ? 0 : std::min(selected_[c], rows_[c] - 1);
    }
}

long UIPickerView::numberOfComponents() {
    load();
    return static_cast<long>(rows_.size());
}

long UIPickerView::numberOfRowsInComponent(long component) {
    load();
    return component >= 0 && component < static_cast<long>(rows_.size()) ? rows_[component] : 0;
}

void UIPickerView::reloadAllComponents() {
    loaded_ = false;
    load();
}

void UIPickerView::reloadComponent(long component) {
    load();
    auto ds = dataSource.lock();
    if (!ds || component < 0 || component >= static_cast<long>(rows_.size())) return;
    rows_[component] = std::max(0L, ds->pickerView_numberOfRowsInComponent(selfRef(), component));
    selected_[component] = rows_[component] == 0 ? 0 : std::min(selected_[component], rows_[component] - 1);
}

long UIPickerView::selectedRowInComponent(long component) {
    load();
    if (component < 0 || component >= static_cast<long>(rows_.size()) || rows_[component] == 0) return -1;
    return selected_[component];
}

void UIPickerView::selectRow(long row, long component, bool animated) {
    (void)animated;
    load();
    if (component < 0 || component >= static_cast<long>(rows_.size()) || rows_[component] == 0) return;
    // The empty check above keeps the upper bound at 0 or more, as std::clamp needs; asking for
    // row 9 of 5 selects 4.
    selected_[component] = std::clamp(row, 0L, rows_[component] - 1);
}

std::optional<std::string> UIPickerView::titleForRow(long row, long component) {
    auto d = delegate.lock();
    if (!d || row < 0 || row >= numberOfRowsInComponent(component)) return std::nullopt;
    return d->pickerView_titleForRow_forComponent(selfRef(), row, component);
}

Ref<UIView> UIPickerView::viewForRow(long row, long component) {
    auto d = delegate.lock();
    if (!d || row < 0 || row >= numberOfRowsInComponent(component)) return nullptr;
    return d->pickerView_viewForRow_forComponent_reusingView(selfRef(), row, component, nullptr);
}

CGSize UIPickerView::rowSizeForComponent(long component) {
    auto d = delegate.lock();
    // At least one, so an empty picker doesn't divide by zero; 320 points over 2 components give
    // 160 each unless the delegate answers otherwise.
    long n = std::max(1L, numberOfComponents());
    CGFloat width = bounds().size.width / n, height = kRowHeight;
    if (d) {
        if (auto w = d->pickerView_widthForComponent(selfRef(), component)) width = *w;
        if (auto h = d->pickerView_rowHeightForComponent(selfRef(), component)) height = *h;
    }
    return {width, height};
}

bool UIPickerView::userSelectRow(long row, long component) {
    if (row < 0 || row >= numberOfRowsInComponent(component)) return false;
    selected_[component] = row;
    if (auto d = delegate.lock()) d->pickerView_didSelectRow_inComponent(selfRef(), row, component);
    return true;
}
