#pragma once

#include <memory>

class QApplication;

namespace shell {

/// The health check and an update's replace step get an application that needs no display. Any other start that finds
/// none says so in one line, and the process exits with status 1.
std::unique_ptr<QApplication> createApplication();

} // namespace shell
