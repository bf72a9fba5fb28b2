#pragma once
// One row of the group pages' cell-mode tables: it names its reuse identifier and height and
// makes its own cell. A row kind overrides the three; the links to its section and to the cell
// showing it now are weak, so neither keeps the other alive.

#include <string>

#include "platform/foundation/NSObject.h"

class BaseModeCell;
class SectionMode;

class BaseCellMode : public NSObject {
public:
    virtual std::string getCellIdentifier() { return "Cell"; }
    virtual double getCellHeight() { return 44; }
    virtual Ref<BaseModeCell> createModeCell();

    Ref<SectionMode> sectionMode() const { return sectionMode_.lock(); }
    void setSectionMode(const Ref<SectionMode>& section) { sectionMode_ = section; }
    Ref<BaseModeCell> modeCell() const { return modeCell_.lock(); }
    void setMyModeCell(const Ref<BaseModeCell>& cell) { modeCell_ = cell; }

private:
    Weak<SectionMode> sectionMode_;
    Weak<BaseModeCell> modeCell_;
};
