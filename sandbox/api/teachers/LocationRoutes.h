#pragma once
// The sandbox's answers of maps and location that depend on the request: teachers around the
// asked centre (list pages and the map's singles and clusters, filtered by subject and sex),
// the provinces, cities, districts and subway lines, and the teacher search around a point.

class SandboxServer;

void installLocationRoutes(SandboxServer& server);
