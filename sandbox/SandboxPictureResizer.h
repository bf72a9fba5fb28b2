#pragma once
// The picture service's resize suffixes on the sandbox: a GET of
//   <prefix>/<name>@<e>e_<W>w_<H>h_1c_0i_1o_90Q_1x.png
// answers the PNG picture <name> of the folder scaled to fill W × H pixels and cut to that size
// (a zero side follows the other by the picture's proportions; both zero: the picture as it is),
// and records the size asked for, so a test sees what pixel size a client asked. Any other
// path goes on to the routes and static files.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sandbox/SandboxServer.h"

class SandboxPictureResizer {
public:
    struct Asked {
        std::string name;  // the picture's path inside the folder
        int edge = 0;      // the "e" field
        int width = 0, height = 0;
        bool operator==(const Asked&) const = default;
    };

    // Installs the middleware on `server`; it and its record live as long as the server does.
    // Copies of this object read the same record.
    SandboxPictureResizer(SandboxServer& server, std::string prefix, std::string directory);

    // Every suffix form asked for, in order.
    std::vector<Asked> asked() const;
    void clear();

    // Splits a request path into the picture's name and the asked size; false for any other path.
    static bool parse(const std::string& path, const std::string& prefix, Asked* out);

private:
    struct State {
        std::string prefix, directory;
        mutable std::mutex mutex;
        std::vector<Asked> asked;
    };
    std::shared_ptr<State> state_;
};
