#include <exception>
#include <memory>

#include "frame/flow.h"
#include "frame/program.h"
#include "platform/sdl/window.h"

int main() {
  try {
    std::unique_ptr<tenarika::Device> window = tenarika::open_window();
    auto program = std::make_unique<tenarika::Program>(*window);
    tenarika::run_program(*program);
  } catch (const std::exception& fault) {
    tenarika::report_fatal(fault.what());
    return 1;
  }
  return 0;
}
