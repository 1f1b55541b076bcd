#pragma once

#include <memory>
#include <string_view>

#include "platform/device.h"

namespace tenarika {

// Opens the program's window with its caption; throws std::runtime_error
// when no window can be had (no display).
std::unique_ptr<Device> open_window(std::string_view caption);

// Tells the user of a fault that ends the program: in a message box with
// the caption where there is a display, and on standard error.
void report_fatal(std::string_view caption, std::string_view message);

}  // namespace tenarika
