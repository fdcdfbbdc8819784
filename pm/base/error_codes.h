// Host error numbers (errno) turned into the return codes of the base services.
#pragma once

#include "platform/base.h"

namespace pm {

// The code for a failed host call; io_error is the code for a plain input/output error (EIO),
// which depends on whether the caller was reading or writing.
APIRET error_from_errno(int err, APIRET io_error = ERROR_WRITE_FAULT);

// The code for a failed write, as the file writers return it.
inline APIRET write_error(int err) {
    return error_from_errno(err, ERROR_WRITE_FAULT);
}

}  // namespace pm
