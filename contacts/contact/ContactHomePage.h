#pragma once
// A person's home page by role, as the contact and group pages open it: a teacher's page by
// the link the API gives (the native teacher page when it gives none or fails), an
// institution's or a student's mobile web page; any other role opens nothing.

#include "platform/uikit/controllers/UIViewController.h"

namespace ContactHomePage {
void open(const Ref<UIViewController>& from, long number, long role);
}
