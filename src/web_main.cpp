// The program in a web page: runs from the page's load until "終わり" (or
// Break on the title screen); then the page offers to start again. The
// query of the page's address sets up the run (a teacher's puzzles, answers
// kept back, easy words). The page learns when the title screen shows
// without a teacher's lesson, where a new build may take over. The puzzles are seeded from the
// browser's entropy. Nothing here catches: a fault stops the program, and
// the page says so.
#include <memory>

#include "frame/flow.h"
#include "frame/link.h"
#include "frame/program.h"
#include "platform/web/page_calls.h"
#include "platform/web/web_device.h"

int main() {
  tenarika::WebDevice device;
  auto program = std::make_unique<tenarika::Program>(device, tenarika::page::puzzle_seed(),
                                                     tenarika::read_link(tenarika::page::query()));
  tenarika::page::set_caption(program->texts.title.title);
  // A teacher's lesson would start again from its first puzzle with the
  // page, even from the title: a new build waits while one is given.
  tenarika::run_program(*program, [&program](tenarika::ScreenId screen) {
    tenarika::page::showing_title_screen(screen == tenarika::ScreenId::Title && !program->lesson.given());
  });
  tenarika::page::ended();
  return 0;
}
