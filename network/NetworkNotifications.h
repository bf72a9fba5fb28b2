#pragma once
// The network layer's notification names (the user-info keys stay with NetTool).

inline constexpr const char* QVLNetworkingReachabilityDidChangeNotification = "QVLNetworkingReachabilityDidChangeNotification";
