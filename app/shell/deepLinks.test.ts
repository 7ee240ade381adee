import { describe, expect, it } from 'vitest';
import { parseStudyPath, planDeepLink, planNotificationTap, urlSkipsSplash, type DeepLinkContext } from './deepLinks';

const base = 'https://zelvo.test';
const ctx = (over: Partial<DeepLinkContext> = {}): DeepLinkContext => ({ role: null, mapEnabled: true, studioOpen: false, handled: new Set(), ...over });
const plan = (path: string, over: Partial<DeepLinkContext> = {}) => planDeepLink(new URL(path, base), ctx(over));

describe('study links', () => {
  it.each([
    ['/kanji/%E8%BB%8A', { tab: 'kanji', char: '車', query: '' }],
    ['/KANJI/', { tab: 'kanji', char: '', query: '' }],
    ['/vocab', { tab: 'vocab', char: '', query: '' }],
    ['/kanji/%20%E8%BB%8A%20', { tab: 'kanji', char: '車', query: '' }],
    ['/kanjis', null],
    ['/vocab/x', null],
  ])('%s', (path, expected) => {
    expect(parseStudyPath(path)).toEqual(expected);
  });

  it('opens the studio once per link, again after it was closed', () => {
    const first = plan('/kanji/%E8%BB%8A?q=kuruma');
    expect(first.study).toEqual({ tab: 'kanji', char: '車', query: 'kuruma' });
    expect(first.enterApp).toBe(true);
    const handled = new Set([first.onceKey!]);
    expect(plan('/kanji/%E8%BB%8A?q=kuruma', { handled, studioOpen: true }).study).toBeNull();
    expect(plan('/kanji/%E8%BB%8A?q=kuruma', { handled, studioOpen: false }).study).not.toBeNull();
  });
});

describe('search text', () => {
  it.each([
    ['合宿', 'academy'], ['avtomaktab Tokyo', 'academy'], ['trường lái', 'academy'], ['驾校', 'academy'],
    ['車検', 'service'], ['auto  service', 'service'], ['タイヤ交換', 'service'],
    ['driver', 'jobs'], ['大型ドライバー', 'jobs'],
  ])('?q=%s opens %s', (q, tab) => {
    const p = plan(`/?q=${encodeURIComponent(q)}`);
    expect(p.tab).toBe(tab);
    expect(p.search?.target).toBe(tab);
    expect(p.enterApp).toBe(true);
  });
});

describe('listing links', () => {
  it('/s/job/123 opens jobs as a guest, once per listing', () => {
    const p = plan('/s/job/123');
    expect(p).toMatchObject({ enterApp: true, tab: 'jobs', listing: { type: 'job', id: '123' } });
    expect(plan('/s/job/123', { handled: new Set([p.onceKey!]) }).listing).toBeNull();
  });

  it('adId with adType selects the listing type; the ad parameters are consumed', () => {
    const p = plan('/?adId=9&adType=school&ref=abc&companyId=7');
    expect(p.listing).toEqual({ type: 'school', id: '9' });
    expect(p.tab).toBe('academy');
    expect(p.referral).toEqual({ ref: 'abc', adType: 'school', adId: '9', companyId: '7' });
    expect(p.consumed.sort()).toEqual(['adId', 'adType', 'companyId', 'ref']);
  });

  it('ref with adType alone only selects the tab', () => {
    expect(plan('/?ref=x&adType=job', { role: 'driver' }).tab).toBe('jobs');
  });

  it.each([['/s/job/1', true], ['/?adId=3', true], ['/vocab/', true], ['/', false], ['/?q=x', false]])('%s skips the splash: %s', (path, skip) => {
    expect(urlSkipsSplash(new URL(path, base))).toBe(skip);
  });
});

describe('map share links', () => {
  it.each(['/p', '/s/abc123', '/?ll=35.6,139.7', '/?route=x', '/?shareId=1'])('%s opens the map on service', (path) => {
    const p = plan(path);
    expect(p).toMatchObject({ openMap: true, tab: 'service', enterApp: true });
    expect(p.consumed).toEqual([]);
  });

  it('is left alone while the map flag is off', () => {
    expect(plan('/?ll=1,2', { mapEnabled: false }).openMap).toBe(false);
  });
});

describe('tab and subPage', () => {
  it.each([
    ['company', { tab: 'profile', subPage: 'my_ads', signIn: false }, ['tab', 'subPage']],
    ['driver', { tab: 'profile', subPage: 'main', signIn: false }, ['tab', 'subPage']],
    ['guest', { tab: null, subPage: null, signIn: true }, []],
    [null, { tab: null, subPage: null, signIn: false }, []],
  ] as const)('?tab=profile&subPage=my-ads for %s', (role, expected, consumed) => {
    const p = plan('/?tab=profile&subPage=my-ads', { role });
    expect({ tab: p.tab, subPage: p.subPage, signIn: p.signIn }).toEqual(expected);
    expect(p.consumed).toEqual(consumed);
  });

  it('subPage alone means the profile tab', () => {
    expect(plan('/?subPage=company-ssw', { role: 'company' })).toMatchObject({ tab: 'profile', subPage: 'tips_guide' });
  });

  it('ignores an unknown tab', () => {
    expect(plan('/?tab=tools', { role: 'driver' }).tab).toBeNull();
  });

  it('reads the visa toolkit switch', () => {
    expect(plan('/?ssw=1').ssw).toBe('enable');
    expect(plan('/?ssw=false').ssw).toBe('disable');
    expect(plan('/?ssw=maybe').ssw).toBeNull();
  });
});

describe('notification taps', () => {
  it('opens an allowed page', () => {
    expect(planNotificationTap('/?tab=profile&subPage=applications', base, 'driver')).toMatchObject({ tab: 'profile', subPage: 'applications', keepForLater: false });
  });
  it('keeps a refused page for after sign-in and asks to sign in', () => {
    expect(planNotificationTap('https://zelvo.test/?subPage=my-ads', base, 'guest')).toMatchObject({ keepForLater: true, signIn: true, rawTab: 'profile', rawSubPage: 'my-ads' });
  });
  it('keeps the request when no role is set yet', () => {
    expect(planNotificationTap('/?tab=jobs', base, null)).toMatchObject({ keepForLater: true, signIn: false });
  });
  it.each([[undefined], [''], ['/?tab=nowhere'], ['http://[bad']])('ignores %s', (url) => {
    expect(planNotificationTap(url, base, 'driver')).toBeNull();
  });
});
