#pragma once
// A teacher's web page: the base web page screen on the teacher page's address, nothing added.

#include "routing/BaseWebViewController.h"

class TeacherWebViewController : public BaseWebViewController {
public:
    using BaseWebViewController::BaseWebViewController;
};
