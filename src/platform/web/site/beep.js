// The beep: a short 2 kHz square tone through Web Audio. A browser lets a
// page start sound only from a key press or a touch on it, so until the
// first one the beep is silent; it never fails. On an iPad the sound starts
// only when the audio context is made or resumed at the end of a touch.
// Between beeps the audio context is suspended, so that the browser's audio
// thread sleeps while the page waits.

const TONE_HZ = 2000;
const LENGTH = 0.075;  // seconds
const FADE = 0.005;  // in and out, so the tone does not click
const LEVEL = 0.18;
const AWAKE_AFTER = 0.1;  // seconds the context runs on after a tone, so that the tone is played to its end

let audio = null;
let soundingUntil = 0;
let sleepTimer;
let asleep = false;  // suspended by sleepWhenQuiet, not by the browser

// Suspends the context once the last tone has been played. Its time
// advances only while it runs.
function sleepWhenQuiet() {
  clearTimeout(sleepTimer);
  if (audio.state !== "running") return;
  const left = soundingUntil + AWAKE_AFTER - audio.currentTime;
  if (left > 0) {
    sleepTimer = setTimeout(sleepWhenQuiet, left * 1000);
    return;
  }
  asleep = true;
  audio.suspend().catch(() => {});
}

// Runs the context (after a suspension still under way), then lets it sleep
// again.
function wake() {
  audio.resume().then(() => {
    asleep = false;
    sleepWhenQuiet();
  }, () => {});
}

// Called from the page's key and touch handlers, where the browser allows
// sound to start. The context is "suspended" until then, and "interrupted"
// in Safari after a call or another app took the sound.
export function allowSound() {
  if (navigator.userActivation && !navigator.userActivation.isActive) return;
  try {
    audio ??= new AudioContext();
    wake();
  } catch {
    audio = null;
  }
}

export function beep() {
  // A context that the browser holds suspended (no sound allowed yet, or no
  // audio output) stays silent. While it sleeps its time stands still: the
  // tone is played from there once it runs again.
  if (!audio || (audio.state !== "running" && !asleep)) return;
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
  wake();
}
