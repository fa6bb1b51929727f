#pragma once

#include "norvane_engine/host/setup.h"

namespace norvane_frame {

/// An offscreen engine with a capture request. When the command line asks for help or is at fault, that has been said,
/// and the error is the status to exit with.
base::Result<norvane_engine::host::Setup, int> parse_options(int argument_count, const char* const* arguments);

} // namespace norvane_frame
