#pragma once
// The application shell's routes: logout, profile update, interest preferences, push-open
// reports, the launch ads and the store's version lookup.

class SandboxServer;

void installShellRoutes(SandboxServer& server);
