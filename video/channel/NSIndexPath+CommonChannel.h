#pragma once
// The channel tables spread each data section over three table sections: a header section
// (no rows), the content section and a footer section (no rows, a gap).

#include "platform/uikit/scrolling/NSIndexPath.h"

namespace NSIndexPath_CommonChannel {
inline bool isHeaderSection(long section) { return section % 3 == 0; }
inline bool isContentSection(long section) { return section % 3 == 1; }
inline bool isFooterSection(long section) { return section % 3 == 2; }
inline long dataSection(long section) { return section / 3; }
inline long numberOfSections(long dataSections) { return dataSections * 3; }
inline bool isHeaderSection(const NSIndexPath& path) { return isHeaderSection(path.section); }
inline bool isContentSection(const NSIndexPath& path) { return isContentSection(path.section); }
inline bool isFooterSection(const NSIndexPath& path) { return isFooterSection(path.section); }
inline long dataSection(const NSIndexPath& path) { return dataSection(path.section); }
}  // namespace NSIndexPath_CommonChannel
