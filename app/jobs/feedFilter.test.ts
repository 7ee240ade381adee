// The feed predicate with the engine: search in any UI language, the salary chip, branch-only jobs,
// radius with approximate coordinates, and the block list.
import { beforeAll, describe, expect, it } from 'vitest';
import { blockTarget, unblockTarget } from './blockList';
import { filterFeedJobs, type FeedFilterInput } from './feedFilter';
import { normalizeJobListing } from './normalize';
import { loadTestEngine } from '../platform/testing/engine';
import type { JobListing, RawRecord } from './types';

beforeAll(loadTestEngine);

const jobs = (raws: RawRecord[]) => raws.map((r) => normalizeJobListing(r)!) as JobListing[];
const base: FeedFilterInput = {
  query: '', language: 'ja', verifiedOnly: false, role: 'driver', profile: null, agencyFilter: 'all',
  criteria: {}, location: {}, sortBy: 'newest',
};
const ids = (list: JobListing[]) => list.map((j) => j.id).sort();

const feed = jobs([
  { id: 'tokyo-oogata', title: '大型ドライバー', prefecture: '東京都', city: '江東区', salary: '月給25万円〜30万円', authorId: 'co-x', lat: 35.64, lng: 139.82 },
  { id: 'tokyo-other', title: '2t配送', prefecture: '東京都', city: '大田区', salary: '時給1,200円', authorId: 'co-x' },
  { id: 'osaka-oogata', title: '大型トラック', prefecture: '大阪府', salary: '日給12000円', lat: 35.6812, lng: 139.7671 },
  { id: 'yearly', title: '幹線輸送', prefecture: '愛知県', salary: '年収360万円' },
  { id: 'year-only', title: '新卒', prefecture: '愛知県', salary: '2025年度採用' },
  { id: 'branches', title: '4t配送', prefecture: '東京都', hiringScope: 'branch',
    branches: [{ name: '札幌営業所', prefecture: '北海道', city: '札幌市' }, { name: '仙台営業所', prefecture: '宮城県', city: '仙台市' }] },
]);

describe('feed predicate', () => {
  it.each(['ja', 'ru', 'zh', 'ne', 'en'])('"tokyo 大型" finds the same job in %s', (language) => {
    expect(ids(filterFeedJobs(feed, { ...base, query: 'tokyo 大型', language }))).toEqual(['tokyo-oogata']);
  });

  it('the ¥250,000+ chip passes the monthly, daily and yearly jobs only', () => {
    expect(ids(filterFeedJobs(feed, { ...base, criteria: { minSalary: 250000 } }))).toEqual(['osaka-oogata', 'tokyo-oogata', 'yearly']);
  });

  it('a branch-only job matches its branches, not its head office', () => {
    const at = (selectedPrefecture: string) => ids(filterFeedJobs(feed, { ...base, location: { selectedPrefecture } }));
    expect(at('hokkaido')).toEqual(['branches']);
    expect(at('miyagi')).toEqual(['branches']);
    expect(at('tokyo')).toEqual(['tokyo-oogata', 'tokyo-other']);
    expect(ids(filterFeedJobs(feed, { ...base, query: '東京' }))).toEqual(['tokyo-oogata', 'tokyo-other']);
  });

  it('a job placed approximately at its capital is outside a 1 km radius around it', () => {
    const osaka = feed.find((j) => j.id === 'osaka-oogata')!;
    const near = filterFeedJobs(feed, { ...base, location: { userCoords: { lat: osaka.lat!, lng: osaka.lng! }, maxRadiusKm: 1 } });
    expect(ids(near)).not.toContain('osaka-oogata');
  });

  it('blocking a company hides all its jobs, unblocking brings them back', () => {
    blockTarget('company', 'co-x');
    expect(ids(filterFeedJobs(feed, base))).not.toContain('tokyo-oogata');
    expect(ids(filterFeedJobs(feed, base))).not.toContain('tokyo-other');
    unblockTarget('company', 'co-x');
    expect(ids(filterFeedJobs(feed, base))).toContain('tokyo-other');
  });

  it('sorts by monthly equivalent', () => {
    const order = filterFeedJobs(feed, { ...base, sortBy: 'salary_high' }).map((j) => j.id);
    expect(order.slice(0, 3)).toEqual(['yearly', 'osaka-oogata', 'tokyo-oogata']);
  });
});
