import { beforeAll, describe, expect, it } from 'vitest';
import { loadTestEngine } from '../../platform/testing/engine';
import { evaluatePassport, passportChange, passportFacts, visaChoiceOf } from './passportModel';
import { trackPresentation } from './trackPresentation';

beforeAll(loadTestEngine);

const now = Date.UTC(2026, 11, 1, 3);

describe('the passport facts', () => {
  it('put the draft over the profile and the passport over both, without the draft\'s bookkeeping', () => {
    const facts = passportFacts(
      { residenceCountry: 'UZ', jlptLevel: 'N5', targetSector: 'bus' },
      { jlptLevel: 'N4', updatedAt: '2026-11-30T00:00:00Z', sharedMeta: { senderName: 'x' }, candidatePassport: { targetSector: 'truck', visaStatus: '留学' } },
    );
    expect(facts).toEqual({ residenceCountry: 'UZ', jlptLevel: 'N4', targetSector: 'truck', visaStatus: '留学' });
  });

  it.each([
    ['visaStatus', '特定活動', { visaStatus: '特定活動', residesInJapan: true }],
    ['visaStatus', 'overseas', { visaStatus: 'overseas', residesInJapan: false }],
    ['visaStatus', 'made-up', { visaStatus: '', residesInJapan: false }],
    ['japaneseLicenseClass', 'class2', { japaneseLicenseClass: 'class2', hasJapaneseLicense: true }],
    ['japaneseLicenseClass', 'none', { japaneseLicenseClass: 'none', hasJapaneseLicense: false }],
    ['stayDaysConfirmed', ' 120 ', { stayDaysConfirmed: 120 }],
    ['stayDaysConfirmed', '-3', { stayDaysConfirmed: null }],
    ['stayDaysConfirmed', '', { stayDaysConfirmed: null }],
    ['classNkPassDate', '2025-10-01', { classNkPassDate: '2025-10-01' }],
  ])('a change of %s to %j writes %j', (field, value, expected) => {
    expect(passportChange(field, value)).toEqual(expected);
  });

  it('show a candidate abroad without a status as living abroad', () => {
    expect(visaChoiceOf({ residesInJapan: false })).toBe('overseas');
    expect(visaChoiceOf({ visaStatus: '永住者', residesInJapan: true })).toBe('永住者');
    expect(visaChoiceOf({})).toBe('');
  });
});

describe('the passport\'s classification', () => {
  it('moves a driver abroad from preparation to Track B once the passport shows the conversion facts', () => {
    const profile = { residenceCountry: 'UZ' };
    const before = evaluatePassport(passportFacts(profile, {}), now)!;
    expect(before.track.track).toBe('TRACK_PREP');
    expect(before.track.missingItems).toEqual(['SSW_EXAM', 'JAPANESE_N4_OR_JFT', 'STAY_90_DAYS']);
    expect(before.sheet.items).toHaveLength(7);

    const passport = { ...passportChange('visaStatus', '特定活動'), foreignLicenseIssueDate: '2020-01-01', ...passportChange('stayDaysConfirmed', '120') };
    const after = evaluatePassport(passportFacts(profile, { candidatePassport: passport }), now)!;
    expect(after.track.track).toBe('TRACK_B_IN_JP_CONVERT');
    expect(after.track.missingItems).toEqual([]);
    expect(after.sheet.items.find((i) => i.id === 'gaimen_3month_stay_and_validity')?.status).toBe('READY');
  });
});

describe('the track presentation', () => {
  it.each([
    ['C', { japaneseLicenseClass: 'class1_large' }, 'Track C • JP License Ready', '🟢 Holds Japanese license • Ready to drive in as fast as 2 weeks'],
    ['LANE_C_DIRECT', { japaneseLicenseClass: 'class1_medium' }, 'Track C • JP License Ready', '🟢 Holds Japanese driver license • Ready to start in 2–4 weeks'],
    ['TRACK_A_OVERSEAS_SSW', { sector: 'truck', jlptLevel: 'N4' }, 'Track A • Overseas SSW Exam & Stay Ready', '🟡 SSW Sector Exam + Japanese N4/JFT passed • 90-day stay verified'],
    ['A', { sector: 'taxi', jlptLevel: 'N4' }, 'Track A • Overseas SSW Exam & Stay Ready', '🟡 SSW Sector Exam + Japanese N3+ passed • 90-day stay verified'],
    ['LANE_A', { sector: 'truck', jlptLevel: 'n2' }, 'Track A • Overseas SSW Exam & Stay Ready', '🟡 SSW Sector Exam + Japanese N3+ passed • 90-day stay verified'],
    ['lane_b', {}, 'Track B • In Japan (License/Visa Switch)', '🔵 Residing in Japan • Ready in 1–3 months via license conversion / SSW switch'],
    ['something else', {}, 'Track Prep • SSW Preparation Stage', '⚪ Preparing SSW exam, Japanese certificate, and Document Passport'],
  ])('%s with %j', (track, context, label, headline) => {
    const shown = trackPresentation(track, 'en', context);
    expect([shown.shortLabel, shown.headline]).toEqual([label, headline]);
  });

  it('exists in the seven languages', () => {
    for (const lang of ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne']) {
      for (const track of ['C', 'B', 'A', 'PREP']) {
        const shown = trackPresentation(track, lang);
        expect(shown.shortLabel && shown.timeline && shown.headline, `${track} ${lang}`).toBeTruthy();
        if (lang !== 'en') expect(shown.shortLabel, `${track} ${lang}`).not.toBe(trackPresentation(track, 'en').shortLabel);
      }
    }
  });
});
