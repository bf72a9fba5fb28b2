#include "platform/sdk/journal/SDKJournal.h"

#include <algorithm>

Ref<SDKJournal> SDKJournal::shared() { return Singletons::shared<SDKJournal>(); }

long SDKJournal::indexOf(const std::string& entry) const {
    auto it = std::find(entries_.begin(), entries_.end(), entry);
    return it == entries_.end() ? -1 : static_cast<long>(it - entries_.begin());
}
