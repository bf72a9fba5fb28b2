#pragma once
// The common library's file tool.

#include "foundation/common/detail/FileManagerTool.h"

class VXFileManagerTool : public ::detail::FileManagerTool {};
