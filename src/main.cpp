#include <exception>
#include <memory>
#include <string_view>

#include "frame/flow.h"
#include "frame/program.h"
#include "platform/sdl/window.h"

int main() {
  const std::string_view caption = tenarika::texts::kOrdinaryWords.title.title;
  try {
    std::unique_ptr<tenarika::Device> window = tenarika::open_window(caption);
    auto program = std::make_unique<tenarika::Program>(*window);
    tenarika::run_program(*program);
  } catch (const std::exception& fault) {
    tenarika::report_fatal(caption, fault.what());
    return 1;
  }
  return 0;
}
