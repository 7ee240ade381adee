// Skilled-worker lanes and hiring tracks of a job: which candidates the company accepts.
import type { Lane, Track } from './presets';

const TRACK_OF: Record<Lane, Track> = { C: 'TRACK_C_JP_READY', B: 'TRACK_B_IN_JP_CONVERT', A: 'TRACK_A_OVERSEAS_SSW' };
const ORDER: Lane[] = ['C', 'B', 'A'];

function lanesIn(value: unknown): Lane[] {
  if (!Array.isArray(value)) return [];
  return ORDER.filter((lane) => value.includes(lane));
}

/**
 * The lanes sent for a job: the chosen ones (a job not open to applicants abroad never keeps "A", even
 * when it was chosen before international was switched off), else all three for international jobs, else C.
 */
export function lanesForJob(chosen: unknown, isInternational: boolean): Lane[] {
  const picked = lanesIn(chosen).filter((lane) => isInternational || lane !== 'A');
  if (picked.length) return picked;
  return isInternational ? ['C', 'B', 'A'] : ['C'];
}

export function tracksFromLanes(lanes: readonly string[]): Track[] {
  const tracks = [...new Set(lanesIn(lanes).map((lane) => TRACK_OF[lane]))];
  return tracks.length ? tracks : ['TRACK_C_JP_READY'];
}

export function lanesFromTracks(tracks: unknown): Lane[] {
  if (!Array.isArray(tracks)) return [];
  return ORDER.filter((lane) => tracks.includes(TRACK_OF[lane]));
}
