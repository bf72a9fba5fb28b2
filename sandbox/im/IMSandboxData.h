#pragma once
// Sample data of the IM service, read from a JSON file: accounts (token, id, role, name,
// avatar), groups with their members and notice, and history messages stamped "ago" seconds
// before now. "{base}" in a text stands for the marketplace server's address (the pictures).
// The party id 0 stands for every student who signs in: such group memberships and messages are
// made for each student when the sign-in happens (welcomeIMSandboxStudent).

#include <string>

#include <nlohmann/json.hpp>

#include "sandbox/im/IMSandboxService.h"

// The number of history messages read; -1 when the data is no object.
int loadIMSandboxData(IMSandboxService& im, const nlohmann::json& data, const std::string& base);
// The memberships and messages of party 0, made for the student `studentId`.
void welcomeIMSandboxStudent(IMSandboxService& im, const nlohmann::json& data, const std::string& base, long studentId);
