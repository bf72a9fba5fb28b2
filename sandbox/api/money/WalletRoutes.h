#pragma once
// The sandbox's answers for the app's pay result and wallet: the pay-success detail of an
// order ("success" from the order's state, the amount it was paid, its detail link, and the
// sample's tip, next step, share and consultation), the reservation notice of the next step, and
// the version under store review; the wallet's account per user and its history page. The samples live in sandbox/data/routes/wallet.json.

#include <functional>
#include <string>

#include "sandbox/SandboxServer.h"

class OrderRoutes;

namespace WalletRoutes {
inline constexpr const char* kSamplePath = "/sandbox/wallet/sample";
// `coinsOf` (the pay service's coins of an app token) replaces the sample's coin count.
void install(SandboxServer& server, const OrderRoutes& orders, std::function<double(const std::string& token)> coinsOf = nullptr);
// The coins the sample's account holds, which every user starts with.
long openingCoins();
}  // namespace WalletRoutes
