#pragma once
// The foundation library's twin of the file tool.

#include "foundation/common/detail/FileManagerTool.h"

class VXCFFileManagerTool : public ::detail::FileManagerTool {};
