#pragma once
// Who hears the photo editor's changes, apart from the editor itself, so an opener in another
// folder implements it without the editor's header (it opens the editor by its key).

#include "platform/foundation/NSObject.h"

class UIImage;

class EditPhotoViewControllerDelegate {
public:
    virtual ~EditPhotoViewControllerDelegate() = default;
    // The new photo, or nil when it was deleted.
    virtual void photoHasChanged(const Ref<UIImage>& image) = 0;
};
