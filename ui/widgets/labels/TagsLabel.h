#pragma once
// A small bordered tag: grey normally, blue when highlighted.

#include "platform/uikit/text/UILabel.h"

class TagsLabel : public UILabel {
public:
    explicit TagsLabel(CGRect frame = CGRectZero);
    void didInit() override;
    void setIsHighLight(bool highlight);
};
