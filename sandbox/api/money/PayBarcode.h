#pragma once
// The POS barcode the pay service draws for a purchase ("pay/posCode"): a Code 128 symbol of the
// purchase id as a PNG of the pixel size asked for.

#include <optional>
#include <string>

namespace PayBarcode {
// None for an empty text, a size outside 1…4096 or a text the symbology cannot hold.
std::optional<std::string> png(const std::string& text, int width, int height);
}  // namespace PayBarcode
