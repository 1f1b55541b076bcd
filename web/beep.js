// The beep: a short 2 kHz square tone through Web Audio. A browser lets a
// page start sound only from a key press or a touch on it, so until the
// first one the beep is silent; it never fails. On an iPad the sound starts
// only when the audio context is made or resumed at the end of a touch.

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

export function beep() {
  if (!audio || audio.state !== "running") return;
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
}
