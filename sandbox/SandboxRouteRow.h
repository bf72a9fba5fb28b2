#pragma once
// One row of a route group's table: the method, the path and the handler that answers it, so a
// group's installer registers its routes in one loop over the rows.

template <class Handler> struct SandboxRouteRow {
    const char* method;
    const char* path;
    Handler handle;
};
