#pragma once
// Leaving the client for another application and coming back, as the phone does it: the client
// resigns active and enters the background; the other app hands back later, on the main run
// loop at the platform clock, with will-enter-foreground, the URL it opens the client with
// (through UIApplication's URL delivery to the delegate), then did-become-active.

#include <optional>
#include <string>

#include "platform/foundation/NSObject.h"

class AppHandOver : public NSObject {
public:
    static Ref<AppHandOver> shared();

    // The client hands the user to `application` (a name for the journal).
    void leave(const std::string& application);
    // After `after` seconds the user comes back from `application`, with `url` (none: by hand).
    void comeBack(const std::string& application, const std::optional<std::string>& url, double after = 0);
    // Whether the user is in another application now.
    bool isAway() const { return away_; }

private:
    bool away_ = false;
};
