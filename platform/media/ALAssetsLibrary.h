#pragma once
// The photo library over the folder of PhotoLibraryFiles: the saved-photos album ("Camera
// Roll") and one album per other sub-folder. Access follows the photos permission provider;
// results arrive on the main queue, as the platform delivers them.

#include <functional>

#include "platform/foundation/NSError.h"
#include "platform/media/ALAssetsGroup.h"

inline constexpr const char* ALAssetsLibraryErrorDomain = "ALAssetsLibraryErrorDomain";
enum : long {
    ALAssetsLibraryUnknownError = -1,
    ALAssetsLibraryWriteFailedError = -3300,
    ALAssetsLibraryWriteBusyError = -3301,
    ALAssetsLibraryWriteInvalidDataError = -3302,
    ALAssetsLibraryAccessUserDeniedError = -3311,
    ALAssetsLibraryAccessGloballyDeniedError = -3312,
};

enum ALAuthorizationStatus : long {
    ALAuthorizationStatusNotDetermined = 0,
    ALAuthorizationStatusRestricted = 1,
    ALAuthorizationStatusDenied = 2,
    ALAuthorizationStatusAuthorized = 3,
};

class ALAssetsLibrary : public NSObject {
public:
    using GroupBlock = std::function<void(const Ref<ALAssetsGroup>& group, bool* stop)>;
    using FailureBlock = std::function<void(const Ref<NSError>& error)>;

    static ALAuthorizationStatus authorizationStatus();

    // Every group of the types, then nil (the end mark) unless stopped; asks for access first
    // when it was never asked. A refusal calls the failure block instead.
    void enumerateGroupsWithTypes(unsigned long types, GroupBlock block, FailureBlock failure);
    // The asset of a URL, or nil when the URL names none (the failure block is for refused access).
    void assetForURL(const Ref<NSURL>& url, std::function<void(const Ref<ALAsset>&)> result, FailureBlock failure);
    // Saves a photo (JPEG, with its orientation) to the saved-photos album; the completion gets
    // the new asset's URL, or the error.
    void writeImageToSavedPhotosAlbum(const Ref<UIImage>& image, ALAssetOrientation orientation,
                                      std::function<void(const Ref<NSURL>& assetURL, const Ref<NSError>& error)> completion);

    // The stand-in's control: while set, every save fails with this error.
    static void failWritesWith(const Ref<NSError>& error);
};

// UIImageWriteToSavedPhotosAlbum with a completion in place of the target and selector.
void UIImageWriteToSavedPhotosAlbum(const Ref<UIImage>& image, std::function<void(const Ref<NSError>& error)> completion);
