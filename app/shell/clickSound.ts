import { isClickSoundOn } from './settings';

let context: AudioContext | null = null;
let suspendTimer: ReturnType<typeof setTimeout> | undefined;

/** A short tick: 1400 Hz falling to 120 Hz in 30 ms. The context sleeps 1.5 s after the last click. */
export function playTabClick(): void {
  if (!isClickSoundOn()) return;
  try {
    const Ctor = window.AudioContext ?? (window as { webkitAudioContext?: typeof AudioContext }).webkitAudioContext;
    if (!Ctor) return;
    context ??= new Ctor();
    const ctx = context;
    if (ctx.state === 'suspended') void ctx.resume();
    const t0 = ctx.currentTime;
    const osc = ctx.createOscillator();
    const gain = ctx.createGain();
    osc.frequency.setValueAtTime(1400, t0);
    osc.frequency.exponentialRampToValueAtTime(120, t0 + 0.03);
    gain.gain.setValueAtTime(0.06, t0);
    gain.gain.exponentialRampToValueAtTime(0.001, t0 + 0.03);
    osc.connect(gain).connect(ctx.destination);
    osc.start(t0);
    osc.stop(t0 + 0.035);
    clearTimeout(suspendTimer);
    suspendTimer = setTimeout(() => void ctx.suspend().catch(() => undefined), 1500);
  } catch {
    /* audio is a nicety; never let it break navigation */
  }
}
