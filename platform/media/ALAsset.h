#pragma once
// One photo or movie of the photo library: a file under the library folder.

#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"
#include "platform/uikit/images/UIImage.h"

class NSURL;
class ALAssetRepresentation;

inline constexpr const char* ALAssetPropertyType = "ALAssetPropertyType";
inline constexpr const char* ALAssetPropertyAssetURL = "ALAssetPropertyAssetURL";
inline constexpr const char* ALAssetPropertyDate = "ALAssetPropertyDate";  // seconds since 1970
inline constexpr const char* ALAssetPropertyOrientation = "ALAssetPropertyOrientation";
inline constexpr const char* ALAssetPropertyDuration = "ALAssetPropertyDuration";
inline constexpr const char* ALAssetTypePhoto = "ALAssetTypePhoto";
inline constexpr const char* ALAssetTypeVideo = "ALAssetTypeVideo";
inline constexpr const char* ALAssetTypeUnknown = "ALAssetTypeUnknown";

// The same values as UIImageOrientation.
using ALAssetOrientation = UIImageOrientation;

class ALAsset : public NSObject {
public:
    explicit ALAsset(std::string path) : path_(std::move(path)) {}

    // The properties above as JSON values (the URL as its text); null for an unknown name.
    Json valueForProperty(const std::string& property) const;
    // A square of 150 pixels (75 points at scale 2), the photo filling it; nil when the file
    // no longer decodes.
    Ref<UIImage> thumbnail() const;
    // The photo scaled to fit inside 150 pixels, its aspect kept.
    Ref<UIImage> aspectRatioThumbnail() const;
    Ref<ALAssetRepresentation> defaultRepresentation() const;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

class ALAssetRepresentation : public NSObject {
public:
    explicit ALAssetRepresentation(std::string path) : path_(std::move(path)) {}
    std::string filename() const;
    long long size() const;
    Ref<NSURL> url() const;
    double scale() const { return 1; }
    ALAssetOrientation orientation() const;
    // The pixels as stored (not turned); the orientation says how to show them.
    Ref<UIImage> fullResolutionImage() const;
    // Upright and no larger than the main screen in pixels.
    Ref<UIImage> fullScreenImage() const;

private:
    std::string path_;
};
