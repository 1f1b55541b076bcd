// The beep: a short 2 kHz square tone through Web Audio, and the two rising
// notes of a right answer. A browser lets a page start sound only from a key
// press or a touch on it, so until the first one they are silent; they never
// fail. On an iPad the sound starts only when the audio context is made or
// resumed at the end of a touch.

const TONE_HZ = 2000;
const LENGTH = 0.075;  // seconds
const FADE = 0.005;  // in and out, so the tone does not click
const LEVEL = 0.18;

let audio = null;
let soundingUntil = 0;

// Called from the page's key and touch handlers, where the browser allows
// sound to start. The context is "suspended" until then, and "interrupted"
// in Safari after a call or another app took the sound.
export function allowSound() {
  if (navigator.userActivation && !navigator.userActivation.isActive) return;
  try {
    audio ??= new AudioContext();
    if (audio.state !== "running") audio.resume().catch(() => {});
  } catch {
    audio = null;
  }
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

export function beep() {
  if (!audio || audio.state !== "running") return;
  const now = audio.currentTime;
  // Beeps in quick succession run together instead of piling up.
  if (soundingUntil - now > LENGTH / 2) return;
  tone(TONE_HZ, now, LENGTH);
  soundingUntil = now + LENGTH;
}

// A right answer: two short notes, 880 Hz and then 1320 Hz a little longer.
export function risingNotes() {
  if (!audio || audio.state !== "running") return;
  let start = audio.currentTime;
  for (const [frequency, length] of [[880, 0.09], [1320, 0.15]]) {
    tone(frequency, start, length);
    start += length;
  }
  soundingUntil = start;
}
