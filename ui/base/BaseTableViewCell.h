#pragma once
// The base of the client's table cells: subviews built in setUpView (called on creation),
// filled in loadViewData, and a row height per datum from heightWithData.
#include "platform/foundation/coding/JsonFwd.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class BaseTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;

    int cellStyle() const { return cellStyle_; }
    void setCellStyle(int style) { cellStyle_ = style; }

    virtual void setUpView() {}
    virtual void loadViewData() {}
    // Subclasses hide this with their own height for a datum.
    static CGFloat heightWithData(const Json& data) {
        (void)data;
        return 0;
    }

    void didInit() override;

private:
    int cellStyle_ = 0;
};
