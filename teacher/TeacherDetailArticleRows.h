#pragma once
// The rows the teacher detail home tab shows its articles in. The news rows belong to the home
// library, which stands above this one; the teacher pages plug them in at start-up, so the
// plugging needs this header and not the home tab's. Without them a plain title row stands in.

#include <functional>

#include "platform/foundation/NSObject.h"
#include "platform/foundation/coding/JsonFwd.h"
#include "platform/uikit/CGGeometry.h"

class UITableView;
class UITableViewCell;

struct TeacherDetailArticleRows {
    std::function<Ref<UITableViewCell>(const Ref<UITableView>& table, const Json& article)> cell;
    std::function<CGFloat(const Json& article)> height;

    // The rows plugged in; empty until then.
    static TeacherDetailArticleRows plugged;
};

inline TeacherDetailArticleRows TeacherDetailArticleRows::plugged;
