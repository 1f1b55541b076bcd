// A small client of classic W3C WebDriver over HTTP, the protocol that
// WebKitWebDriver speaks: starts the driver on a free port of 127.0.0.1,
// opens a session and sends it commands.
import { spawn } from "node:child_process";
import { closeSync, openSync } from "node:fs";
import { createServer } from "node:net";

// The key under which WebDriver passes a reference to an element.
const ELEMENT = "element-6066-11e4-a52e-4f735466cecf";

async function send(base, method, path, body) {
  const response = await fetch(`${base}${path}`, {
    method,
    headers: { "Content-Type": "application/json; charset=utf-8" },
    body: method === "POST" ? JSON.stringify(body ?? {}) : undefined,
  });
  const { value } = await response.json();
  if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${value.error}: ${value.message}`);
  return value;
}

function freePort() {
  return new Promise((done, failed) => {
    const server = createServer().once("error", failed);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => done(port));
    });
  });
}

// Starts the driver, its output going to logFile; resolves once it is ready.
export async function startDriver(binary, logFile) {
  const port = await freePort();
  const log = openSync(logFile, "w");
  const driver = spawn(binary, [`--port=${port}`, "--host=127.0.0.1"], { stdio: ["ignore", log, log] });
  closeSync(log);
  const base = `http://127.0.0.1:${port}`;
  for (let tries = 0; ; ++tries) {
    const ready = await send(base, "GET", "/status").then((status) => status.ready, () => false);
    if (ready) break;
    if (tries === 100 || driver.exitCode !== null) {
      driver.kill();
      throw new Error(`${binary} did not start (see ${logFile})`);
    }
    await new Promise((done) => setTimeout(done, 100));
  }
  return {
    base,
    stop: () => new Promise((done) => (driver.exitCode !== null ? done() : driver.once("exit", done).kill())),
  };
}

export async function newSession(driver, capabilities) {
  const { sessionId } = await send(driver.base, "POST", "/session", { capabilities: { alwaysMatch: capabilities } });
  const base = `${driver.base}/session/${sessionId}`;
  const command = (method, path, body) => send(base, method, path, body);
  return {
    command,
    // The reference to the first element that the CSS selector finds.
    async element(selector) {
      const found = await command("POST", "/element", { using: "css selector", value: selector });
      return { [ELEMENT]: found[ELEMENT] };
    },
    end: () => command("DELETE", ""),
  };
}
