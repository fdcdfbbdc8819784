/* Working directory: the current drive and directory follow the document's file. */
#pragma once

#include "platform/all.h"

void FollowFileDirectory(HWND hwndOwner);
