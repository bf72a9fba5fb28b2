#pragma once
// The routes web pages and the web page screen reach: favourites (add answers 3000 for one
// already kept; the sample ones listed by kind and page, one of them refusing removal), the picture upload (kept for inspection, JPEG only, served back at the address
// it answers), and the sample pages and the lesson video under /pages/ and /media/.

#include <memory>
#include <string>
#include <vector>

#include "sandbox/SandboxServer.h"

class WebRoutes {
public:
    static constexpr long kAlreadyFavouriteCode = 3000;
    static constexpr long kFirstUploadId = 100001;
    // Where the upload of an id is served ("{{base}}" standing for the server's address).
    static std::string uploadAddress(const std::string& id);

    explicit WebRoutes(SandboxServer& server);

    struct Upload {
        std::string fileName, contentType, content;
    };
    std::vector<Upload> uploads() const;

    // The folders of the sample pages and of the generated lesson video.
    static std::string pagesDirectory();
    static std::string mediaDirectory();

private:
    struct State;
    std::shared_ptr<State> state_;
};
