/*
 * Fills one line with member avatars, working out from the screen width how many fit and how far
 * apart they stand, and rebuilding them at each bind.
 */
#include "contacts/group/rows/IMGroupMembersCellMode.h"

#include <algorithm>

#include "contacts/group/GroupPageLook.h"

Ref<BaseModeCell> IMGroupMembersCellMode::createModeCell() {
    return make<IMGroupMembersCell>(UITableViewCellStyleDefault, getCellIdentifier());
}

void IMGroupMembersCell::didInit() {
    BaseModeCell::didInit();
    selectionStyle = UITableViewCellSelectionStyleNone;
    contentView()->setBackgroundColor(UIColor::whiteColor());
    accessibilityIdentifier = "group.members";
}

long IMGroupMembersCell::calculationMemberCount() {
    // At 320 points the room is 290: four avatars need 50 + 65 × 3 = 245 and five need 310, so the
    // result is 5. The spacing is then tightened to fit that one more.
    const double room = GroupPageLook::screenWidth() - 30;
    long n = 1;
    while (!(50 + 65.0 * static_cast<double>(n - 1) > room)) ++n;
    return n;
}

void IMGroupMembersCell::setMyCellMode(const Ref<BaseCellMode>& m) {
    BaseModeCell::setMyCellMode(m);
    for (const auto& v : imageViewArray) v->removeFromSuperview();
    imageViewArray.clear();
    auto mode = std::dynamic_pointer_cast<IMGroupMembersCellMode>(m);
    if (!mode || !mode->memberArray) return;
    const long n = calculationMemberCount();
    const double W = GroupPageLook::screenWidth();
    // Shares the width left over among the n − 1 gaps; n = 1 has none and would divide by zero. At
    // 320 points this is (290 − 250) / 4 + 50 = 60, so the fifth avatar ends at 15 + 240 + 50 =
    // 305, the right margin. A group with fewer members keeps the same step and fills from the
    // left.
    const double step = n < 2 ? 50 : (W - 30 - 50.0 * static_cast<double>(n)) / static_cast<double>(n - 1) + 50;
    const size_t shown = std::min(static_cast<size_t>(n), mode->memberArray->size());
    for (size_t i = 0; i < shown; ++i) {
        auto avatar = make<UIImageView>(CGRect{15 + step * static_cast<double>(i), 5, 50, 50});
        avatar->setClipsToBounds(true);
        avatar->setBackgroundColor(UIColor::grayColor());
        GroupPageLook::loadAvatar(avatar, (*mode->memberArray)[i]->avatar);
        contentView()->addSubview(avatar);
        imageViewArray.push_back(avatar);
    }
}
