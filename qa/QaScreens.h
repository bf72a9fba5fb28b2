#pragma once

#include <optional>
#include <string>
// The question-and-answer screens' makers, registered on their keys.

void registerQaScreens();

// Whether a page-supplied address may be opened in a question page: http(s) on a host the
// web allow-list admits.
bool qaPageAddressAdmitted(const std::optional<std::string>& url);
