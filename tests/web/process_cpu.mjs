// The CPU time of this process's descendants (the browser and its helper
// processes that the test started), from /proc: what the engine's processes
// have spent so far, in seconds.
import { execFileSync } from "node:child_process";
import { readdirSync, readFileSync } from "node:fs";

const TICKS_PER_SECOND = Number(execFileSync("getconf", ["CLK_TCK"], { encoding: "utf8" }));

// Fields of /proc/PID/stat after the command's name in parentheses, which
// may hold spaces: state, parent, ... utime and stime are the 12th and 13th.
function processes() {
  const found = [];
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      found.push({ pid: Number(name), parent: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) });
    } catch {
      // The process ended while the list was read.
    }
  }
  return found;
}

export function descendantsCpuSeconds() {
  const all = processes();
  const family = new Set([process.pid]);
  let ticks = 0;
  for (let grown = true; grown; ) {
    grown = false;
    for (const { pid, parent, ticks: own } of all) {
      if (family.has(parent) && !family.has(pid)) {
        family.add(pid);
        ticks += own;
        grown = true;
      }
    }
  }
  return ticks / TICKS_PER_SECOND;
}
