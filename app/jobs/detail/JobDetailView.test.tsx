// The job detail screen's decisions a driver acts on: whether the apply button may be pressed, when the
// employer's phone unlocks, that a multi-site job never applies without a chosen site, and that a guest's
// report comes back after sign-in.
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { changeLanguage, initI18n } from '../../i18n';
import { normalizeJobListing } from '../normalize';
import { loadTestEngine } from '../../platform/testing/engine';
import type { Application } from '../applications';
import type { JobListing, RawRecord } from '../types';
import { JobDetailView, type JobDetailViewProps } from './JobDetailView';
import { PHONE_NOTICE_MS } from './ActionBar';
import { PENDING_REPORT_KEY, ReportButton } from './ReportButton';

beforeAll(async () => {
  await loadTestEngine();
  initI18n('ja');
});
beforeEach(() => {
  localStorage.clear();
  sessionStorage.clear();
});
afterEach(async () => {
  cleanup();
  vi.useRealTimers();
  await changeLanguage('ja', false);
});

function job(raw: RawRecord = {}): JobListing {
  return normalizeJobListing({
    id: 'job_1', title: '大型ドライバー', company: '青葉運輸', authorId: 'co-aoba', salary: '月給30万円', prefecture: '東京都', city: '江東区',
    phone: '03-1234-5678', ...raw,
  })!;
}

function app(fields: Partial<Application>): Application {
  return { id: 'app_1', serverId: 'app_1', jobId: 'job_1', status: 'submitted', ...fields } as Application;
}

function show(overrides: Partial<JobDetailViewProps> = {}) {
  const props: JobDetailViewProps = {
    job: job(), applications: [], profileData: { userId: 'u-driver', residenceCountry: 'JP' }, userRole: 'driver',
    onBack: vi.fn(), onApply: vi.fn(), onShoukai: vi.fn(), onToggleSave: vi.fn(), onRequireAuthForCall: vi.fn(),
    translate: vi.fn(), ...overrides,
  };
  render(<JobDetailView {...props} />);
  return props;
}

const applyButton = () => document.querySelector<HTMLButtonElement>('[data-action="apply"]');
const callButton = () => document.querySelector<HTMLButtonElement>('[data-action="call"]');

describe('apply button', () => {
  it.each([
    { name: 'no application yet', props: {}, text: '応募する', enabled: true },
    { name: 'a sent application', props: { applications: [app({})] }, text: '応募済み', enabled: false },
    // A record waiting for its retry has not reached the employer: applying again must stay possible.
    { name: 'an application waiting to be re-sent', props: { applications: [app({ id: 'local_1', serverId: undefined, pendingSync: true })] }, text: '応募する', enabled: true },
    { name: 'a withdrawn application', props: { applications: [app({ status: 'withdrawn' })] }, text: '応募する', enabled: true },
    { name: 'a driver living abroad', props: { profileData: { userId: 'u-driver', residenceCountry: 'UZ' } }, text: '日本在住者のみ', enabled: false },
    { name: 'a driver abroad on an international job', props: { profileData: { residenceCountry: 'uz' }, job: job({ isInternational: true }) }, text: '応募する', enabled: true },
    { name: 'a listing the server reports as ended', props: { job: job({ status: 'expired' }) }, text: '受付終了', enabled: false },
    { name: 'a copy read before its end date passed', props: { job: job({ expiresAt: '2020-04-01T00:00:00Z' }) }, text: '受付終了', enabled: false },
    { name: 'a listing with an end date ahead', props: { job: job({ expiresAt: '2999-01-01T00:00:00Z' }) }, text: '応募する', enabled: true },
  ])('$name', ({ props, text, enabled }) => {
    const shown = show(props as Partial<JobDetailViewProps>);
    const button = applyButton()!;
    expect(button.textContent).toBe(text);
    expect(button.disabled).toBe(!enabled);
    fireEvent.click(button);
    expect(shown.onApply).toHaveBeenCalledTimes(enabled ? 1 : 0);
  });

  it('says that an ended listing has ended, and an open one does not', () => {
    show({ job: job({ expiresAt: '2020-04-01T00:00:00Z' }) });
    expect(screen.getByText('この求人の掲載は終了しました')).toBeTruthy();
    cleanup();
    show();
    expect(document.querySelector('[data-banner="listing-ended"]')).toBeNull();
  });

  it('gives the owner an edit button instead of apply', () => {
    const shown = show({ userRole: 'company', profileData: { userId: 'co-aoba' }, onEditJob: vi.fn() });
    expect(applyButton()).toBeNull();
    fireEvent.click(screen.getByText('編集する'));
    expect(shown.onEditJob).toHaveBeenCalledTimes(1);
  });
});

describe('the employer phone', () => {
  // The listing may still carry the number (the owner's copy, an older server): the rule must lock it anyway.
  const interviewOnly = job({ phoneMode: 'interview_only' });
  it.each([
    { name: 'public number, no application', job: job(), apps: [], locked: false },
    { name: 'interview-only, not applied', job: interviewOnly, apps: [], locked: true },
    { name: 'interview-only, application submitted', job: interviewOnly, apps: [app({ status: 'submitted' })], locked: true },
    { name: 'interview-only, application reviewing', job: interviewOnly, apps: [app({ status: 'reviewing' })], locked: true },
    { name: 'interview-only, interview arranged', job: interviewOnly, apps: [app({ status: 'interview', targetPhone: '090-1111-2222' })], locked: false },
    { name: 'interview-only, rejected after the interview', job: interviewOnly, apps: [app({ status: 'rejected', targetPhone: '090-1111-2222', interviewSchedule: { date: '2026-04-01' } })], locked: true },
  ])('$name', ({ job: listing, apps, locked }) => {
    show({ job: listing, applications: apps });
    expect(callButton()!.dataset.locked === 'true').toBe(locked);
  });

  it('explains a locked number for 3.2 seconds', () => {
    vi.useFakeTimers();
    show({ job: job({ phone: '', phoneMode: 'interview_only' }), applications: [app({ status: 'submitted' })] });
    fireEvent.click(callButton()!);
    expect(screen.getByRole('status').textContent).toBe('電話番号は面接確定後に公開されます');
    act(() => {
      vi.advanceTimersByTime(PHONE_NOTICE_MS - 100);
    });
    expect(screen.queryByRole('status')).not.toBeNull();
    act(() => {
      vi.advanceTimersByTime(200);
    });
    expect(screen.queryByRole('status')).toBeNull();
  });

  it('hides branch phones of an interview-only job until the interview', () => {
    const branches = [{ id: 'b1', name: '江東営業所', prefecture: '東京都', city: '江東区', town: '新砂1-1', phone: '03-5555-0001', postalCode: '136-0075' }];
    const listing = normalizeJobListing({ ...job(), phoneMode: 'interview_only', hiringScope: 'branch', branches }, { keepPrivatePhones: true })!;
    show({ job: listing });
    expect(screen.queryByText('03-5555-0001')).toBeNull();
    expect(screen.getByText(/面接時にお知らせします/)).toBeTruthy();
    cleanup();
    show({ job: listing, applications: [app({ status: 'interview' })] });
    expect(screen.getByText('03-5555-0001')).toBeTruthy();
  });
});

describe('a job hired per site', () => {
  const branches = [
    { id: 'b1', name: '江東営業所', prefecture: '東京都', city: '江東区', town: '新砂1-1', phone: '03-5555-0001', postalCode: '136-0075' },
    { id: 'b2', name: '川崎営業所', prefecture: '神奈川県', city: '川崎市', town: '浮島町2-2', phone: '044-555-0002', postalCode: '210-0862' },
  ];

  it('applies only once a site is chosen, with that site', () => {
    const shown = show({ job: job({ hiringScope: 'branch', branches }) });
    fireEvent.click(applyButton()!);
    const confirm = screen.getByText('この勤務地で応募する').closest('button')!;
    expect(confirm.disabled).toBe(true);
    fireEvent.click(confirm);
    expect(shown.onApply).not.toHaveBeenCalled();
    fireEvent.click(screen.getByLabelText(/川崎営業所/));
    fireEvent.click(confirm);
    expect(shown.onApply).toHaveBeenCalledWith(expect.objectContaining({ id: 'job_1' }), { branchId: 'b2', branchName: '川崎営業所' });
  });

  it('marks the site the driver applied to', () => {
    show({ job: job({ hiringScope: 'branch', branches }), applications: [app({ branchId: 'b1', branchName: '江東営業所' })] });
    expect(screen.getByText('✓ 応募先：江東営業所')).toBeTruthy();
  });
});

describe('translate toggle', () => {
  it('fetches once, then flips between translation and original; a new language starts over', async () => {
    await act(() => changeLanguage('en', false));
    const translate = vi.fn(async () => ({ title: 'Heavy truck driver', salary: '¥300,000 / month', source: 'fallback', lang: 'en', complete: true }));
    show({ translate: translate as unknown as JobDetailViewProps['translate'] });
    const title = () => document.querySelector('.jd-title')!.textContent;
    const button = () => document.querySelector<HTMLButtonElement>('[data-action="translate"]')!;
    expect(title()).toBe('大型ドライバー');
    await act(async () => fireEvent.click(button()));
    expect(title()).toBe('Heavy truck driver');
    expect(screen.getByText('¥300,000 / month')).toBeTruthy();
    await act(async () => fireEvent.click(button()));
    expect(title()).toBe('大型ドライバー');
    await act(async () => fireEvent.click(button()));
    expect(title()).toBe('Heavy truck driver');
    expect(translate).toHaveBeenCalledTimes(1);
    await act(() => changeLanguage('ru', false));
    expect(title()).toBe('大型ドライバー');
    expect(button().textContent).toBe('🌐 Перевести на русский');
  });

  it('says when part of the listing stayed in Japanese, and only then', async () => {
    await act(() => changeLanguage('en', false));
    for (const complete of [false, true]) {
      const translate = vi.fn(async () => ({ title: 'Heavy truck driver', description: '[JA] 社長は優しい人です.', source: 'api', lang: 'en', complete }));
      show({ translate: translate as unknown as JobDetailViewProps['translate'] });
      await act(async () => fireEvent.click(document.querySelector<HTMLButtonElement>('[data-action="translate"]')!));
      const note = document.querySelector('[data-translation="partial"]');
      expect(note?.textContent ?? null).toBe(complete ? null : 'Some sentences could not be translated and are shown in Japanese, marked [JA]. Check the original for the exact wording.');
      cleanup();
    }
  });
});

describe('report', () => {
  const api = { report: vi.fn(), block: vi.fn(async () => true), unblock: vi.fn(async () => true) };

  it('sends a guest to sign in and re-opens the same report once after', () => {
    const signIn = vi.fn();
    const { rerender } = render(<ReportButton targetType="job" targetId="job_1" signedIn={false} onRequireSignIn={signIn} api={api} />);
    fireEvent.click(screen.getByText('通報する'));
    fireEvent.click(screen.getByText('ログインして通報する'));
    expect(signIn).toHaveBeenCalledTimes(1);
    expect(JSON.parse(sessionStorage.getItem(PENDING_REPORT_KEY)!)).toEqual({ targetType: 'job', targetId: 'job_1' });
    rerender(<ReportButton targetType="job" targetId="job_1" signedIn onRequireSignIn={signIn} api={api} />);
    expect(screen.getByText('この投稿を通報')).toBeTruthy();
    expect(sessionStorage.getItem(PENDING_REPORT_KEY)).toBeNull();
  });

  it('needs a reason, and shows the server refusal instead of a success', async () => {
    api.report.mockResolvedValueOnce({ ok: false, error: '同じ投稿はすでに通報済みです' });
    render(<ReportButton targetType="job" targetId="job_1" signedIn api={api} />);
    fireEvent.click(screen.getByText('通報する'));
    const submit = screen.getByText('通報を送信する').closest('button')!;
    expect(submit.disabled).toBe(true);
    fireEvent.click(screen.getByLabelText('詐欺・なりすまし'));
    fireEvent.change(screen.getByRole('textbox'), { target: { value: 'x'.repeat(1200) } });
    await act(async () => fireEvent.click(submit));
    expect(api.report).toHaveBeenCalledWith({ targetType: 'job', targetId: 'job_1', reason: 'fraud', note: 'x'.repeat(1000) });
    expect(screen.getByRole('alert').textContent).toBe('同じ投稿はすでに通報済みです');
    expect(screen.queryByText(/通報を受け付けました/)).toBeNull();
  });

  it('blocking lists the job on the device and tells the server', () => {
    render(<ReportButton targetType="job" targetId="job_1" signedIn api={api} />);
    fireEvent.click(screen.getByText('通報する'));
    fireEvent.click(screen.getByText(/この投稿者・企業をブロックする/));
    expect(JSON.parse(localStorage.getItem('zelvo_blocked_targets_v1')!)).toEqual(['job:job_1']);
    expect(api.block).toHaveBeenCalledWith({ targetType: 'job', targetId: 'job_1', reason: 'user_block' });
    fireEvent.click(screen.getByText('ブロック中（タップで解除）'));
    expect(JSON.parse(localStorage.getItem('zelvo_blocked_targets_v1')!)).toEqual([]);
    expect(api.unblock).toHaveBeenCalledTimes(1);
  });
});
