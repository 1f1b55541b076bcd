// Build tool: writes the page's module of key codes (key_codes.js, which
// site/keys.js and site/page.js import) from the program's table of them,
// page_keys.h, so that the page gives the codes the web device reads.
//
//   make_page_keys OUTPUT_JS

#include <cstddef>
#include <fstream>
#include <iostream>

#include "picture/screen.h"
#include "platform/web/page_keys.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_page_keys OUTPUT_JS\n";
    return 2;
  }
  std::ofstream out(argv[1]);
  out << "// The program's codes of the keys that are no characters, as the page's\n"
         "// key queue holds them. Made at build time from the program's table of\n"
         "// them (src/platform/web/page_keys.h): change them there.\n"
         "export const KEY = Object.freeze({\n";
  for (std::size_t place = 0; place < tenarika::kPageNamedKeys.size(); ++place) {
    out << "  " << tenarika::kPageNamedKeys[place].name << ": " << tenarika::named_key_code(place) << ",\n";
  }
  out << "});\n"
         "\n"
         "// Function key n, 1 to 12.\n"
         "export const functionKey = (n) => "
      << tenarika::kFirstFunctionKeyCode + 1
      << " - n;\n"
         "\n"
         "// A tap on pixel (x, y) of the "
      << tenarika::kScreenWidth << " x " << tenarika::kScreenHeight
      << " picture.\n"
         "export const tapKey = (x, y) => "
      << tenarika::kFirstTapCode << " - (y * " << tenarika::kScreenWidth << " + x);\n";
  out.close();
  if (!out) {
    std::cerr << "make_page_keys: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
