import { beforeEach, describe, expect, it } from 'vitest';
import { loadPrefs, savePrefs } from './prefs';
import { compareVersions } from './version';

describe('update preferences', () => {
  beforeEach(() => localStorage.clear());

  it('count a value as off only when it is literally false', () => {
    const cases: [string | null, object][] = [
      [null, { autoCheck: true, autoDownload: true, autoApplyWhenIdle: true }],
      ['{not json', { autoCheck: true, autoDownload: true, autoApplyWhenIdle: true }],
      ['{"autoCheck":false,"autoDownload":"false","autoApplyWhenIdle":0}', { autoCheck: false, autoDownload: true, autoApplyWhenIdle: true }],
    ];
    for (const [stored, expected] of cases) {
      if (stored === null) localStorage.removeItem('zelvo_auto_update_prefs_v1');
      else localStorage.setItem('zelvo_auto_update_prefs_v1', stored);
      expect(loadPrefs()).toEqual(expected);
    }
  });

  it('merge saved fields into the stored object', () => {
    savePrefs({ autoDownload: false });
    savePrefs({ autoApplyWhenIdle: false });
    expect(JSON.parse(localStorage.getItem('zelvo_auto_update_prefs_v1')!)).toEqual({
      autoCheck: true,
      autoDownload: false,
      autoApplyWhenIdle: false,
    });
  });
});

describe('version comparison', () => {
  it('ignores a leading v and pre-release tags', () => {
    const cases: [string, string, number][] = [
      ['1.4.0', '1.3.0', 1],
      ['v1.4.0-beta', '1.4.0', 0],
      ['1.3.0', '1.3.0', 0],
      ['1.10', '1.9.9', 1],
      ['x.y', '0.0.0', 0],
      ['1.2.3', '1.3', -1],
    ];
    for (const [a, b, expected] of cases) expect(Math.sign(compareVersions(a, b)), `${a} vs ${b}`).toBe(expected);
  });
});
