#include "platform/web/page_calls.h"

#include <emscripten.h>

#include <cstdint>
#include <string>

// The page's functions hang off Module.page, which page.js sets up before it
// loads the program.
EM_ASYNC_JS(int, tenarika_next_key, (), { return await Module.page.nextKey(); });
EM_ASYNC_JS(void, tenarika_wait_for_key, (int milliseconds),
            { await Module.page.keyOrTimeout(milliseconds); });
EM_JS(void, tenarika_show, (const std::uint8_t* pixels, int x, int y, int width, int height), {
  Module.page.show(new Uint8ClampedArray(wasmMemory.buffer, pixels, width * height * 4), x, y, width, height);
});
EM_JS(void, tenarika_read_out, (const char* text), { Module.page.readOut(UTF8ToString(text)); });
// A function's pointer is its index in the program's table of functions.
EM_JS(void, tenarika_read_out_after_frame, (std::intptr_t build, void* context),
      { Module.page.readOutAfterFrame(function() { wasmTable.get(build)(context); }); });
EM_JS(void, tenarika_offer_choices, (const char* lines), { Module.page.offerChoices(UTF8ToString(lines)); });
EM_JS(void, tenarika_beep, (), { Module.page.beep(); });
EM_JS(void, tenarika_rising_notes, (), { Module.page.risingNotes(); });
EM_JS(void, tenarika_showing_title_screen, (bool showing), { Module.page.showingTitleScreen(showing); });
EM_JS(std::uint32_t, tenarika_puzzle_seed, (), {
  Module.puzzleSeed = crypto.getRandomValues(new Uint32Array(1))[0];
  return Module.puzzleSeed;
});
EM_JS(bool, tenarika_touch_input, (), { return Module.page.touchInput(); });
EM_JS(int, tenarika_query_size, (), { return lengthBytesUTF8(location.search); });
EM_JS(void, tenarika_query, (char* text, int size), { stringToUTF8(location.search, text, size); });
EM_JS(int, tenarika_kept_lesson_size, (), { return lengthBytesUTF8(Module.page.keptLesson()); });
EM_JS(void, tenarika_kept_lesson, (char* text, int size),
      { stringToUTF8(Module.page.keptLesson(), text, size); });
EM_JS(void, tenarika_keep_lesson, (const char* state), { Module.page.keepLesson(UTF8ToString(state)); });
EM_JS(void, tenarika_use_words, (const char* words), { Module.page.useWords(UTF8ToString(words)); });
EM_JS(void, tenarika_set_caption, (const char* caption), { document.title = UTF8ToString(caption); });
EM_JS(void, tenarika_ended, (), { Module.page.ended(); });

namespace tenarika::page {

int next_key() { return tenarika_next_key(); }

void wait_for_key(std::chrono::milliseconds longest) {
  tenarika_wait_for_key(static_cast<int>(longest.count()));
}

void show(const std::uint8_t* pixels, const Area& area) {
  tenarika_show(pixels, area.left, area.top, area.right - area.left, area.bottom - area.top);
}

void read_out(std::string_view text) { tenarika_read_out(std::string(text).c_str()); }

void offer_choices(std::string_view lines) { tenarika_offer_choices(std::string(lines).c_str()); }

void read_out_after_frame(void (*build)(void*), void* context) {
  tenarika_read_out_after_frame(reinterpret_cast<std::intptr_t>(build), context);
}

void beep() { tenarika_beep(); }

void rising_notes() { tenarika_rising_notes(); }

void showing_title_screen(bool showing) { tenarika_showing_title_screen(showing); }

std::uint32_t puzzle_seed() { return tenarika_puzzle_seed(); }

Input input() { return tenarika_touch_input() ? Input::Touch : Input::Keys; }

std::string query() {
  std::string query(static_cast<std::size_t>(tenarika_query_size()), '\0');
  tenarika_query(query.data(), static_cast<int>(query.size()) + 1);
  return query;
}

std::string kept_lesson() {
  std::string state(static_cast<std::size_t>(tenarika_kept_lesson_size()), '\0');
  tenarika_kept_lesson(state.data(), static_cast<int>(state.size()) + 1);
  return state;
}

void keep_lesson(std::string_view state) { tenarika_keep_lesson(std::string(state).c_str()); }

void use_words(std::string_view words) { tenarika_use_words(std::string(words).c_str()); }

void set_caption(std::string_view caption) { tenarika_set_caption(std::string(caption).c_str()); }

void ended() { tenarika_ended(); }

}  // namespace tenarika::page
