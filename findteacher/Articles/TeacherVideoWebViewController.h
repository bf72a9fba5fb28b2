#pragma once
// A teacher's video web page: the base web page screen, nothing added.

#include "routing/BaseWebViewController.h"

class TeacherVideoWebViewController : public BaseWebViewController {
public:
    using BaseWebViewController::BaseWebViewController;
};
