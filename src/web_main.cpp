// The program in a web page: runs from the page's load until "終わり" (or
// Break on the title screen); then the page offers to start again. The
// query of the page's address sets up the run (a teacher's puzzles, answers
// kept back, easy words), and the page says whether touch is the input; a teacher's puzzles are taken up
// where the page kept them in the tab, and the page keeps them again at each change, before it learns that
// the title screen shows, where a new build may take over and the page starts again. The puzzles are seeded
// from the browser's entropy. Nothing here catches: a fault stops the program, and the page says so.
#include <memory>
#include <string>
#include <utility>

#include "frame/flow.h"
#include "frame/link.h"
#include "frame/program.h"
#include "platform/web/page_calls.h"
#include "platform/web/web_device.h"

int main() {
  tenarika::WebDevice device;
  tenarika::RunOptions options = tenarika::read_link(tenarika::page::query());
  options.input = tenarika::page::input();
  auto program =
      std::make_unique<tenarika::Program>(device, tenarika::page::puzzle_seed(), std::move(options));
  tenarika::page::set_caption(program->texts.title.title);
  tenarika::Lesson& lesson = program->lesson;
  std::string kept;
  if (lesson.given() && lesson.resume(tenarika::page::kept_lesson())) kept = lesson.kept_text();
  tenarika::run_program(*program, [&lesson, &kept](tenarika::ScreenId screen) {
    if (lesson.given() && lesson.kept_text() != kept) {
      kept = lesson.kept_text();
      tenarika::page::keep_lesson(kept);
    }
    tenarika::page::showing_title_screen(screen == tenarika::ScreenId::Title);
  });
  tenarika::page::ended();
  return 0;
}
