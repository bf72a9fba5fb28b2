#pragma once
// Spinning wheels of rows: the data source gives components and rows, the delegate titles
// or views and hears the user's selections (a selection made in code tells no one). Each
// component shows the rows around its selected one, that one centred between the two lines of
// the selection band.

#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/views/UIView.h"

class UIPickerView;

class UIPickerViewDataSource {
public:
    virtual ~UIPickerViewDataSource() = default;
    virtual long numberOfComponentsInPickerView(const Ref<UIPickerView>& pickerView) = 0;
    virtual long pickerView_numberOfRowsInComponent(const Ref<UIPickerView>& pickerView, long component) = 0;
};

class UIPickerViewDelegate {
public:
    virtual ~UIPickerViewDelegate() = default;
    virtual std::optional<std::string> pickerView_titleForRow_forComponent(const Ref<UIPickerView>& pickerView, long row,
                                                                           long component) {
        (void)pickerView, (void)row, (void)component;
        return std::nullopt;
    }
    virtual Ref<UIView> pickerView_viewForRow_forComponent_reusingView(const Ref<UIPickerView>& pickerView, long row,
                                                                       long component, const Ref<UIView>& view) {
        (void)pickerView, (void)row, (void)component, (void)view;
        return nullptr;
    }
    virtual void pickerView_didSelectRow_inComponent(const Ref<UIPickerView>& pickerView, long row, long component) {
        (void)pickerView, (void)row, (void)component;
    }
    virtual std::optional<CGFloat> pickerView_rowHeightForComponent(const Ref<UIPickerView>& pickerView, long component) {
        (void)pickerView, (void)component;
        return std::nullopt;
    }
    virtual std::optional<CGFloat> pickerView_widthForComponent(const Ref<UIPickerView>& pickerView, long component) {
        (void)pickerView, (void)component;
        return std::nullopt;
    }
};

class UIPickerView : public UIView {
public:
    static constexpr CGFloat kHeight = 216;
    static constexpr CGFloat kRowHeight = 32;
    static constexpr CGFloat kTitleFontSize = 21;

    UIPickerView();
    explicit UIPickerView(CGRect frame);

    Weak<UIPickerViewDataSource> dataSource;
    Weak<UIPickerViewDelegate> delegate;
    bool showsSelectionIndicator = false;

    long numberOfComponents();
    long numberOfRowsInComponent(long component);
    void reloadAllComponents();
    void reloadComponent(long component);
    // -1 when the component has no rows.
    long selectedRowInComponent(long component);
    void selectRow(long row, long component, bool animated);
    // The title or view the delegate gives for a row.
    std::optional<std::string> titleForRow(long row, long component);
    Ref<UIView> viewForRow(long row, long component);
    CGSize rowSizeForComponent(long component);

    // The user spins a wheel to a row: selects it and tells the delegate.
    bool userSelectRow(long row, long component);

    void layoutSubviews() override;

private:
    Ref<UIPickerView> selfRef() { return self<UIPickerView>(); }
    void load();
    bool loaded_ = false;
    std::vector<long> rows_;
    std::vector<long> selected_;
    // One clipped column per component holding its shown rows, and the band's two lines.
    std::vector<Ref<UIView>> columns_;
    Ref<UIView> bandTop_, bandBottom_;
};
