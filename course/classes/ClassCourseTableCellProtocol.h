#pragma once
// What a class course row reports: its detail or its apply button was pressed. Both are
// optional; a delegate that does not answer one leaves that button without effect.

#include "platform/foundation/NSObject.h"

class UITableViewCell;

class ClassCourseTableCellProtocol {
public:
    virtual ~ClassCourseTableCellProtocol() = default;
    virtual void classTableViewCellDetailBtnAction(const Ref<UITableViewCell>& cell) { (void)cell; }
    virtual void classTableViewCellApplyBtnAction(const Ref<UITableViewCell>& cell) { (void)cell; }
};
