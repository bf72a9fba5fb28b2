#pragma once
// The sandbox's learning headlines and subject banners: "/news/body" answers each channel with
// its own articles, page by page on next_cursor, with banners on a first page only;
// "/search/getcategorybanner" answers each top subject with its own banner (none for some).

#include "sandbox/SandboxServer.h"

void installHomeRoutes(SandboxServer& server);
