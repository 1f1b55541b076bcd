// The beep: a short 2 kHz square tone through Web Audio. A browser lets a
// page start sound only from a key press or a touch on it, so until the
// first one the beep is silent; it never fails. On an iPad the sound starts
// only when the audio context is made or resumed at the end of a touch.
// Making the audio context takes the browser a while: a key or a touch has
// it made just after the frame that shows the key's effect, or at once when
// the key beeps. Once the pupil has neither typed nor heard a beep for a
// second, the context is suspended, so that the browser's audio thread
// sleeps while the page waits; the next key or beep resumes it.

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

export function beep() {
  if (making) makeContext();
  // Until a key or a touch allowed sound there is no context. While it is
  // suspended its time stands still: the tone is played from there once it
  // runs.
  if (!audio || audio.state === "closed") return;
  const now = audio.currentTime;
  // Beeps in quick succession run together instead of piling up.
  if (soundingUntil - now > LENGTH / 2) return;
  const tone = new OscillatorNode(audio, { type: "square", frequency: TONE_HZ });
  const envelope = new GainNode(audio, { gain: 0 });
  envelope.gain.setValueAtTime(0, now);
  envelope.gain.linearRampToValueAtTime(LEVEL, now + FADE);
  envelope.gain.setValueAtTime(LEVEL, now + LENGTH - FADE);
  envelope.gain.linearRampToValueAtTime(0, now + LENGTH);
  tone.connect(envelope).connect(audio.destination);
  tone.start(now);
  tone.stop(now + LENGTH);
  soundingUntil = now + LENGTH;
  keepAwake();
}
