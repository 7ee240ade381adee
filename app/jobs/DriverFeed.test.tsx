// The jobs tab over a scripted feed: cards, search, the new-jobs pill, the cached list when the server
// is down, and the block list taking effect without a reload.
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { changeLanguage, initI18n } from '../i18n';
import { blockTarget, unblockTarget } from './blockList';
import DriverFeed from './DriverFeed';
import { FEED_CACHE_KEY, JobFeed } from './jobFeed';
import { loadTestEngine } from './testEngine';
import type { ListingPage, RawRecord } from './types';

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
  await changeLanguage('ja');
});

const jobsOnServer: RawRecord[] = [
  { id: 'tokyo-oogata', title: '大型ドライバー', company: 'さくら運輸', authorId: 'co-sakura', prefecture: '東京都', city: '江東区', salary: '月給30万円', publishedAt: '2026-03-01T09:03:00Z' },
  { id: 'tokyo-route', title: '2tルート配送', company: 'さくら運輸', authorId: 'co-sakura', prefecture: '東京都', city: '大田区', salary: '時給1,400円', publishedAt: '2026-03-01T09:02:00Z' },
  { id: 'osaka-oogata', title: '大型トラック', company: 'なにわ物流', authorId: 'co-naniwa', prefecture: '大阪府', salary: '日給13,000円', publishedAt: '2026-03-01T09:01:00Z' },
];

function scriptedFeed(answer: () => ListingPage<RawRecord>) {
  return new JobFeed({ isVisible: () => true, fetchPage: async () => answer() });
}
const page = (items: RawRecord[]): ListingPage<RawRecord> => ({ items, nextCursor: null, serverTime: '2026-03-01T10:00:00Z', legacy: false });
const titles = () => screen.queryAllByRole('article').map((a) => a.querySelector('h3')?.textContent);

describe('DriverFeed', () => {
  it('shows the feed and narrows it by search in any UI language', async () => {
    const feed = scriptedFeed(() => page(jobsOnServer));
    await feed.refresh();
    render(<DriverFeed feed={feed} userRole="driver" />);
    expect(titles()).toEqual(['大型ドライバー', '2tルート配送', '大型トラック']);
    fireEvent.change(screen.getByRole('searchbox'), { target: { value: 'tokyo 大型' } });
    expect(titles()).toEqual(['大型ドライバー']);
    await act(() => changeLanguage('ru'));
    fireEvent.change(screen.getByRole('searchbox'), { target: { value: 'Токио 大型' } });
    expect(titles()).toEqual(['大型ドライバー']);
  });

  it('holds new jobs behind the pill until it is tapped', async () => {
    let server = jobsOnServer.slice(1);
    const feed = scriptedFeed(() => page(server));
    await feed.refresh();
    render(<DriverFeed feed={feed} userRole="driver" />);
    server = jobsOnServer;
    await act(() => feed.checkNew());
    expect(titles()).toHaveLength(2);
    fireEvent.click(screen.getByText('1件の新着求人'));
    expect(titles()).toHaveLength(3);
  });

  it('keeps the cached list with a notice when the server cannot be reached', async () => {
    localStorage.setItem(FEED_CACHE_KEY, JSON.stringify([{ id: 'cached', title: '保存済みの求人', company: 'A', salary: '', branches: [] }]));
    const feed = scriptedFeed(() => { throw new TypeError('Failed to fetch'); });
    await feed.refresh();
    render(<DriverFeed feed={feed} userRole="driver" />);
    expect(titles()).toEqual(['保存済みの求人']);
    expect(screen.getByRole('status').textContent).toContain('オフライン');
  });

  it('shows the error card with a retry when nothing is cached', async () => {
    let up = false;
    const feed = scriptedFeed(() => { if (!up) throw new TypeError('Failed to fetch'); return page(jobsOnServer); });
    await feed.refresh();
    render(<DriverFeed feed={feed} userRole="driver" />);
    expect(screen.getByRole('alert').textContent).toContain('求人一覧の読み込みに失敗しました');
    up = true;
    await act(async () => fireEvent.click(screen.getByText('再読み込み')));
    expect(titles()).toHaveLength(3);
  });

  it('hides a blocked company at once and shows it again when unblocked', async () => {
    const feed = scriptedFeed(() => page(jobsOnServer));
    await feed.refresh();
    render(<DriverFeed feed={feed} userRole="driver" />);
    act(() => blockTarget('company', 'co-sakura'));
    expect(titles()).toEqual(['大型トラック']);
    act(() => unblockTarget('company', 'co-sakura'));
    expect(titles()).toHaveLength(3);
  });
});
