/*
 * After the base label has handled the touch, passes a nearby end to a delegate still alive.
 */
#include "contacts/group/rows/IMUILable.h"

#include "contacts/group/GroupPageLook.h"

void IMUILable::touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) {
    UILabel::touchesEnded(touches, event);
    if (GroupPageLook::endedNear(touches, self<UIView>()))
        if (auto d = delegate.lock()) d->userHitLable(self<IMUILable>());
}
