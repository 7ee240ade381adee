// The jobs tab over a scripted feed: cards, search, the new-jobs pill, the cached list when the server
// is down, the block list taking effect without a reload, and filters held by the application root.
import { useState } from 'react';
import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { changeLanguage, initI18n } from '../i18n';
import { blockTarget, unblockTarget } from './blockList';
import DriverFeed, { type DriverFeedProps } from './DriverFeed';
import { emptyFeedRootFilters, type FeedRootFilters } from './feedFilterState';
import { FEED_CACHE_KEY, JobFeed } from './jobFeed';
import { loadTestEngine } from '../platform/testing/engine';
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

describe('DriverFeed', { timeout: 60_000 }, () => {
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

/** The application root's part: it holds every filter, and the feed may come and go (a tab switch). */
function RootHeld({ feed, shown = true, segment: initialSegment = 'all' }: { feed: JobFeed; shown?: boolean; segment?: string }) {
  const [segment, setSegment] = useState(initialSegment);
  const [prefecture, setPrefecture] = useState('all');
  const [query, setQuery] = useState('');
  const [root, setRoot] = useState<FeedRootFilters>(emptyFeedRootFilters);
  const set = <K extends keyof FeedRootFilters>(key: K) => (value: FeedRootFilters[K]) => setRoot((r) => ({ ...r, [key]: value }));
  const props: DriverFeedProps = {
    feed, userRole: 'driver', searchQuery: query, setSearchQuery: setQuery, activeSegment: segment, setActiveSegment: setSegment,
    selectedPrefecture: prefecture, setSelectedPrefecture: setPrefecture, filters: root.filters, setFilters: set('filters'),
    selectedLicenses: root.licenses, setSelectedLicenses: set('licenses'), minSalary: root.minSalary, setMinSalary: set('minSalary'),
    selectedLangLevel: root.langLevel, setSelectedLangLevel: set('langLevel'), selectedBenefits: root.benefits, setSelectedBenefits: set('benefits'),
  };
  return shown ? <DriverFeed {...props} /> : null;
}

const statusBar = () => within(screen.getByRole('region', { name: '絞り込み中の条件' }));

// Rendering the whole panel and the engine's city tree is slow on a busy machine; the guard is generous.
describe('filters held at the root', { timeout: 60_000 }, () => {
  const kinds: RawRecord[] = [
    { ...jobsOnServer[0], type: '正社員', licenses: ['lic_oogata'] },
    { ...jobsOnServer[1], type: 'アルバイト', licenses: ['lic_futsu'] },
    { ...jobsOnServer[2], type: '正社員', licenses: ['lic_oogata'], isInternational: true },
  ];

  it('keeps the city picked in the tree and the chips when the feed is rebuilt', async () => {
    const feed = scriptedFeed(() => page(kinds));
    await feed.refresh();
    const { rerender } = render(<RootHeld feed={feed} />);
    fireEvent.click(screen.getByRole('button', { name: /絞り込み/ }));
    fireEvent.change(screen.getByRole('combobox', { name: '勤務地' }), { target: { value: 'tokyo' } });
    fireEvent.click(screen.getByRole('button', { name: /市区町村を選ぶ/ }));
    const tree = within(screen.getByRole('dialog', { name: '市区町村' }));
    fireEvent.click(tree.getByRole('button', { name: '東京23区の区を表示' }));
    fireEvent.click(tree.getByRole('checkbox', { name: '江東区' }));
    fireEvent.click(tree.getByRole('button', { name: '決定' }));
    fireEvent.click(screen.getByRole('button', { name: '¥250,000+' }));
    expect(titles()).toEqual(['大型ドライバー']);

    rerender(<RootHeld feed={feed} shown={false} />);
    rerender(<RootHeld feed={feed} />);
    expect(titles()).toEqual(['大型ドライバー']);
    expect(statusBar().getByRole('button', { name: '江東区を外す' })).toBeTruthy();
    expect(statusBar().getByRole('button', { name: '¥250,000+を外す' })).toBeTruthy();
  });

  it('shows a segment chosen elsewhere as a chip; the chip and the reset both clear it', async () => {
    const feed = scriptedFeed(() => page(kinds));
    await feed.refresh();
    render(<RootHeld feed={feed} segment="international" />);
    expect(titles()).toEqual(['大型トラック']);
    fireEvent.click(statusBar().getByRole('button', { name: '海外から応募できるを外す' }));
    expect(titles()).toHaveLength(3);

    fireEvent.click(screen.getByRole('button', { name: /絞り込み/ }));
    const panel = within(screen.getByRole('region', { name: '絞り込み' }));
    fireEvent.click(panel.getByRole('button', { name: '海外から応募できる' }));
    fireEvent.click(panel.getByRole('button', { name: 'N2以上' }));
    expect(titles()).toEqual(['大型トラック']);
    fireEvent.click(statusBar().getByRole('button', { name: '条件をリセット' }));
    expect(titles()).toHaveLength(3);
    expect(statusBar().queryAllByRole('listitem')).toHaveLength(0);
  });

  it('counts waiting jobs in the pill against every filter in force', async () => {
    let server = kinds;
    const feed = scriptedFeed(() => page(server));
    await feed.refresh();
    render(<RootHeld feed={feed} segment="permanent" />);
    server = [
      { id: 'new-permanent', title: '新着 正社員', company: 'A', type: '正社員', salary: '月給30万円', publishedAt: '2026-03-02T09:00:00Z' },
      { id: 'new-parttime', title: '新着 アルバイト', company: 'A', type: 'アルバイト', salary: '時給1,300円', publishedAt: '2026-03-02T09:01:00Z' },
      ...kinds,
    ];
    await act(() => feed.checkNew());
    fireEvent.click(screen.getByText('1件の新着求人'));
    expect(titles()).toContain('新着 正社員');
    expect(titles()).not.toContain('新着 アルバイト');
  });

  it('says "1 job" in English, not "1 jobs"', async () => {
    const feed = scriptedFeed(() => page(jobsOnServer));
    await feed.refresh();
    await changeLanguage('en');
    render(<DriverFeed feed={feed} userRole="driver" searchQuery="osaka" setSearchQuery={() => {}} />);
    expect(screen.getByText('1 job')).toBeTruthy();
  });
});
