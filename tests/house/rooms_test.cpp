// The rooms of src/ from the ground up: a file includes only files of its
// own room and of the rooms below it, no files include each other in a
// circle, and SDL is included by the window's device alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// From the ground up; the programs (the files of src/ itself) stand on all.
constexpr std::array kRooms{"text",  "picture", "platform", "evaluation", "search", "kit",
                            "entry", "listing", "building", "frame",      ""};

fs::path sources() { return TENARIKA_SOURCES; }

// The room of a path relative to src/: its first folder, or "" for the
// programs.
std::string room_of(const fs::path& relative) {
  return std::distance(relative.begin(), relative.end()) > 1 ? relative.begin()->string() : "";
}

int floor_of(const std::string& room) {
  const auto* found = std::find(kRooms.begin(), kRooms.end(), room);
  return found == kRooms.end() ? -1 : static_cast<int>(found - kRooms.begin());
}

struct Source {
  std::vector<std::string> project_includes;  // relative to src/, as written
  std::vector<std::string> system_includes;
};

// Every C++ file of src/ by its path relative to src/, with its includes.
std::map<std::string, Source> read_sources() {
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::map<std::string, Source> files;
  for (const auto& entry : fs::recursive_directory_iterator(sources())) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    Source& source = files[fs::relative(entry.path(), sources()).generic_string()];
    std::ifstream in(entry.path());
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
      if (!std::regex_search(line, match, kInclude)) continue;
      (match[1] == "\"" ? source.project_includes : source.system_includes).push_back(match[2]);
    }
  }
  return files;
}

// A project include names a file relative to src/, or one beside the file.
std::string resolved(const std::map<std::string, Source>& files, const std::string& file,
                     const std::string& include) {
  const std::string beside = (fs::path(file).parent_path() / include).lexically_normal().generic_string();
  return files.contains(beside) && !files.contains(include) ? beside : include;
}

class Rooms : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::is_directory(sources())) << sources();
    files = read_sources();
    ASSERT_FALSE(files.empty());
  }
  std::map<std::string, Source> files;
};

TEST_F(Rooms, EveryFileStandsInARoom) {
  for (const auto& [file, source] : files) EXPECT_GE(floor_of(room_of(file)), 0) << file;
}

TEST_F(Rooms, IncludesRunDown) {
  for (const auto& [file, source] : files) {
    for (const std::string& include : source.project_includes) {
      const std::string target = resolved(files, file, include);
      if (!files.contains(target)) continue;  // a file the build makes
      EXPECT_LE(floor_of(room_of(target)), floor_of(room_of(file))) << file << " includes " << include;
    }
  }
}

TEST_F(Rooms, NoFilesIncludeEachOtherInACircle) {
  enum class Visit { Open, Done };
  std::map<std::string, Visit> visits;
  std::vector<std::string> path;
  const auto visit = [&](const auto& self, const std::string& file) -> void {
    if (const auto seen = visits.find(file); seen != visits.end()) {
      if (seen->second == Visit::Open) {
        std::ostringstream circle;
        for (auto at = std::find(path.begin(), path.end(), file); at != path.end(); ++at)
          circle << *at << " → ";
        ADD_FAILURE() << "a circle: " << circle.str() << file;
      }
      return;
    }
    visits[file] = Visit::Open;
    path.push_back(file);
    for (const std::string& include : files.at(file).project_includes) {
      const std::string target = resolved(files, file, include);
      if (files.contains(target)) self(self, target);
    }
    path.pop_back();
    visits[file] = Visit::Done;
  };
  for (const auto& [file, source] : files) visit(visit, file);
}

TEST_F(Rooms, OnlyTheWindowsDeviceIncludesSdl) {
  for (const auto& [file, source] : files) {
    if (file.starts_with("platform/sdl/")) continue;
    for (const std::string& include : source.system_includes)
      EXPECT_FALSE(include.starts_with("SDL")) << file;
  }
}

}  // namespace
