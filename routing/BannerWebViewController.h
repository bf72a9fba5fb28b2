#pragma once
// A web page screen for banners: everything it does is the base page's.

#include "routing/BaseWebViewController.h"

class BannerWebViewController : public BaseWebViewController {};
