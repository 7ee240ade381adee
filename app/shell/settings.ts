import { local } from '../shared/storage';

export const DARK_MODE_KEY = 'zelvo_darkmode';
export const SOUND_SETTINGS_KEY = 'zelvo_sound_settings';
const OLD_SOUND_KEY = 'zelvo_sound';
export const NOTIF_SOUND_KEY = 'zelvo_notif_sound';
export const SHOW_BADGES_KEY = 'zelvo_show_badges';

export interface SoundSettings {
  sound: boolean;
  vibration: boolean;
}

export function readDarkMode(): boolean {
  return local.get(DARK_MODE_KEY) === 'true';
}

export function applyDarkMode(dark: boolean): void {
  const root = document.documentElement;
  root.classList.toggle('dark-mode', dark);
  root.classList.toggle('light-mode', !dark);
  document.querySelector('meta[name="theme-color"]:not([media])')?.setAttribute('content', dark ? '#1C1C1E' : '#0066CC');
}

export function storeDarkMode(dark: boolean): void {
  local.set(DARK_MODE_KEY, dark ? 'true' : 'false');
  applyDarkMode(dark);
}

export function readSoundSettings(): SoundSettings {
  const stored = local.getJson<Partial<SoundSettings> | null>(SOUND_SETTINGS_KEY, null);
  return {
    sound: typeof stored?.sound === 'boolean' ? stored.sound : true,
    vibration: typeof stored?.vibration === 'boolean' ? stored.vibration : true,
  };
}

export function storeSoundSettings(settings: SoundSettings): void {
  local.setJson(SOUND_SETTINGS_KEY, settings);
  window.dispatchEvent(new CustomEvent('zelvo:sound-settings', { detail: settings }));
}

/** The tab bar's click: the current settings, or the older single switch when they were never saved. */
export function isClickSoundOn(): boolean {
  if (local.get(SOUND_SETTINGS_KEY) != null) return readSoundSettings().sound;
  return local.get(OLD_SOUND_KEY) !== 'false';
}

function flag(key: string): boolean {
  const v = local.get(key);
  return v == null || v === 'true';
}
export const readNotifSound = () => flag(NOTIF_SOUND_KEY);
export const readShowBadges = () => flag(SHOW_BADGES_KEY);
