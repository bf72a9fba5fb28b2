/*
 * Caches the row counts and one selected row per component, asking the data source on first use
 * and again on a reload. The queries go through load(), so callers need no set-up call. Changes to
 * the counts or the selection only mark the layout stale; layoutSubviews then throws away the old
 * columns and rebuilds the visible rows from the cache and the delegate.
 */
#include "platform/uikit/controls/UIPickerView.h"

#include <algorithm>
#include <cmath>

#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"

UIPickerView::UIPickerView() : UIPickerView(CGRectMake(0, 0, 320, kHeight)) {}
UIPickerView::UIPickerView(CGRect frame) : UIView(frame) {}

void UIPickerView::load() {
    if (loaded_) return;
    // Set before the data source is asked, so a call back into the picker from there returns at
    // once instead of recursing. It is also set when there is no data source: one assigned
    // afterwards is read only after reloadAllComponents().
    loaded_ = true;
    auto ds = dataSource.lock();
    long n = ds ? std::max(0L, ds->numberOfComponentsInPickerView(selfRef())) : 0;
    rows_.assign(n, 0);
    // Resizing keeps earlier selections across a reload; the loop then pulls them into range, so
    // row 5 of a component that now has 3 rows becomes 2.
    selected_.resize(n, 0);
    for (long c = 0; c < n; ++c) {
        rows_[c] = std::max(0L, ds->pickerView_numberOfRowsInComponent(selfRef(), c));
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
    setNeedsLayout();
}

void UIPickerView::reloadComponent(long component) {
    load();
    auto ds = dataSource.lock();
    if (!ds || component < 0 || component >= static_cast<long>(rows_.size())) return;
    rows_[component] = std::max(0L, ds->pickerView_numberOfRowsInComponent(selfRef(), component));
    selected_[component] = rows_[component] == 0 ? 0 : std::min(selected_[component], rows_[component] - 1);
    setNeedsLayout();
}

long UIPickerView::selectedRowInComponent(long component) {
    load();
    // An empty component still stores 0 in selected_, so the row count decides the -1.
    if (component < 0 || component >= static_cast<long>(rows_.size()) || rows_[component] == 0) return -1;
    return selected_[component];
}

void UIPickerView::selectRow(long row, long component, bool animated) {
    (void)animated;
    load();
    if (component < 0 || component >= static_cast<long>(rows_.size()) || rows_[component] == 0) return;
    // An out-of-range row moves to the nearest end, where userSelectRow refuses it: with 4 rows,
    // 10 selects 3.
    selected_[component] = std::clamp(row, 0L, rows_[component] - 1);
    setNeedsLayout();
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
    // At least 1, so the division holds with no components. A width of 320 over 2 components gives
    // 160 each, unless the delegate overrides it.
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
    // Stored before the delegate is told, so it reads the new row if it asks the picker.
    selected_[component] = row;
    setNeedsLayout();
    if (auto d = delegate.lock()) d->pickerView_didSelectRow_inComponent(selfRef(), row, component);
    return true;
}

namespace {
// Rows further from the band turn away on the wheel and fade.
constexpr CGFloat kWheelRowAlpha[] = {1, 0.6, 0.35, 0.2};
}  // namespace

void UIPickerView::layoutSubviews() {
    UIView::layoutSubviews();
    // Detached one by one because the superview holds them too; clearing the vector alone would
    // leave them on show.
    for (auto& column : columns_) column->removeFromSuperview();
    columns_.clear();
    const long n = numberOfComponents();
    const CGSize size = bounds().size;
    std::vector<CGSize> rowSizes;
    CGFloat total = 0;
    for (long c = 0; c < n; ++c) {
        rowSizes.push_back(rowSizeForComponent(c));
        total += rowSizes.back().width;
    }
    // The band lies across the middle, one row high (the first component's rows).
    const CGFloat bandHeight = n > 0 ? rowSizes.front().height : kRowHeight;
    CGFloat x = (size.width - total) / 2;
    for (long c = 0; c < n; ++c) {
        const CGSize row = rowSizes[static_cast<size_t>(c)];
        auto column = make<UIView>(CGRectMake(x, 0, row.width, size.height));
        column->setClipsToBounds(true);
        column->userInteractionEnabled = false;
        x += row.width;
        addSubview(column);
        columns_.push_back(column);
        const long rows = numberOfRowsInComponent(c), selected = selectedRowInComponent(c);
        // The column is already in place, so an empty component still takes its width. A row
        // height of zero would break the division below.
        if (rows == 0 || row.height <= 0) continue;
        const CGFloat centreTop = (size.height - row.height) / 2;
        // Rows needed on each side to fill the height: a height of 216 with rows of 32 puts the
        // centre row's top at 92, and 92 / 32 rounds up to 3. The column clips what sticks out.
        const long reach = static_cast<long>(std::ceil(centreTop / row.height));
        for (long r = std::max(0L, selected - reach); r <= std::min(rows - 1, selected + reach); ++r) {
            const CGRect slot = CGRectMake(0, centreTop + static_cast<CGFloat>(r - selected) * row.height, row.width, row.height);
            Ref<UIView> shown = viewForRow(r, c);
            if (shown) {
                CGSize own = shown->frame().size;
                if (own.width <= 0 || own.height <= 0) own = slot.size;
                shown->setFrame(
                    CGRectMake(CGRectGetMidX(slot) - own.width / 2, CGRectGetMidY(slot) - own.height / 2, own.width, own.height));
            } else if (auto title = titleForRow(r, c)) {
                auto label = make<UILabel>(slot);
                label->setText(*title);
                label->setFont(UIFont::systemFontOfSize(kTitleFontSize));
                label->textColor = UIColor::blackColor();
                label->textAlignment = NSTextAlignmentCenter;
                shown = label;
            }
            if (!shown) continue;
            // Distances beyond 3 share the last alpha, which keeps the index inside the table.
            const size_t away = static_cast<size_t>(std::min(std::labs(r - selected), 3L));
            shown->setAlpha(kWheelRowAlpha[away]);
            column->addSubview(shown);
        }
    }
    const CGFloat top = (size.height - bandHeight) / 2;
    for (auto* line : {&bandTop_, &bandBottom_}) {
        if (!*line) {
            *line = make<UIView>();
            (*line)->setBackgroundColor(UIColor::colorWithWhite(0.8, 1));
            (*line)->userInteractionEnabled = false;
        }
        // Added again at every layout because the columns are new each time.
        addSubview(*line);  // above the columns
    }
    bandTop_->setFrame(CGRectMake(0, top, size.width, 0.5));
    bandBottom_->setFrame(CGRectMake(0, top + bandHeight - 0.5, size.width, 0.5));
}
