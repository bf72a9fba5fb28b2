/*
 * Copies a course record into the model a row or tile shows; the rankings form builds on the
 * channel form, and the cover model is cut from the result.
 */
#include "video/channel/QVLVideoCourceViewModel.h"

#include <cstdlib>

#include "video/channel/QVLChannelItems.h"

Ref<QVLVideoCourceImageViewModel> QVLVideoCourceViewModel::videoCourceImageViewModel() const {
    auto cover = make<QVLVideoCourceImageViewModel>();
    cover->imageUrl = imageUrl;
    cover->isVideoCource = isVideoCource;
    cover->isLiving = isLiving;
    return cover;
}

// The number is read from the start of the text, so "0.00" or a text without a leading number
// gives 0 and counts as free.
bool QVLVideoCourceViewModel::hasPrice() const { return price && std::strtod(price->c_str(), nullptr) > 0; }

Ref<QVLVideoCourceViewModel> QVLVideoCourceViewModel::channelForm(const Ref<QVLCourceItem>& item) {
    auto vm = make<QVLVideoCourceViewModel>();
    if (!item) return vm;
    vm->imageUrl = item->imageUrl;
    vm->courceName = item->courceName;
    vm->price = item->price;
    vm->firstInfo = item->firstInfo;
    vm->secondInfo = item->secondInfo;
    vm->isVideoCource = item->courceType == 4;
    vm->isLiving = item->isLiving;
    return vm;
}

Ref<QVLVideoCourceViewModel> QVLVideoCourceViewModel::rankingsForm(const Ref<QVLCourceItem>& item) {
    auto vm = channelForm(item);
    if (item) vm->topImageUrl = item->topIcon;
    // Set for a null record too, where the other fields keep their defaults.
    vm->isFreeHidden = true;
    return vm;
}
