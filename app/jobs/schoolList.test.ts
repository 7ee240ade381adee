// The school list: bounded full loads, change loads that drop withdrawn schools, and stale answers
// discarded.
import { beforeAll, describe, expect, it } from 'vitest';
import type { SchoolsPageQuery } from './api';
import { SchoolList } from './schoolList';
import { loadTestEngine } from '../platform/testing/engine';
import { PUBLISHED_SCHOOLS_KEY } from './visibleList';
import type { ListingPage, RawRecord } from './types';

beforeAll(loadTestEngine);

const school = (id: string, extra: RawRecord = {}): RawRecord => ({ id, name: `school ${id}`, courses: ['普通免許'], ...extra });
const page = (items: RawRecord[], nextCursor: string | null = null): ListingPage<RawRecord> => ({ items, nextCursor, serverTime: '2026-03-01T10:00:00Z', legacy: false });

describe('SchoolList', () => {
  it('loads every page up to the bound, without duplicates or inactive schools', async () => {
    const calls: SchoolsPageQuery[] = [];
    const list = new SchoolList({
      storage: null,
      fetchPage: async (q) => {
        calls.push(q);
        const n = Number(q.cursor ?? 0);
        return page([school(`s${n}`), school(`s${n + 1}`), school('paused', { status: 'paused' })], String(n + 1));
      },
    });
    await list.fullLoad();
    expect(calls).toHaveLength(10);
    expect(list.getState().schools.map((s) => s.id)).toHaveLength(11);
    expect(list.getState().schools.some((s) => s.id === 'paused')).toBe(false);
  });

  it('applies changes: withdrawn schools leave the list and the published mirror, new ones come first', async () => {
    const storage = window.localStorage;
    storage.setItem(PUBLISHED_SCHOOLS_KEY, JSON.stringify([{ id: 'a' }, { id: 'local_1' }]));
    let answer = page([school('a'), school('b')]);
    const list = new SchoolList({ storage, fetchPage: async () => answer });
    const removed: string[] = [];
    list.onRemoved = (ids) => removed.push(...ids);
    await list.fullLoad();
    answer = page([school('a', { isActive: false }), school('c'), school('b', { name: 'renamed' })]);
    await list.incrementalLoad();
    expect(list.getState().schools.map((s) => [s.id, s.name])).toEqual([['c', 'school c'], ['b', 'renamed']]);
    expect(JSON.parse(storage.getItem(PUBLISHED_SCHOOLS_KEY)!)).toEqual([{ id: 'local_1' }]);
    expect(removed).toEqual(['a']);
  });

  it('discards the answer of a load that a newer load overtook', async () => {
    let release: (p: ListingPage<RawRecord>) => void = () => {};
    let first = true;
    const list = new SchoolList({
      storage: null,
      fetchPage: () => (first ? ((first = false), new Promise((r) => (release = r))) : Promise.resolve(page([school('new')]))),
    });
    const slow = list.fullLoad();
    await list.fullLoad();
    release(page([school('old')]));
    await slow;
    expect(list.getState().schools.map((s) => s.id)).toEqual(['new']);
  });
});
