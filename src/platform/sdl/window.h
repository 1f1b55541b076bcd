#pragma once

#include <memory>
#include <string_view>

#include "platform/device.h"

namespace tenarika {

// Opens the program's window; throws std::runtime_error when no window can
// be had (no display).
std::unique_ptr<Device> open_window();

// Tells the user of a fault that ends the program: in a message box where
// there is a display, and on standard error.
void report_fatal(std::string_view message);

}  // namespace tenarika
