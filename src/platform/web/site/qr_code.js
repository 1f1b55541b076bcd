// The QR code of a text as an SVG element, made by qrcode-generator
// (LICENSES/): the dark modules as one black path on white, with the quiet
// zone of four modules around them that a camera needs. Error correction
// M (15 %), or L where the text is too long for M; null where it is too
// long for a QR code at all.
import { qrcode } from "qrcode-generator";

const QUIET_ZONE = 4;
const SVG = "http://www.w3.org/2000/svg";

function modulesOf(text) {
  for (const level of ["M", "L"]) {
    try {
      const code = qrcode(0, level);
      code.addData(text, "Byte");
      code.make();
      return code;
    } catch {
      // Too long at this level.
    }
  }
  return null;
}

export function qrCode(text) {
  const code = modulesOf(text);
  if (code === null) return null;
  const count = code.getModuleCount();
  const size = count + 2 * QUIET_ZONE;
  let path = "";
  for (let row = 0; row < count; ++row) {
    for (let column = 0; column < count; ++column) {
      if (code.isDark(row, column)) path += `M${column + QUIET_ZONE} ${row + QUIET_ZONE}h1v1h-1z`;
    }
  }
  const svg = document.createElementNS(SVG, "svg");
  svg.setAttribute("viewBox", `0 0 ${size} ${size}`);
  svg.setAttribute("shape-rendering", "crispEdges");
  const ground = document.createElementNS(SVG, "rect");
  ground.setAttribute("width", size);
  ground.setAttribute("height", size);
  ground.setAttribute("fill", "#ffffff");
  const modules = document.createElementNS(SVG, "path");
  modules.setAttribute("d", path);
  modules.setAttribute("fill", "#000000");
  svg.append(ground, modules);
  return svg;
}
