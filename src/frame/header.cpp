#include "frame/header.h"

namespace tenarika {

void HEADER(Runtime& rt, std::string_view MSGDATA) {
  rt.PsCOLOR(std::nullopt, 4);
  rt.PsCLS(ClsMode::TextOnly);
  rt.PsLINE(0, 0, 639, 40, 9, LineKind::FilledBox);
  rt.PsLINE(4, 4, 635, 36, 3, LineKind::FilledBox);
  rt.PsSYMBOL40(MSGDATA, 20, 6, 2, 2, 15);
}

}  // namespace tenarika
