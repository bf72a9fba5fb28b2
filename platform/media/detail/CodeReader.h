#pragma once
// Reads bar codes and QR codes from pixels (the camera stand-in's decoder).

#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/CGGeometry.h"

struct UIImageBitmap;

namespace CodeReader {
struct Code {
    std::string type;  // an AVMetadataObjectType…Code
    std::optional<std::string> text;
    CGRect bounds;  // normalised to the whole picture
};
// `region` is normalised to the picture ({0, 0, 1, 1}: all of it); `types` limits what is
// looked for (empty: nothing). At most one code, the first found.
std::vector<Code> read(const UIImageBitmap& bitmap, CGRect region, const std::vector<std::string>& types);
}  // namespace CodeReader
