/*
 * Holds the product catalogue and turns the driver's words into purchase outcomes. The catalogue
 * is read at the first lookup and kept in catalogue_, which setCatalogue() can fill beforehand or
 * replace; SKPaymentQueue and SKProductsRequest both look products up through
 * productWithIdentifier().
 */
#include "platform/store/StoreService.h"

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/storage/Settings.h"

Ref<StoreService> StoreService::shared() { return Singletons::shared<StoreService>(); }

std::optional<StoreOutcome> StoreService::outcomeFromWord(const std::string& word) {
    static const std::pair<const char*, StoreOutcome> kWords[] = {
        {"purchased", StoreOutcome::Purchased},    {"cancelled", StoreOutcome::Cancelled}, {"invalid", StoreOutcome::Invalid},
        {"notallowed", StoreOutcome::NotAllowed},  {"failed", StoreOutcome::Failed},       {"deferred", StoreOutcome::Deferred},
        {"interrupted", StoreOutcome::Interrupted}};
    // The match is exact and case counts: "purchased" gives an outcome, "Purchased" gives nothing.
    for (const auto& [w, outcome] : kWords)
        if (word == w) return outcome;
    return std::nullopt;
}

// {"products": [{"product_id", "title", "description", "price"}, ...]}; a missing or damaged
// file is an empty catalogue.
const std::vector<Ref<SKProduct>>& StoreService::catalogue() {
    // The reference points into catalogue_, so a later setCatalogue() changes what its holder
    // sees.
    if (catalogue_) return *catalogue_;
    // Filled with an empty list before the file is read, so a file that cannot be read is tried
    // and logged once, not at each lookup.
    catalogue_.emplace();
    std::string path = NSStringByAppendingPathComponent(Settings::resourcesPath(), Settings::shared()->string("store.catalogue"));
    auto text = NSStringWithContentsOfFile(path);
    Json file = text ? Json::parse(*text, nullptr, false) : Json();
    const Json& products = jsonArray(file, "products");
    if (!products.is_array()) {
        NSLog("store catalogue {} unreadable", path);
        return *catalogue_;
    }
    for (const Json& entry : products) {
        auto product = make<SKProduct>();
        product->productIdentifier = jsonString(entry, "product_id");
        product->localizedTitle = jsonString(entry, "title");
        product->localizedDescription = jsonString(entry, "description");
        product->price = jsonDouble(entry, "price");
        // An entry without an identifier could not be bought or looked up, so it is left out and
        // the rest still load.
        if (!product->productIdentifier.empty()) catalogue_->push_back(product);
    }
    return *catalogue_;
}

// Returns the catalogue's own object, not a copy. Should two entries share an identifier, the
// first in the file wins.
Ref<SKProduct> StoreService::productWithIdentifier(const std::string& identifier) {
    for (const auto& product : catalogue())
        if (product->productIdentifier == identifier) return product;
    return nullptr;
}
