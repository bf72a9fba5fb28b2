#include "platform/media/detail/CodeReader.h"

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <cmath>

#include "platform/foundation/NSString.h"
#include "platform/media/AVMetadataMachineReadableCodeObject.h"
#include "platform/uikit/UIImage.h"

namespace {
struct Format {
    const char* type;
    ZXing::BarcodeFormat format;
};
constexpr Format kFormats[] = {
    {AVMetadataObjectTypeQRCode, ZXing::BarcodeFormat::QRCode},
    {AVMetadataObjectTypeEAN13Code, ZXing::BarcodeFormat::EAN13},
    {AVMetadataObjectTypeEAN8Code, ZXing::BarcodeFormat::EAN8},
    {AVMetadataObjectTypeCode128Code, ZXing::BarcodeFormat::Code128},
};
}  // namespace

namespace CodeReader {
std::vector<Code> read(const UIImageBitmap& bitmap, CGRect region, const std::vector<std::string>& types) {
    ZXing::BarcodeFormats formats;
    for (const auto& f : kFormats)
        if (std::find(types.begin(), types.end(), f.type) != types.end()) formats |= f.format;
    if (formats.empty() || bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() < size_t(bitmap.width) * size_t(bitmap.height))
        return {};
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
            int lum = (299 * r + 587 * g + 114 * b) / 1000 + (255 - a);  // over white
            luminance[size_t(y - y0) * size_t(x1 - x0) + size_t(x - x0)] = uint8_t(std::min(lum, 255));
        }
    ZXing::ImageView view(luminance.data(), x1 - x0, y1 - y0, ZXing::ImageFormat::Lum);
    ZXing::DecodeHints hints;
    hints.setFormats(formats);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid()) return {};
    Code code;
    for (const auto& f : kFormats)
        if (f.format == result.format()) code.type = f.type;
    std::string text = result.text();
    if (NSString_isValidUTF8(text)) code.text = text;
    auto pos = result.position();
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (const auto& p : {pos.topLeft(), pos.topRight(), pos.bottomRight(), pos.bottomLeft()}) {
        minX = std::min(minX, double(p.x)), maxX = std::max(maxX, double(p.x));
        minY = std::min(minY, double(p.y)), maxY = std::max(maxY, double(p.y));
    }
    code.bounds = {{(x0 + minX) / bitmap.width, (y0 + minY) / bitmap.height},
                   {(maxX - minX) / bitmap.width, (maxY - minY) / bitmap.height}};
    return {code};
}
}  // namespace CodeReader
