/*
 * The hooks have empty bodies, so a DAO may call them at any point without effect.
 */
#include "im/core/Storage/DaoStatistics.h"

Ref<DaoStatistics> DaoStatistics::sharedInstance() { return Singletons::shared<DaoStatistics>(); }

void DaoStatistics::logDBOperationSQL(const std::string&, const std::string&) {}
void DaoStatistics::logDBCacheSQL(const std::optional<std::string>&, const std::string&) {}
void DaoStatistics::statistics() {}
