/*
 * Holds the recorded setters in one process-wide list and runs them in order on a view passed in.
 */
#include "platform/uikit/views/UIAppearance.h"

#include <vector>

#include "platform/uikit/views/UIView.h"

namespace {
std::vector<std::function<void(UIView&)>>& setters() {
    static std::vector<std::function<void(UIView&)>> s;
    return s;
}
}  // namespace

void UIAppearance::add(std::function<void(UIView&)> setter) { setters().push_back(std::move(setter)); }
void UIAppearance::reset() { setters().clear(); }
void UIAppearance::applyTo(UIView& view) {
    // Works on a copy, so a setter may itself record or reset settings during the loop.
    auto list = setters();
    for (auto& s : list) s(view);
}
