// The handwritten-meaning ink of the studio, per user: compact integer strokes (0-255 in the writing
// strip), at most 24 strokes of at most 64 points per entry and at most 60 entries, so it never grows
// beyond a few tens of kilobytes of local storage.
import type { KeyValueStore } from './deps';
import { inkKey, type UserId } from './keys';

export interface InkPoint {
  x: number;
  y: number;
}

interface InkEntry {
  t: number;
  s: number[][];
}

const MAX_STROKES = 24;
const MAX_POINTS = 64;
const MAX_ENTRIES = 60;

const toByte = (v: number) => Math.round(Math.min(1, Math.max(0, v)) * 255);

function packStroke(stroke: InkPoint[]): number[] | null {
  const points = (Array.isArray(stroke) ? stroke : []).filter(
    (p) => p && Number.isFinite(p.x) && Number.isFinite(p.y),
  );
  if (points.length === 0) return null;
  const n = points.length;
  const kept = n > MAX_POINTS ? Array.from({ length: MAX_POINTS }, (_, k) => points[Math.round((k * (n - 1)) / (MAX_POINTS - 1))]) : points;
  return kept.flatMap((p) => [toByte(p.x), toByte(p.y)]);
}

function readAll(storage: KeyValueStore, key: string): Record<string, InkEntry> {
  try {
    const parsed = JSON.parse(storage.get(key) ?? '{}');
    return parsed && typeof parsed === 'object' && !Array.isArray(parsed) ? parsed : {};
  } catch {
    return {};
  }
}

export function createInk(storage: KeyValueStore, now: () => number, user: () => UserId) {
  return {
    saveInkStrokes(entryKey: string, strokes: InkPoint[][]): void {
      const key = inkKey(user());
      const all = readAll(storage, key);
      const packed = (Array.isArray(strokes) ? strokes : [])
        .slice(-MAX_STROKES)
        .map(packStroke)
        .filter((s): s is number[] => s !== null);
      if (packed.length === 0) delete all[entryKey];
      else {
        all[entryKey] = { t: now(), s: packed };
        const byAge = Object.entries(all).sort(([, a], [, b]) => (a?.t ?? 0) - (b?.t ?? 0));
        for (let i = 0; i < byAge.length - MAX_ENTRIES; i += 1) delete all[byAge[i][0]];
      }
      storage.set(key, JSON.stringify(all));
    },

    getInkStrokes(entryKey: string): InkPoint[][] {
      const entry = readAll(storage, inkKey(user()))[entryKey];
      if (!entry || !Array.isArray(entry.s)) return [];
      return entry.s.map((flat) => {
        const points: InkPoint[] = [];
        for (let i = 0; i + 1 < flat.length; i += 2) points.push({ x: flat[i] / 255, y: flat[i + 1] / 255 });
        return points;
      });
    },
  };
}
