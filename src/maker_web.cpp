// The link maker's program, for the page teacher.html: the program's own
// reading of a lesson as a teacher types it (frame/lesson_maker.h), called
// by the page's script with the text and the choices (the answers kept
// back, easy words, the free rule of the numbers' order), answered as JSON:
//   {"query": "?q=...", "fault": "...",
//    "lines": [{"kind": "puzzle", "puzzle": "8,3,8,3=24", "shown": "...", "reading": "..."}, ...]}
// kind: "blank", "puzzle", "no-answers" or "fault". The answer is the
// page's to free. The link's options export the function
// (-sEXPORTED_FUNCTIONS in src/platform/web/CMakeLists.txt).

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "frame/lesson_maker.h"
#include "frame/texts.h"

namespace {

std::string json_string(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      json += escaped;
    } else {
      json += c;
    }
  }
  return json + "\"";
}

std::string_view kind_name(tenarika::MadeLine::Kind kind) {
  using Kind = tenarika::MadeLine::Kind;
  switch (kind) {
    case Kind::Blank:
      return "blank";
    case Kind::Puzzle:
      return "puzzle";
    case Kind::NoAnswers:
      return "no-answers";
    case Kind::Fault:
      break;
  }
  return "fault";
}

std::string json_of(const tenarika::MadeLink& made) {
  std::string json =
      "{\"query\":" + json_string(made.query) + ",\"fault\":" + json_string(made.fault) + ",\"lines\":[";
  for (std::size_t i = 0; i < made.lines.size(); ++i) {
    const tenarika::MadeLine& line = made.lines[i];
    if (i > 0) json += ',';
    json += "{\"kind\":" + json_string(kind_name(line.kind)) + ",\"puzzle\":" + json_string(line.puzzle) +
            ",\"shown\":" + json_string(line.shown) + ",\"reading\":" + json_string(line.reading) + "}";
  }
  return json + "]}";
}

}  // namespace

extern "C" char* tenarika_make_link(const char* typed, int answers_kept_back, int easy_words,
                                    int free_order) {
  tenarika::RunOptions choices;
  choices.answers = answers_kept_back ? tenarika::Answers::KeptBack : tenarika::Answers::Shown;
  choices.words = easy_words ? *tenarika::word_set_named("easy") : 0;
  choices.rule = free_order ? tenarika::OrderRule::Free : tenarika::OrderRule::Typed;
  const std::string json = json_of(tenarika::make_link(typed, choices));
  char* answer = static_cast<char*>(std::malloc(json.size() + 1));
  if (answer != nullptr) std::memcpy(answer, json.c_str(), json.size() + 1);
  return answer;
}
