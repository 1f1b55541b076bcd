#include "support/golden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <vector>

#include "picture/compose.h"
#include "picture/png.h"
#include "picture/screen_text.h"

namespace tenarika::testing {
namespace {

// FNV-1a over the picture's colour indices: one line that changes with any
// pixel.
std::string picture_hash(const Image& image) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const std::uint8_t pixel : image) hash = (hash ^ pixel) * 0x100000001b3u;
  std::ostringstream text;
  text << std::hex << hash;
  return text.str();
}

std::filesystem::path golden_path(std::string_view name) {
  return std::filesystem::path(TENARIKA_GOLDEN_DIR) / (std::string(name) + ".txt");
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// `make golden` asks for the rewrite with TENARIKA_REWRITE_GOLDEN=1; any
// other value, 0 and the empty one included, compares.
bool rewriting() {
  const char* rewrite = std::getenv("TENARIKA_REWRITE_GOLDEN");
  return rewrite != nullptr && std::string_view(rewrite) == "1";
}

void write_file(const std::filesystem::path& path, const std::string& text) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// What the screen fails to show of the statement; empty when it shows it.
std::string unshown(const Shows& shows, ScreenId ended_on, const Screen& screen) {
  std::string fault;
  if (ended_on != shows.screen) {
    fault += "it ends on screen " + std::to_string(static_cast<int>(ended_on)) + ", not on screen " +
             std::to_string(static_cast<int>(shows.screen)) + " (kit/screen_id.h counts them from 0)\n";
  }
  const std::vector<std::string> lines = screen_text(screen);
  if (!shows.line.empty() && std::none_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(shows.line) != std::string::npos;
      })) {
    fault += "no line of its read-out holds \"" + shows.line + "\"\n";
  }
  return fault;
}

}  // namespace

std::string golden_record(std::string_view link, std::string_view keys, int beeps, const Screen& screen) {
  std::string record = link.empty() ? "" : "link: " + std::string(link) + "\n";
  record += "keys: " + std::string(keys) + "\n";
  record += "beeps: " + std::to_string(beeps) + "\n";
  record += "picture: " + picture_hash(compose(screen)) + "\n";
  record += "text layer:\n";
  for (int row = 0; row < kTextRows; ++row) record += "|" + text_row(screen, row) + "\n";
  record += "read out:\n";
  for (const std::string& line : screen_text(screen)) record += line + "\n";
  record += "choices:\n";
  for (const std::string& line : choice_lines(screen)) record += line + "\n";
  return record;
}

void expect_golden(std::string_view name, std::string_view link, std::string_view keys, int beeps,
                   const Screen& screen, const Shows& shows, ScreenId ended_on) {
  const std::string record = golden_record(link, keys, beeps, screen);
  const std::filesystem::path path = golden_path(name);
  if (const std::string fault = unshown(shows, ended_on, screen); !fault.empty()) {
    ADD_FAILURE() << "the case " << name << " does not show what it states, so its golden file "
                  << path.string() << " is neither compared nor rewritten:\n"
                  << fault << "its screen:\n"
                  << record;
    return;
  }
  if (rewriting()) {
    write_file(path, record);
    return;
  }
  const std::string golden = read_file(path);
  if (golden == record) return;
  const std::string actual(std::string(name) + ".actual");
  write_file(actual + ".txt", record);
  write_png(actual + ".png", compose(screen));
  ADD_FAILURE() << "the screen differs from its golden file " << path.string()
                << " (`make golden` rewrites it)\n"
                << "actual, also in " << actual << ".txt and .png:\n"
                << record;
}

}  // namespace tenarika::testing
