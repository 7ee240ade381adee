import { beforeEach, describe, expect, it } from 'vitest';
import { isSswToolkitEnabled, rememberSswToolkitOn, SSW_TOOLKIT_SWITCH_KEY } from './toolkitSwitch';

beforeEach(() => {
  localStorage.clear();
  sessionStorage.clear();
});

describe('the toolkit switch', () => {
  // [link, window value, device value] -> [enabled, window value after, device value after]
  it.each([
    ['', null, null, true, null, null],
    ['?ssw=1', null, 'false', true, 'true', 'false'],
    ['?ssw=true', 'false', null, true, 'true', null],
    ['?ssw=0', null, 'true', false, 'false', null],
    ['?ssw=false', 'true', 'true', false, 'false', null],
    ['?ssw=maybe', null, 'false', false, null, 'false'],
    ['', 'false', 'true', false, 'false', 'true'],
    ['', 'true', 'false', true, 'true', 'false'],
    ['', null, '0', false, null, '0'],
    ['', null, '1', true, null, '1'],
    ['', 'junk', 'false', false, 'junk', 'false'],
  ])('link %j, window %j, device %j', (search, inWindow, onDevice, enabled, windowAfter, deviceAfter) => {
    if (inWindow !== null) sessionStorage.setItem(SSW_TOOLKIT_SWITCH_KEY, inWindow);
    if (onDevice !== null) localStorage.setItem(SSW_TOOLKIT_SWITCH_KEY, onDevice);
    expect(isSswToolkitEnabled(search)).toBe(enabled);
    expect(sessionStorage.getItem(SSW_TOOLKIT_SWITCH_KEY)).toBe(windowAfter);
    expect(localStorage.getItem(SSW_TOOLKIT_SWITCH_KEY)).toBe(deviceAfter);
  });

  it('stays on after the passport was opened, until a link turns it off', () => {
    localStorage.setItem(SSW_TOOLKIT_SWITCH_KEY, 'false');
    rememberSswToolkitOn();
    expect(isSswToolkitEnabled('')).toBe(true);
    expect(isSswToolkitEnabled('?ssw=0')).toBe(false);
    expect(isSswToolkitEnabled('')).toBe(false);
  });
});
