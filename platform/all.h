// Everything the application uses of the platform, in one include.
#pragma once

#include "platform/base.h"
#include "platform/code_page.h"
#include "platform/edit_control.h"
#include "platform/file_dialog.h"
#include "platform/graphics.h"
#include "platform/help_manager.h"
#include "platform/types.h"
#include "platform/window.h"
