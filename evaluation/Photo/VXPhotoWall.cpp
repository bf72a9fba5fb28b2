/*
 * Keeps the tiles in one ordered array in which a photo's index is also its slot, with the add
 * tile, when there is one, at the end. Adding, deleting and dragging edit that array, move the
 * tiles to match and report to the screen. Tiles call back through VXPhotoDelegate, and callbacks
 * that need a position look the tile up by identity. The id and address lists are separate from
 * the tile order: they grow as uploads report and shrink on delete.
 */
#include "evaluation/Photo/VXPhotoWall.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/uikit/UIScreen.h"

VXPhotoWall::VXPhotoWall(CGRect frame) : UIView(frame) {}

void VXPhotoWall::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::clearColor());
    // Runs to kMaxPhotos inclusive, giving six positions: five for photos and one for an add tile
    // after them.
    for (size_t i = 0; i <= size_t(kMaxPhotos); ++i) {
        const CGPoint p = slot(i);
        char x[32], y[32];
        std::snprintf(x, sizeof x, "%f", p.x);
        std::snprintf(y, sizeof y, "%f", p.y);
        arrayPositions.push_back({{"positionx", x}, {"positiony", y}});
    }
}

CGFloat VXPhotoWall::gap() {
    auto screen = UIScreen::mainScreen();
    if (screen->scale() == 2 && screen->bounds().size.height == 667) return 15;
    if (screen->scale() == 3) return 20;
    return 10;
}

// With a gap of 10, index 2 lies at x = 10 + 2 × 62 = 134, y = 10. Index 5 and above share one
// place at the left of a second row.
CGPoint VXPhotoWall::slot(size_t index) const {
    const CGFloat g = gap();
    if (index >= size_t(kMaxPhotos)) return {g, 72};
    return {g + CGFloat(index) * (VXPhoto::kSide + g), 10};
}

CGFloat VXPhotoWall::spaceToPoint(CGPoint a, CGPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

Ref<VXPhoto> VXPhotoWall::addTile() const {
    for (const auto& p : arrayPhotos)
        if (p->tag == VXPhoto::kAddTileTag) return p;
    return nullptr;
}

std::vector<Ref<VXPhoto>> VXPhotoWall::photos() const {
    std::vector<Ref<VXPhoto>> out;
    for (const auto& p : arrayPhotos)
        if (p->getPhotoType() == 0) out.push_back(p);
    return out;
}

// Asks isUploading() and not state, because state starts as kStateUploading before a request
// exists.
bool VXPhotoWall::hasUploadRunning() const {
    return std::any_of(arrayPhotos.begin(), arrayPhotos.end(),
                       [](const Ref<VXPhoto>& p) { return p->getPhotoType() == 0 && p->viewPhoto->isUploading(); });
}

bool VXPhotoWall::hasFailedUpload() const {
    return std::any_of(arrayPhotos.begin(), arrayPhotos.end(), [](const Ref<VXPhoto>& p) {
        return p->getPhotoType() == 0 && p->viewPhoto->state == UploadImageView::kStateFailed;
    });
}

// Gives -1 for a tile no longer on the wall, which callers use to drop late events.
long VXPhotoWall::indexOf(const Ref<VXPhoto>& photo) const {
    auto found = std::find(arrayPhotos.begin(), arrayPhotos.end(), photo);
    return found == arrayPhotos.end() ? -1 : long(found - arrayPhotos.begin());
}

// Appends to the array, so it must be called when the photos are already in, or the add tile would
// not be last.
Ref<VXPhoto> VXPhotoWall::makeAddTile(size_t slotIndex, bool hidden) {
    auto add = make<VXPhoto>(slot(slotIndex), 1);
    add->tag = VXPhoto::kAddTileTag;
    add->delegate = weakSelf<VXPhotoDelegate>();
    add->setHidden(hidden);
    arrayPhotos.push_back(add);
    addSubview(add);
    return add;
}

template <class Fill> void VXPhotoWall::addTile(Fill fill) {
    // The index just before the add tile: two photos and the add tile make three entries, so the
    // new photo goes in at 2. On an empty wall it is 0.
    const size_t k = arrayPhotos.empty() ? 0 : arrayPhotos.size() - 1;
    auto photo = make<VXPhoto>(slot(k), 0);
    photo->tag = VXPhoto::kPhotoTagBase + long(k);
    photo->delegate = weakSelf<VXPhotoDelegate>();
    fill(photo);
    arrayPhotos.insert(arrayPhotos.begin() + long(k), photo);
    addSubview(photo);
    // One entry means the wall was empty and has no add tile yet. It starts hidden, and
    // setEditModel(true) reveals it.
    if (arrayPhotos.size() == 1) makeAddTile(1, true);
    long n = long(arrayPhotos.size()) - 1;
    // Six entries are five photos and the add tile, which has to go because no further photo is
    // accepted.
    if (arrayPhotos.size() == size_t(kMaxPhotos) + 1) {
        if (auto add = addTile()) {
            arrayPhotos.erase(std::find(arrayPhotos.begin(), arrayPhotos.end(), add));
            add->removeFromSuperview();
        }
        n = kMaxPhotos;
    }
    if (auto d = delegate.lock()) d->controllAddPhoto_andPhotos(n, imageIdArray);
    reloadPhotos(true);
}

void VXPhotoWall::addPhoto(const Ref<UIImage>& image, const std::string& referenceURL) {
    if (photos().size() >= size_t(kMaxPhotos)) return;  // a sixth has no slot
    addTile([&](const Ref<VXPhoto>& photo) { photo->setPhotoUrl(image, referenceURL); });
}

void VXPhotoWall::addPhotoWithURL(const std::string& url, const std::string& imageId) {
    if (photos().size() >= size_t(kMaxPhotos)) return;
    addTile([&](const Ref<VXPhoto>& photo) { photo->setPhotoURL(url, imageId); });
}

// Pass a reference of your own and not an element of arrayPhotos: the erase shifts the elements,
// and photo is still used afterwards. Add tiles and tiles not on the wall are ignored.
void VXPhotoWall::deletePhotoByIndex(const Ref<VXPhoto>& photo) {
    const long index = indexOf(photo);
    if (index < 0 || photo->getPhotoType() != 0) return;
    arrayPhotos.erase(arrayPhotos.begin() + index);
    // Matches by value, since these lists follow the order of replies and not of tiles. Nothing is
    // removed if the upload has not reported yet.
    std::erase(imageIdArray, photo->imageId);
    std::erase(imageURLS, photo->imageURL);
    photo->delegate.reset();  // a late upload reply of this tile reaches no one
    photo->removeFromSuperview();
    bool madeAdd = false;
    // A full wall has dropped its add tile, so deleting one of five photos brings a visible one
    // back in slot 4.
    if (!addTile()) {
        makeAddTile(arrayPhotos.size(), false);
        madeAdd = true;
    }
    // Only the add tile is left, so the wall is emptied entirely; the next photo makes a new one.
    if (arrayPhotos.size() == 1) {
        arrayPhotos.front()->removeFromSuperview();
        arrayPhotos.clear();
    }
    reloadPhotos(true);
    const long count = arrayPhotos.empty() ? 0 : long(arrayPhotos.size()) - (madeAdd ? 1 : 0);
    if (auto d = delegate.lock()) d->deletedThePhoto_andPhoto_imageURLS(count, imageIdArray, imageURLS);
}

void VXPhotoWall::setEditModel(bool edit) {
    isEditModel = edit;
    if (!arrayPhotos.empty()) arrayPhotos.back()->setHidden(!edit);
    // Photo tiles gain or lose their drag gesture here, while the add tile just records the flag.
    for (const auto& p : arrayPhotos) p->setEditModel(edit);
    reloadPhotos(false);
}

void VXPhotoWall::reloadPhotos(bool placeLast) {
    // With placeLast false the last tile stays where it is. The empty check keeps the unsigned
    // count from wrapping below zero.
    const size_t count = arrayPhotos.size() - (placeLast || arrayPhotos.empty() ? 0 : 1);
    for (size_t i = 0; i < count; ++i) arrayPhotos[i]->moveToPosition(slot(i));
    const CGRect f = frame();
    setFrame({f.origin.x, f.origin.y, f.size.width, kHeight});
}

void VXPhotoWall::setPhotos(const std::vector<Ref<UIImage>>& images) {
    // Fills an empty wall only. Images past the fifth are left out, and controllAddPhoto_andPhotos
    // is not called.
    if (!arrayPhotos.empty()) return;
    size_t i = 0;
    for (; i < images.size() && i < size_t(kMaxPhotos); ++i) {
        auto photo = make<VXPhoto>(slot(i), 0);
        photo->tag = VXPhoto::kPhotoTagBase + long(i);
        photo->delegate = weakSelf<VXPhotoDelegate>();
        photo->setPhotoUrl(images[i], "");
        arrayPhotos.push_back(photo);
        addSubview(photo);
    }
    makeAddTile(i, true);
    const CGRect f = frame();
    setFrame({f.origin.x, f.origin.y, f.size.width, kHeight});
}

void VXPhotoWall::photoTaped(const Ref<VXPhoto>& photo) {
    auto d = delegate.lock();
    if (!d) return;
    if (photo->getPhotoType() == 1) return d->photoWallAddAction();
    d->photoWallPhotoTaped(indexOf(photo));
}

void VXPhotoWall::photoMoveFinished(const Ref<VXPhoto>& photo) {
    const long from = indexOf(photo);
    if (from < 0) return;
    const size_t photoCount = photos().size();
    size_t nearest = 0;
    CGFloat best = 0;
    // Only slots holding photos compete, so a drop never lands behind the add tile. With a gap of
    // 10 and three photos, a drop at (100, 10) is 90, 28 and 34 away from the slots, so slot 1
    // wins; on a tie the lower index stays.
    for (size_t i = 0; i < photoCount; ++i) {
        const CGFloat d = spaceToPoint(slot(i), photo->frame().origin);
        if (i == 0 || d < best) best = d, nearest = i;
    }
    // Erasing first makes nearest the final index: moving A from 0 to 2 in A, B, C gives B, C and
    // then B, C, A.
    arrayPhotos.erase(arrayPhotos.begin() + from);
    arrayPhotos.insert(arrayPhotos.begin() + long(nearest), photo);
    // The dropped tile is moved even if its index is unchanged, which brings it back into its
    // slot. The screen is told in that case too, with equal indexes.
    for (size_t i = 0; i < arrayPhotos.size(); ++i)
        if (arrayPhotos[i]->getPhotoType() == 0) arrayPhotos[i]->moveToPosition(slot(i));
    if (auto d = delegate.lock()) d->photoWallMovePhotoFromIndex_toIndex(from, long(nearest));
}

void VXPhotoWall::deletePhotoViews(const Ref<VXPhoto>& photo) { deletePhotoByIndex(photo); }

void VXPhotoWall::fixPhotoInTheView_andImage(const Ref<VXPhoto>& photo, const Ref<UIImage>& image) {
    if (auto d = delegate.lock()) d->browserPhotoOnTheView_andImage_andIndex(self<VXPhotoWall>(), image, indexOf(photo));
}

void VXPhotoWall::hadPhoto_imageId_imageURL(const Ref<VXPhoto>& photo, const std::string& id, const std::string& url) {
    if (indexOf(photo) < 0) return;  // a tile deleted meanwhile
    imageIdArray.push_back(id);
    imageURLS.push_back(url);
    if (auto d = delegate.lock()) d->hadPhoto_andPhotos_imageURLS(self<VXPhotoWall>(), imageIdArray, imageURLS);
}

void VXPhotoWall::photoUploadEnded(const Ref<VXPhoto>& photo) {
    if (indexOf(photo) < 0) return;
    if (auto d = delegate.lock()) d->photoWallUploadEnded(self<VXPhotoWall>());
}
