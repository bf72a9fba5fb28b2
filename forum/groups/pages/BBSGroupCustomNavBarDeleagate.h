#pragma once
// What a group form's bar asks of its screen: to go back to the page it came from.

#include "platform/uikit/controls/UIButton.h"

class BBSGroupCustomNavBarDeleagate {
public:
    virtual ~BBSGroupCustomNavBarDeleagate() = default;
    virtual void bbsBackTofrontPage(const Ref<UIButton>&) {}
    virtual void forbaidPageBackFrontPage(const Ref<UIButton>&) {}
};
