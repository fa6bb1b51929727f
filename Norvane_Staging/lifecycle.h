#pragma once

namespace shell {

/// Whether the health flag is anywhere on the command line: the process only boots, and exits with the outcome.
bool isHealthCheck();

/// Whether the first argument is the health or the replace flag of an update: no window may be shown.
bool isHeadless();

/// Ends every window's sheet, then the event loop. Main thread only.
void quitApplication();

} // namespace shell
