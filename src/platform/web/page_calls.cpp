#include "platform/web/page_calls.h"

#include <emscripten.h>

#include <string>

#include "platform/screen.h"

// The page's functions hang off Module.page, which page.js sets up before it
// loads the program.
EM_ASYNC_JS(int, tenarika_next_key, (), { return await Module.page.nextKey(); });
EM_ASYNC_JS(void, tenarika_wait_for_key, (int milliseconds),
            { await Module.page.keyOrTimeout(milliseconds); });
EM_JS(void, tenarika_show, (const std::uint8_t* pixels, int size),
      { Module.page.show(new Uint8ClampedArray(wasmMemory.buffer, pixels, size)); });
EM_JS(void, tenarika_read_out, (const char* text), { Module.page.readOut(UTF8ToString(text)); });
EM_JS(void, tenarika_beep, (), { Module.page.beep(); });
EM_JS(int, tenarika_query_size, (), { return lengthBytesUTF8(location.search); });
EM_JS(void, tenarika_query, (char* text, int size), { stringToUTF8(location.search, text, size); });
EM_JS(void, tenarika_use_words, (const char* words), { Module.page.useWords(UTF8ToString(words)); });
EM_JS(void, tenarika_set_caption, (const char* caption), { document.title = UTF8ToString(caption); });
EM_JS(void, tenarika_ended, (), { Module.page.ended(); });
EM_JS(void, tenarika_failed, (const char* message), { Module.page.failed(UTF8ToString(message)); });

namespace tenarika::page {

int next_key() { return tenarika_next_key(); }

void wait_for_key(std::chrono::milliseconds longest) {
  tenarika_wait_for_key(static_cast<int>(longest.count()));
}

void show(const std::uint8_t* pixels) { tenarika_show(pixels, kScreenWidth * kScreenHeight * 4); }

void read_out(std::string_view text) { tenarika_read_out(std::string(text).c_str()); }

void beep() { tenarika_beep(); }

std::string query() {
  std::string query(static_cast<std::size_t>(tenarika_query_size()), '\0');
  tenarika_query(query.data(), static_cast<int>(query.size()) + 1);
  return query;
}

void use_words(std::string_view words) { tenarika_use_words(std::string(words).c_str()); }

void set_caption(std::string_view caption) { tenarika_set_caption(std::string(caption).c_str()); }

void ended() { tenarika_ended(); }

void failed(std::string_view message) { tenarika_failed(std::string(message).c_str()); }

}  // namespace tenarika::page
