#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "picture/screen.h"
#include "platform/keys.h"

// The page that the program runs in (site/page.js), as the program calls it.
// Only the first two wait, and they wait through Asyncify: the page goes on
// handling its events while the program stands still.
namespace tenarika::page {

// The next key of the page's queue, waiting for one when the queue is empty,
// as its code (page_keys.h): a character's code point as typed, or a
// negative code of a named key, a function key or a tap on the picture.
int next_key();

// Waits until a key is queued or the time is up; returns at once when a key
// is queued already.
void wait_for_key(std::chrono::milliseconds longest);

// Puts the pixels of an area of the picture on the canvas: the area's rows
// one after the other, each pixel the bytes R, G, B, A.
void show(const std::uint8_t* pixels, const Area& area);

// The screen as text, a line for each piece, for assistive technology.
void read_out(std::string_view text);

// Has the page call build(context) once the browser has made the next
// frame, while the program waits: the text for the reader is made after
// the frame that shows the picture, off the way from a key to its frame.
// The page keeps the latest request only.
void read_out_after_frame(void (*build)(void*), void* context);

// The screen's choices for the page's controls: a line for each control,
// the pixel of the picture that a tap on it taps and the text it shows
// ("100,136 訂正しない"), or empty where none is offered.
void offer_choices(std::string_view lines);

void beep();
void rising_notes();

// Whether the program shows the title screen, where the pupil has no work
// in hand (a teacher's lesson in the middle is kept in the tab and goes on
// after a new start): there the page may start again with a new build.
void showing_title_screen(bool showing);

// A seed for the puzzles from the browser's entropy
// (crypto.getRandomValues), so that two pages started in the same second
// draw different puzzles; kept as Module.puzzleSeed, where the tests read
// it.
std::uint32_t puzzle_seed();

// What the pupil uses as the page has it now (body[data-input]): touch or
// keys. A change comes later in the key queue.
Input input();

// The query of the page's address ("?q=8,3,8,3&t=24"), empty when it has
// none.
std::string query();

// The state of a teacher's puzzles that the page keeps in the tab's session
// storage for this copy of the page (Lesson::kept_text), empty when it
// keeps none; and the state to keep from now on. Nothing leaves the tab.
std::string kept_lesson();
void keep_lesson(std::string_view state);

// Shows the page's own texts (its on-screen keys and notices) in the set of
// words named as index.html names it.
void use_words(std::string_view words);

// The page's title, as the browser shows it on its tab.
void set_caption(std::string_view caption);

// The program has ended ("終わり"); the page offers to start again.
void ended();

}  // namespace tenarika::page
