#pragma once
// The phone's call centre: a live centre's `callEventHandler` hears each call event, on a
// thread that is not the main thread, as the phone delivers them. Events are scripted:
// deliverCallEvent hands one to every live centre and waits until their handlers have run.

#include <functional>
#include <string>

#include "platform/foundation/NSObject.h"

inline constexpr const char* CTCallStateDialing = "CTCallStateDialing";
inline constexpr const char* CTCallStateIncoming = "CTCallStateIncoming";
inline constexpr const char* CTCallStateConnected = "CTCallStateConnected";
inline constexpr const char* CTCallStateDisconnected = "CTCallStateDisconnected";

class CTCall : public NSObject {
public:
    explicit CTCall(std::string state) : callState(std::move(state)) {}
    const std::string callState;
};

class CTCallCenter : public NSObject {
public:
    CTCallCenter();
    ~CTCallCenter() override;
    std::function<void(const Ref<CTCall>&)> callEventHandler;

    // A call event of `state` reaches every centre alive now; returns how many handlers ran.
    static int deliverCallEvent(const std::string& state);
};
