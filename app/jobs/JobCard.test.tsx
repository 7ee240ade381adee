// What a job card says to the reader: salary and hours in the reader's language instead of the
// company's Japanese, "applied" only for the viewer's own application, and no button that leads nowhere.
import { act, cleanup, render, screen } from '@testing-library/react';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { changeLanguage, initI18n, t } from '../i18n';
import { hoursText } from './cardValues';
import { JobCard } from './JobCard';
import { normalizeJobListing } from './normalize';
import { salaryDisplay } from './salaryDisplay';
import { loadTestEngine } from '../platform/testing/engine';
import type { JobListing, RawRecord } from './types';

beforeAll(async () => {
  await loadTestEngine();
  initI18n('ja');
});
afterEach(async () => {
  cleanup();
  await changeLanguage('ja');
});

const job = (raw: RawRecord) => normalizeJobListing({ id: 'j1', title: 'タクシー乗務員', company: '博多シティタクシー', ...raw }) as JobListing;

describe('salary line', () => {
  it.each([
    ['月給35万円〜45万円', 'en', '¥350,000–¥450,000 a month'],
    ['月給25〜30万円', 'en', '¥250,000–¥300,000 a month'],
    ['日給15,000円〜', 'en', 'from ¥15,000 a day'],
    ['時給1,000〜1,200円', 'ru', '¥1,000–¥1,200 в час'],
    ['年収480万円〜600万円', 'zh', '年收入 ¥4,800,000–¥6,000,000'],
    ['月給30万円（固定残業代〜20時間分含む）', 'vi', '¥300,000/tháng'],
    ['月給35万円〜45万円', 'ja', '月給35万円〜45万円'],
    ['応相談', 'en', '応相談'],
  ])('%s in %s reads %s', async (salary, lang, expected) => {
    await changeLanguage(lang as 'en');
    expect(salaryDisplay(job({ salary }), lang, t)).toBe(expected);
  });
});

describe('hours', () => {
  it.each([
    ['シフト制', 'en', 'Shift work'],
    ['shift', 'ru', 'Сменный график'],
    ['22:00〜翌8:00', 'en', '22:00–8:00 (next day)'],
    ['8:00〜17:00', 'vi', '8:00–17:00'],
    ['22:00〜翌8:00', 'ja', '22:00〜翌8:00'],
  ])('%s in %s reads %s', async (hours, lang, expected) => {
    await changeLanguage(lang as 'en');
    expect(hoursText(hours, lang, t)).toBe(expected);
  });
});

describe('job card', () => {
  const driver = { userId: 'u-me', residenceCountry: 'JP' };
  const card = (props: Partial<Parameters<typeof JobCard>[0]> = {}) =>
    render(<JobCard job={job({ salary: '月給25万円' })} role="driver" profile={driver} applications={[]} onShowOnMap={() => {}} {...props} />);

  it('says "applied" for the viewer\'s own application only, not for one they referred or withdrew', () => {
    const applied = () => screen.queryByRole('button', { name: '応募済み' });
    card({ applications: [{ jobId: 'j1', applicantId: 'u-friend', referrerId: 'u-me', status: 'submitted' }] });
    expect(applied()).toBeNull();
    cleanup();
    card({ applications: [{ jobId: 'j1', applicantId: 'u-me', status: 'withdrawn' }] });
    expect(applied()).toBeNull();
    cleanup();
    card({ applications: [{ jobId: 'j1', applicantId: 'u-me', status: 'submitted' }] });
    expect(applied()).not.toBeNull();
  });

  it('offers the company no edit button and the agency no pitch button when there is nowhere to go', () => {
    const own = job({ salary: '月給25万円', authorId: 'co-1', acceptsAgencyPitches: true });
    card({ job: own, role: 'company', profile: { userId: 'co-1' } });
    expect(screen.queryByRole('button', { name: '編集する' })).toBeNull();
    cleanup();
    card({ job: own, role: 'agency', profile: { userId: 'ag-1' } });
    expect(screen.queryByRole('button', { name: '候補者を推薦' })).toBeNull();
    cleanup();
    card({ job: own, role: 'company', profile: { userId: 'co-1' }, onEdit: () => {} });
    expect(screen.getByRole('button', { name: '編集する' })).toBeTruthy();
  });

  it('shows no Japanese coded value or salary wording to an English reader', async () => {
    await act(() => changeLanguage('en'));
    card({ job: job({ salary: '月給25万円〜40万円', workHours: 'シフト制', type: '正社員', foreigners: 'foreigners_ok' }) });
    const text = screen.getByRole('article').textContent ?? '';
    expect(text).toContain('¥250,000–¥400,000 a month');
    expect(text).toContain('Shift work');
    expect(text).not.toMatch(/月給|シフト|for_welcome|foreigners_/u);
  });
});
