#pragma once
// The forum's group screens: the groups list and the hot threads of the forum home, a group's
// page with its thread tabs, the mute and report forms.

#include "forum/groups/pages/BBSGroupForbidUserViewController.h"
#include "forum/groups/pages/BBSGroupTabsViewController.h"
#include "forum/groups/pages/BBSGroupViewController.h"
#include "forum/groups/pages/BBSGroupsTableViewController.h"
#include "forum/groups/pages/BBSHotPostsTableViewController.h"
#include "forum/groups/pages/BBSGroupsUserReportViewController.h"
