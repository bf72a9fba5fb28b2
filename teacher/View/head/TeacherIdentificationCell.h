#pragma once
// One badge of the identification card: an icon with its description on one line, or a
// bordered text label over its description.

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class TeacherIdentificationCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    Json data;
    // `hasBottom` (every row but the last) does not change the row.
    void setData(const Json& badge, bool hasBottom);
    void setCellWidth(double width);
    static double getCellHeight(const Json& badge);

private:
    void setUpSubview(const Json& badge);
};
