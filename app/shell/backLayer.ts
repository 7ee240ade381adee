import { useEffect, useRef } from 'react';

/*
 * Overlays that close on the platform's Back action. Each open overlay owns a history entry marked
 * "zelvoBack_<name>"; Back pops it and the overlay closes. When overlays close by code instead, their
 * entries are popped with a single history.back() per microtask, so closing several at once costs one
 * step, and an overlay opening right after another closed reuses that entry instead of stacking.
 */
const PREFIX = 'zelvoBack_';
const keyOf = (name: string) => PREFIX + name;

const openOverlays = new Map<string, () => void>();
const closingQueue = new Set<string>();
let flushScheduled = false;
let awaitingPop = false;
let listening = false;
const settledCallbacks: Array<() => void> = [];

function runSettled(): void {
  for (const fn of settledCallbacks.splice(0)) fn();
}

function currentState(): Record<string, unknown> {
  const s = window.history.state;
  return s && typeof s === 'object' ? { ...(s as Record<string, unknown>) } : {};
}

/** Copy of the state for a new entry: foreign keys kept, back keys only for overlays still open. */
function stateForNewEntry(): Record<string, unknown> {
  const copy: Record<string, unknown> = {};
  for (const [k, v] of Object.entries(currentState())) {
    if (!k.startsWith(PREFIX) || openOverlays.has(k.slice(PREFIX.length))) copy[k] = v;
  }
  return copy;
}

function onPopState(event: PopStateEvent): void {
  if (awaitingPop) {
    awaitingPop = false;
    runSettled();
  }
  const state = (event.state && typeof event.state === 'object' ? event.state : {}) as Record<string, unknown>;
  for (const [name, close] of [...openOverlays]) {
    if (!state[keyOf(name)]) {
      openOverlays.delete(name);
      close();
    }
  }
}

function ensureListening(): void {
  if (listening) return;
  listening = true;
  window.addEventListener('popstate', onPopState);
}

function flushClosingQueue(): void {
  flushScheduled = false;
  const state = currentState();
  const stillOnTop = [...closingQueue].some((name) => state[keyOf(name)]);
  closingQueue.clear();
  if (stillOnTop) {
    awaitingPop = true;
    window.history.back();
  } else {
    runSettled();
  }
}

/**
 * Runs `fn` once the history step of overlays closing now has been taken, so an address rewrite
 * lands on the entry that stays (not on the overlay entry about to be popped).
 */
export function whenBackSettled(fn: () => void): void {
  ensureListening();
  settledCallbacks.push(fn);
  // Give overlays closing in this same turn time to queue their step; if none did, run now.
  setTimeout(() => {
    if (!flushScheduled && !awaitingPop) runSettled();
  }, 0);
}

export function openBackLayer(name: string, onClose: () => void): void {
  ensureListening();
  const state = currentState();
  const reusable = [...closingQueue].filter((n) => state[keyOf(n)]);
  openOverlays.set(name, onClose);
  if (reusable.length > 0) {
    // The entry of an overlay that just closed is still on top: take it over instead of popping it.
    for (const n of reusable) closingQueue.delete(n);
    const next = stateForNewEntry();
    next[keyOf(name)] = true;
    window.history.replaceState(next, '');
    return;
  }
  if (state[keyOf(name)]) return; // already marked (re-registration after a re-render)
  const next = stateForNewEntry();
  next[keyOf(name)] = true;
  window.history.pushState(next, '');
}

/** The overlay closed by other means than Back: pop its entry (batched per microtask). */
export function closeBackLayer(name: string): void {
  if (!openOverlays.delete(name)) return;
  if (!currentState()[keyOf(name)]) return;
  closingQueue.add(name);
  if (!flushScheduled) {
    flushScheduled = true;
    queueMicrotask(flushClosingQueue);
  }
}

export function isBackLayerOpen(name: string): boolean {
  return openOverlays.has(name);
}

/** Registers an overlay while `open` is true; Back runs `onClose`. */
export function useBackLayer(name: string, open: boolean, onClose: () => void): void {
  const closeRef = useRef(onClose);
  closeRef.current = onClose;
  useEffect(() => {
    if (!open) return;
    openBackLayer(name, () => closeRef.current());
    return () => closeBackLayer(name);
  }, [name, open]);
}
