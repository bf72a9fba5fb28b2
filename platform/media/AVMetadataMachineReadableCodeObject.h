#pragma once
// One code the metadata output read: its type, its text and where it stood in the picture
// (normalised to the picture, 0…1).

#include <string>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/CGGeometry.h"

inline constexpr const char* AVMetadataObjectTypeQRCode = "org.iso.QRCode";
inline constexpr const char* AVMetadataObjectTypeEAN13Code = "org.gs1.EAN-13";
inline constexpr const char* AVMetadataObjectTypeEAN8Code = "org.gs1.EAN-8";
inline constexpr const char* AVMetadataObjectTypeCode128Code = "org.iso.Code128";

class AVMetadataObject : public NSObject {
public:
    std::string type;
    CGRect bounds;
};

class AVMetadataMachineReadableCodeObject : public AVMetadataObject {
public:
    // Nil for a code whose content is not text.
    std::optional<std::string> stringValue;
};
