#pragma once
// An album of the photo library: one folder, its assets in file-name order.

#include <functional>
#include <string>
#include <vector>

#include "platform/media/ALAsset.h"

enum ALAssetsGroupType : unsigned long {
    ALAssetsGroupLibrary = 1 << 0,
    ALAssetsGroupAlbum = 1 << 1,
    ALAssetsGroupEvent = 1 << 2,
    ALAssetsGroupFaces = 1 << 3,
    ALAssetsGroupSavedPhotos = 1 << 4,
    ALAssetsGroupPhotoStream = 1 << 5,
    ALAssetsGroupAll = 0xFFFFFFFF,
};

inline constexpr const char* ALAssetsGroupPropertyName = "ALAssetsGroupPropertyName";
inline constexpr const char* ALAssetsGroupPropertyType = "ALAssetsGroupPropertyType";
inline constexpr const char* ALAssetsGroupPropertyURL = "ALAssetsGroupPropertyURL";

class ALAssetsGroup : public NSObject {
public:
    ALAssetsGroup(std::string folder, ALAssetsGroupType type) : folder_(std::move(folder)), type_(type) {}

    Json valueForProperty(const std::string& property) const;
    long numberOfAssets() const;
    // Each asset in order, then once more with nil (the platform's end mark) unless stopped.
    void enumerateAssetsUsingBlock(const std::function<void(const Ref<ALAsset>&, unsigned long index, bool* stop)>& block) const;
    // The thumbnail of the last asset; nil for an empty album.
    Ref<UIImage> posterImage() const;

private:
    std::vector<Ref<ALAsset>> assets() const;
    std::string folder_;
    ALAssetsGroupType type_;
};
