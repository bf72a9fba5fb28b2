#pragma once
// The settings-style row of the group pages: an optional picture, a title, a grey value and an
// optional arrow. A page changes the value or the arrow in place through the row.

#include <optional>
#include <string>

#include "contacts/group/table/BaseModeCell.h"
#include "platform/uikit/images/UIImage.h"

enum IMArrowType : long { IMArrowTypeNone = 1, IMArrowTypeRight = 3, IMArrowTypeUp = 4, IMArrowTypeDown = 5 };

class IMDefaultCellMode : public BaseCellMode {
public:
    Ref<UIImage> flagImage;
    std::string imageUrl;
    std::string title;
    std::string value;
    long arrowType = IMArrowTypeNone;
    bool ifShowLine = false;

    std::string getCellIdentifier() override { return "IMDefaultCellMode"; }
    double getCellHeight() override { return 44; }
    Ref<BaseModeCell> createModeCell() override;

    void setDefaultValue(const std::string& value);
    void setDefaultArrowType(long type);
};
