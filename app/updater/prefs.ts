import { local } from '../shared/storage';
import { PREFS_KEY } from './constants';

export interface UpdatePrefs {
  autoCheck: boolean;
  autoDownload: boolean;
  autoApplyWhenIdle: boolean;
}

/** Every preference is on unless the stored value is literally false; an unreadable entry means all on. */
export function loadPrefs(): UpdatePrefs {
  let stored: Record<string, unknown> = {};
  try {
    const raw = local.get(PREFS_KEY);
    const parsed: unknown = raw ? JSON.parse(raw) : {};
    if (parsed && typeof parsed === 'object') stored = parsed as Record<string, unknown>;
  } catch {
    stored = {};
  }
  return {
    autoCheck: stored.autoCheck !== false,
    autoDownload: stored.autoDownload !== false,
    autoApplyWhenIdle: stored.autoApplyWhenIdle !== false,
  };
}

/** Merges the given fields into the current preferences and writes the whole object back. */
export function savePrefs(partial: Partial<UpdatePrefs>): UpdatePrefs {
  const next = { ...loadPrefs() };
  for (const key of ['autoCheck', 'autoDownload', 'autoApplyWhenIdle'] as const) {
    if (typeof partial[key] === 'boolean') next[key] = partial[key] as boolean;
  }
  local.set(PREFS_KEY, JSON.stringify(next));
  return next;
}
