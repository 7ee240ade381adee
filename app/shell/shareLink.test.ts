// A shared listing link travels: share button -> the backend's share page -> the application's own
// link on the public web origin. The backend page copies the path and the referral query into that
// link, so the share link must have exactly the shape the application's deep links read back.
// The check lives in the shell, the one layer that may read both the share button and the deep links.
import { beforeAll, describe, expect, it } from 'vitest';
import { API_BASE, PUBLIC_WEB_ORIGIN } from '../api/config';
import { initI18n } from '../i18n';
import { planDeepLink } from './deepLinks';
import { buildShareLink } from '../jobs/applications/share';

beforeAll(() => initI18n('ja'));

const context = { role: 'guest' as const, mapEnabled: true, studioOpen: false, handled: new Set<string>() };

describe('share links', () => {
  it.each([
    ['a job', { id: 'job_17_ab12cd', title: '大型ドライバー', company: 'さくら運輸', ownerId: 'usr_co' }, 'job'],
    ['a driving school', { id: 'school 2/b', name: 'みどり自動車学校', courses: ['大型二種'], authorId: 'usr_school', isSchool: true }, 'school'],
  ])('of %s open the backend page, whose app link the application reads back', (_name, listing, kind) => {
    const { link } = buildShareLink(listing, '#zelvo-usr_driver');
    const url = new URL(link);
    expect(url.origin + url.pathname).toBe(`${API_BASE}/s/${kind}/${encodeURIComponent(listing.id)}`);

    const appLink = new URL(PUBLIC_WEB_ORIGIN + url.pathname + url.search);
    const plan = planDeepLink(appLink, context);
    expect(plan.listing).toEqual({ type: kind, id: listing.id });
    expect(plan.referral).toEqual({
      ref: 'usr_driver', adType: kind, adId: listing.id, companyId: 'ownerId' in listing ? listing.ownerId : listing.authorId,
    });
  });

  it('of a guest carry no referrer', () => {
    const { link } = buildShareLink({ id: 'job_1', title: 't' }, null);
    expect(new URL(link).searchParams.has('ref')).toBe(false);
  });
});
