import { beforeEach, describe, expect, it } from 'vitest';
import { captureReferralContext, parseReferralCode, referralForListing } from './referral';

const J9 = { id: 'J9', title: '大型ドライバー', ownerId: 'c1', shoukaiFee: 30000 };

describe('parseReferralCode', () => {
  it.each([
    ['empty text is valid and empty', '', { valid: true, empty: true }],
    ['a token for this ad', 'SHK-u1::job::J9', { valid: true, referrerId: 'u1', token: 'SHK-u1::job::J9' }],
    ['a plain id with prefixes', '#zelvo-u2', { valid: true, referrerId: 'u2', token: 'SHK-u2::job::J9' }],
    ['a share link of this ad', 'https://zelvo.jp/s/job/J9?ref=u3&adType=job&companyId=c1', { valid: true, referrerId: 'u3' }],
    ['a link of another ad', 'https://zelvo.jp/s/job/J5?ref=u3&adType=job&adId=J5', { valid: false, reason: 'ad_mismatch', expected: { adType: 'job', adId: 'J9' } }],
    ['a token of another ad', 'SHK-u1::job::J5', { valid: false, reason: 'ad_mismatch' }],
    ['a school token on a job', 'SHK-u1::school::J9', { valid: false, reason: 'ad_mismatch' }],
    ['a link of another company', '?ref=u3&adId=J9&companyId=c2', { valid: false, reason: 'company_mismatch' }],
    ['the applicant\'s own id', 'zelvo-me', { valid: false, reason: 'self_referral' }],
    ['a link with adId but no ref', 'https://zelvo.jp/?adType=job&adId=J9', { valid: false, reason: 'invalid_referrer_id' }],
    ['a token without referrer', 'SHK-::job::J9', { valid: false, reason: 'invalid_format' }],
  ])('%s', (_name, input, expected) => {
    expect(parseReferralCode(input, J9, 'me')).toMatchObject(expected);
  });
});

describe('referral context from an opened link', () => {
  beforeEach(() => {
    localStorage.clear();
    sessionStorage.clear();
  });

  const now = Date.parse('2026-12-13T00:00:00Z');
  const day = 86_400_000;

  it('applies to its own listing for 7 days, for the one who opened it', () => {
    captureReferralContext({ ref: '#zelvo-u5', adType: 'job', adId: 'J9', companyId: 'c1' }, 'me', now);
    expect(sessionStorage.getItem('zelvo_referrer_id')).toBe('#zelvo-u5');
    expect(referralForListing(J9, 'me', now + 6 * day)).toEqual({ referrerId: 'u5', token: 'SHK-u5::job::J9' });
    expect(referralForListing({ ...J9, id: 'J5' }, 'me', now)).toBeNull();
    expect(referralForListing(J9, 'someone-else', now)).toBeNull();
    expect(referralForListing(J9, 'u5', now)).toBeNull();
    expect(referralForListing(J9, 'me', now + 8 * day)).toBeNull();
    expect(localStorage.getItem('zelvo_active_referral_context_v1')).toBeNull();
  });

  it('reads the short record the deep-link reader stores', () => {
    localStorage.setItem('zelvo_active_referral_context_v1', JSON.stringify({ ref: 'u6', adType: 'job', adId: 'J9', companyId: null, at: now }));
    expect(referralForListing(J9, 'me', now + day)).toEqual({ referrerId: 'u6', token: 'SHK-u6::job::J9' });
  });
});
