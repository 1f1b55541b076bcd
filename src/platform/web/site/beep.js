// The beep: a short 2 kHz square tone through Web Audio, and the two rising
// notes of a right answer. A browser lets a page start sound only from a key
// press or a touch on it, so until the first one they are silent; they never
// fail. On an iPad the sound starts only when the audio context is made or
// resumed at the end of a touch. Making the audio context takes the browser a
// while: a key or a touch has it made just after the frame that shows the
// key's effect, or at once when the key beeps. Once the pupil has neither
// typed nor heard a sound for a second, the context is suspended, so that the
// browser's audio thread sleeps while the page waits; the next key or sound
// resumes it.

const TONE_HZ = 2000;
const LENGTH = 0.075;  // seconds
const FADE = 0.005;  // in and out, so the tone does not click
const LEVEL = 0.18;
const QUIET_MS = 1000;  // without keys and tones, before the context sleeps
// After a key, when the frame that shows it has been made: a browser lets
// a page start sound this long after the key or the touch (Safari for a
// second, the others for longer).
const MAKE_AFTER_MS = 30;

let audio = null;
let making = null;  // the timer that makes the context
let soundingUntil = 0;  // in the context's time, which advances only while it runs
let awakeUntil = 0;  // in the page's time
let sleepTimer = null;
let asleep = false;  // suspended by the page, not by the browser

// Suspends the context once it has been quiet long enough and the last
// tone has been played.
function sleepWhenQuiet() {
  sleepTimer = null;
  if (audio.state !== "running") return;
  const left = Math.max(awakeUntil - performance.now(), (soundingUntil - audio.currentTime) * 1000 + QUIET_MS);
  if (left > 0) {
    sleepTimer = setTimeout(sleepWhenQuiet, left);
    return;
  }
  asleep = true;
  audio.suspend().catch(() => {});
}

// Keeps the context awake for a while, resuming it if it sleeps (after a
// suspension still under way, too).
function keepAwake() {
  awakeUntil = performance.now() + QUIET_MS;
  if (audio.state === "running" && !asleep) {
    sleepTimer ??= setTimeout(sleepWhenQuiet, QUIET_MS);
    return;
  }
  audio.resume().then(() => {
    asleep = false;
    sleepTimer ??= setTimeout(sleepWhenQuiet, QUIET_MS);
  }, () => {});
}

function makeContext() {
  clearTimeout(making);
  making = null;
  try {
    audio = new AudioContext();
    keepAwake();
  } catch {
    audio = null;
  }
}

// Called from the page's key and touch handlers, where the browser allows
// sound to start. The context is "suspended" until then, and "interrupted"
// in Safari after a call or another app took the sound.
export function allowSound() {
  if (navigator.userActivation && !navigator.userActivation.isActive) return;
  if (audio) keepAwake();
  else making ??= setTimeout(makeContext, MAKE_AFTER_MS);
}

// A square tone of a frequency from start for length seconds, faded in and
// out.
function tone(frequency, start, length) {
  const oscillator = new OscillatorNode(audio, { type: "square", frequency });
  const envelope = new GainNode(audio, { gain: 0 });
  envelope.gain.setValueAtTime(0, start);
  envelope.gain.linearRampToValueAtTime(LEVEL, start + FADE);
  envelope.gain.setValueAtTime(LEVEL, start + length - FADE);
  envelope.gain.linearRampToValueAtTime(0, start + length);
  oscillator.connect(envelope).connect(audio.destination);
  oscillator.start(start);
  oscillator.stop(start + length);
}

// Whether there is a context to play in, made now if a key asked for one.
// Until a key or a touch allowed sound there is none. While it is suspended
// its time stands still: a tone is played from there once it runs.
function ready() {
  if (making) makeContext();
  return audio && audio.state !== "closed";
}

export function beep() {
  if (!ready()) return;
  const now = audio.currentTime;
  // Beeps in quick succession run together instead of piling up.
  if (soundingUntil - now > LENGTH / 2) return;
  tone(TONE_HZ, now, LENGTH);
  soundingUntil = now + LENGTH;
  keepAwake();
}

// A right answer: two short notes, 880 Hz and then 1320 Hz a little longer.
export function risingNotes() {
  if (!ready()) return;
  let start = audio.currentTime;
  for (const [frequency, length] of [[880, 0.09], [1320, 0.15]]) {
    tone(frequency, start, length);
    start += length;
  }
  soundingUntil = start;
  keepAwake();
}
