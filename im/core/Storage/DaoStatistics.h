#pragma once
// The process-wide statistics hook of the DAOs. The hooks keep nothing: the counters stay 0.

#include <optional>
#include <string>

#include "platform/foundation/NSObject.h"

class DaoStatistics : public NSObject {
public:
    static Ref<DaoStatistics> sharedInstance();

    long long sqlCount = 0;
    long long cacheCount = 0;

    void logDBOperationSQL(const std::string& sql, const std::string& modelClass);
    void logDBCacheSQL(const std::optional<std::string>& sql, const std::string& modelClass);
    void statistics();
};
