// The link maker (teacher.html) as a teacher uses it: a lesson typed with
// the input method's separators, full-width digits, blanks and the minus
// sign is read beside each line by the program itself, and gives the link
// of the lesson for the page's folder; the link opens that lesson as the
// headless side does; its QR code, read back by a decoder from Debian
// (zbarimg), is the link; the sheet to print holds the puzzles, the QR
// code and the link; the copy button says that it copied; with the numbers
// in any order chosen, its readings and its link are the free rule's.
import { execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { check, work } from "./report.mjs";
import { compareScreen, eventually } from "./screens.mjs";

const TYPED = "8、3、8、3 → 24\n１　１　９　９\n\n+5, −3, 1, 1 = +7\n";
const QUERY = "?q=8,3,8,3=24;1,1,9,9;%2B5,-3,1,1=%2B7";
const READINGS = ["puzzle", "puzzle", "blank", "puzzle", "blank"];

// In the page: types the lesson as an input method leaves it in the text
// area, then what the page shows of it.
function typeLesson(typed) {
  const puzzles = document.getElementById("puzzles");
  puzzles.value = typed;
  puzzles.dispatchEvent(new Event("input"));
  return {
    readings: [...document.querySelectorAll("#readings li")].map((line) => ({ kind: line.className, text: line.textContent })),
    link: document.getElementById("link").href,
    linkShown: !document.getElementById("link").hidden,
    sheet: [...document.querySelectorAll("#sheet-puzzles li")].map((line) => line.textContent),
    sheetQr: document.querySelector("#sheet-qr svg") !== null,
    sheetLink: document.getElementById("sheet-link").textContent,
  };
}

export async function checkMaker(engine, url, viewport) {
  const page = await engine.open(`${url}teacher.html`, viewport);
  const state = await eventually(() => page.evaluate(() => document.body.dataset.notice), (notice) => notice === "none");
  check("link maker: the program's reading starts", state === "none", `state ${state}`);
  const shown = await page.evaluate(typeLesson, TYPED);
  const kinds = shown.readings.map(({ kind }) => kind);
  check("link maker: each line read beside it", JSON.stringify(kinds) === JSON.stringify(READINGS) &&
    shown.readings.every(({ kind, text }) => (kind === "blank") === (text === "")), JSON.stringify(shown.readings));
  check("link maker: the link of the lesson for the page's folder", shown.linkShown && shown.link === url + QUERY,
    `${shown.link} (shown: ${shown.linkShown})`);
  check("link maker: the sheet holds the puzzles, the QR code and the link",
    shown.sheet.length === 3 && shown.sheetQr && shown.sheetLink === shown.link, JSON.stringify(shown.sheet));

  const qr = join(work, `${engine.name}-maker-qr.png`);
  // In sight, for an engine whose element screenshot is cut from the viewport's.
  await page.evaluate(() => document.getElementById("qr").scrollIntoView());
  writeFileSync(qr, await page.screenshot("#qr"));
  const decoded = execFileSync("zbarimg", ["--raw", "-q", qr], { encoding: "utf8" }).trim();
  check("link maker: its QR code read back is the link", decoded === shown.link, `decoded "${decoded}"`);

  await page.tap("#copy");
  const copied = await eventually(() => page.evaluate(() => !document.getElementById("copied").hidden), (is) => is);
  check("link maker: the copy button says it copied", copied, "no word of it");
  // The numbers in any order: 1 1 5 8 make 10 in two lines of the order
  // 8 1 1 5, fractions on the way, and the link says order=free.
  await page.evaluate(() => {
    const box = document.getElementById("free-order");
    box.checked = true;
    box.dispatchEvent(new Event("change"));
  });
  const free = await page.evaluate(typeLesson, "1,1,5,8\n");
  check("link maker: the free rule's lines and level, and its link", free.readings[0]?.text === "２通り　むずかしい" &&
    free.link === `${url}?q=1,1,5,8&order=free`, JSON.stringify(free));
  await page.evaluate(() => {
    const box = document.getElementById("free-order");
    box.checked = false;
    box.dispatchEvent(new Event("change"));
  });
  const faulty = await page.evaluate(typeLesson, "1,2,3\n");
  check("link maker: a line that cannot be read gives no link",
    !faulty.linkShown && faulty.readings[0]?.kind === "fault", JSON.stringify(faulty));
  const errors = await page.errors();
  check("link maker: no page error", errors.length === 0, errors.join("; "));
  await page.close();

  const lesson = await engine.open(shown.link, viewport);
  await compareScreen(lesson, "link maker: its link opens the lesson typed", "", QUERY);
  await lesson.close();
}
