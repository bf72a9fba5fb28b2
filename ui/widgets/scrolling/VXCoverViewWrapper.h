#pragma once
// A visible cover of the cover flow with its index.

#include "ui/widgets/scrolling/VXCoverCell.h"

class VXCoverViewWrapper : public NSObject {
public:
    VXCoverViewWrapper(Ref<VXCoverCell> cover, long coverIndex) : coverView(std::move(cover)), index(coverIndex) {}
    Ref<VXCoverCell> coverView;
    long index = 0;
};
