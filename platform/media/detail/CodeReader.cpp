/*
 * Finds at most one bar code or QR code in part of a picture. The wanted types become a bit mask,
 * the region is copied out as 8-bit grey, and the codecs module searches that copy. The result is
 * translated back: the format to its type string, the corners to fractions of the whole picture.
 */
#include "platform/media/detail/CodeReader.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/text/NSString.h"
#include "platform/media/AVMetadataMachineReadableCodeObject.h"
#include "platform/media/codecs/CodeFunctions.h"
#include "platform/uikit/images/UIImage.h"

namespace {
struct Format {
    const char* type;
    CodeFunctions::Format format;
};
// Used in both directions: the bits of the wanted types are joined into the search mask, and the
// found format is turned back into its type. A wanted type absent from this table is ignored.
constexpr Format kFormats[] = {
    {AVMetadataObjectTypeQRCode, CodeFunctions::QRCode},
    {AVMetadataObjectTypeEAN13Code, CodeFunctions::EAN13},
    {AVMetadataObjectTypeEAN8Code, CodeFunctions::EAN8},
    {AVMetadataObjectTypeCode128Code, CodeFunctions::Code128},
};
}  // namespace

namespace CodeReader {
std::vector<Code> read(const UIImageBitmap& bitmap, CGRect region, const std::vector<std::string>& types) {
    unsigned formats = 0;
    for (const auto& f : kFormats)
        if (std::find(types.begin(), types.end(), f.type) != types.end()) formats |= f.format;
    if (formats == 0 || bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() < size_t(bitmap.width) * size_t(bitmap.height))
        return {};
    // Each edge is scaled, rounded and clamped by itself: on a picture 640 wide, 0.25 gives 160,
    // and 1.2 gives 768, cut to 640.
    auto clampTo = [](double v, int limit) { return std::clamp(int(std::lround(v * limit)), 0, limit); };
    int x0 = clampTo(region.origin.x, bitmap.width), y0 = clampTo(region.origin.y, bitmap.height);
    int x1 = clampTo(region.origin.x + region.size.width, bitmap.width);
    int y1 = clampTo(region.origin.y + region.size.height, bitmap.height);
    if (x1 <= x0 || y1 <= y0) return {};

    // Premultiplied ARGB words are B, G, R, A bytes in memory on this machine; a code is dark
    // on light, so transparent pixels count as white.
    std::vector<uint8_t> luminance(size_t(x1 - x0) * size_t(y1 - y0));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            uint32_t p = bitmap.pixels[size_t(y) * size_t(bitmap.width) + size_t(x)];
            int a = int(p >> 24), r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
            // The colours already carry their alpha, so adding 255 - a lays them over white: black
            // at alpha 128 gives 127, a fully transparent pixel 255. The min below matters only
            // for words whose colour exceeds their alpha.
            int lum = (299 * r + 587 * g + 114 * b) / 1000 + (255 - a);  // over white
            luminance[size_t(y - y0) * size_t(x1 - x0) + size_t(x - x0)] = uint8_t(std::min(lum, 255));
        }
    // Without the codecs module no code is found (it logs why).
    const CodeFunctions* reader = CodeFunctions::opened();
    CodeFunctions::Found found;
    if (!reader || !reader->read(luminance.data(), x1 - x0, y1 - y0, formats, &found)) return {};
    Code code;
    for (const auto& f : kFormats)
        if (f.format == found.format) code.type = f.type;
    // Bytes that are not UTF-8 leave the text unset; the code is still reported with its type and
    // bounds.
    if (NSString_isValidUTF8(found.text)) code.text = found.text;
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (const auto& p : found.corners) {
        minX = std::min(minX, p[0]), maxX = std::max(maxX, p[0]);
        minY = std::min(minY, p[1]), maxY = std::max(maxY, p[1]);
    }
    // The corners count from the cut-out, so its origin is added before dividing by the full size:
    // x0 = 160 and minX = 40 on a width of 640 give 0.3125.
    code.bounds = {{(x0 + minX) / bitmap.width, (y0 + minY) / bitmap.height},
                   {(maxX - minX) / bitmap.width, (maxY - minY) / bitmap.height}};
    return {code};
}
}  // namespace CodeReader
