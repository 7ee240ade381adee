import { beforeEach, describe, expect, it } from 'vitest';
import { loadPendingApply, PENDING_APPLY_BACKUP_KEY, PENDING_APPLY_KEY, savePendingApply } from './pendingApply';

const JOB = { id: 'job_1', title: '大型ドライバー', logo: `data:image/png;base64,${'A'.repeat(9000)}`, description: '長い説明', branches: [] };
const MINUTE = 60_000;

beforeEach(() => {
  localStorage.clear();
  sessionStorage.clear();
});

describe('PendingApply', () => {
  it('stores a slim snapshot without large inline images and without the prompt flag', () => {
    savePendingApply({ type: 'job', item: JOB, opts: { branchId: 'b1', promptedCompleteProfile: true } }, 1000);
    const stored = JSON.parse(sessionStorage.getItem(PENDING_APPLY_KEY)!);
    expect(stored).toMatchObject({ type: 'job', id: 'job_1', branchId: 'b1', savedAt: 1000, opts: { branchId: 'b1' } });
    expect(stored.opts).not.toHaveProperty('promptedCompleteProfile');
    expect(stored.itemSnapshot).toEqual({ id: 'job_1', title: '大型ドライバー', branches: [], _slimmed: true });
    expect(localStorage.getItem(PENDING_APPLY_BACKUP_KEY)).toBe(sessionStorage.getItem(PENDING_APPLY_KEY));
  });

  it.each([
    ['31 minutes old in the same tab survives', 31 * MINUTE, true, 'job_1'],
    ['31 minutes old after a restart (backup only) is discarded', 31 * MINUTE, false, null],
    ['29 minutes old after a restart comes from the backup', 29 * MINUTE, false, 'job_1'],
    ['over 2 hours old in the same tab is discarded', 121 * MINUTE, true, null],
    ['dated 2 minutes in the future is discarded', -2 * MINUTE, true, null],
  ])('%s', (_name, age, sameTab, expectedId) => {
    const now = Date.parse('2026-12-13T09:00:00Z');
    savePendingApply({ type: 'job', item: JOB }, now - age);
    if (!sameTab) sessionStorage.clear();
    expect(loadPendingApply(now)?.id ?? null).toBe(expectedId);
    if (expectedId === null) {
      expect(sessionStorage.getItem(PENDING_APPLY_KEY)).toBeNull();
      expect(localStorage.getItem(PENDING_APPLY_BACKUP_KEY)).toBeNull();
    }
  });

  it('clears both copies when an intent has no id', () => {
    savePendingApply({ type: 'job', item: JOB });
    savePendingApply({ type: 'job', item: { title: 'no id' } });
    expect(sessionStorage.getItem(PENDING_APPLY_KEY)).toBeNull();
    expect(localStorage.getItem(PENDING_APPLY_BACKUP_KEY)).toBeNull();
  });
});
