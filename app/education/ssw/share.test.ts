import { beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { loadTestEngine } from '../../platform/testing/engine';
import { importPrepDraft, loadPrepDraft } from './prepDraft';
import { sharePrepDraft, SHARE_TITLE } from './share';

beforeAll(loadTestEngine);
beforeEach(() => localStorage.clear());

const now = new Date('2026-12-01T03:00:00Z');
const draft = { fullName: '山田 太郎', candidatePassport: { fullNameCyrillic: 'Алимов Анвар', passportNumber: 'AB7654321' } };

function fakeNavigator({ share, canShareFiles = true, clipboard = true }: { share?: (data: ShareData) => Promise<void>; canShareFiles?: boolean; clipboard?: boolean }) {
  const copied: string[] = [];
  return {
    copied,
    navigator: {
      share,
      canShare: () => canShareFiles,
      clipboard: { writeText: clipboard ? async (text: string) => { copied.push(text); } : async () => { throw new Error('denied'); } },
    } as unknown as Navigator,
  };
}

describe('sharing the draft', () => {
  it('uses the share sheet with the code and the file, copies the code, and downloads nothing', async () => {
    const shared: ShareData[] = [];
    const { navigator, copied } = fakeNavigator({ share: async (data) => { shared.push(data); } });
    const download = vi.fn();
    const result = await sharePrepDraft(draft, 'Анвар', 'driver', { navigator, download, now });
    expect(result).toMatchObject({ ok: true, sharedViaNavigator: true, copiedToClipboard: true, downloaded: false, fileName: 'zelvo-ssw-prep-2026-12-01.json' });
    expect(shared[0].title).toBe(SHARE_TITLE);
    expect(shared[0].text).toBe(result.shareCode);
    expect(shared[0].files?.[0].name).toBe('zelvo-ssw-prep-2026-12-01.json');
    expect(copied).toEqual([result.shareCode]);
    expect(download).not.toHaveBeenCalled();
    expect(result.jsonString).not.toContain('AB7654321');
  });

  it('downloads the file when there is no share sheet or it fails, and counts what worked', async () => {
    const download = vi.fn();
    const none = await sharePrepDraft(draft, '', '', { navigator: fakeNavigator({ clipboard: false }).navigator, download, now });
    expect(none).toMatchObject({ ok: true, sharedViaNavigator: false, copiedToClipboard: false, downloaded: true });
    expect(download).toHaveBeenCalledWith(expect.any(Blob), 'zelvo-ssw-prep-2026-12-01.json');

    const failing = await sharePrepDraft(draft, '', '', { navigator: fakeNavigator({ share: async () => { throw new Error('not allowed'); } }).navigator, download, now });
    expect(failing).toMatchObject({ sharedViaNavigator: false, copiedToClipboard: true, downloaded: true });

    // Cancelling the share sheet is the user's answer: nothing is downloaded behind their back.
    const cancelled = await sharePrepDraft(draft, '', '', { navigator: fakeNavigator({ share: async () => { throw new DOMException('cancelled', 'AbortError'); } }).navigator, download, now });
    expect(cancelled).toMatchObject({ sharedViaNavigator: false, copiedToClipboard: true, downloaded: false });
  });

  it('gives a code that another device imports with the names intact', async () => {
    const { shareCode } = await sharePrepDraft(draft, 'Алимов Анвар', 'driver', { navigator: null, download: () => undefined, now });
    expect(importPrepDraft('u9', shareCode, { now }).ok).toBe(true);
    expect(loadPrepDraft('u9')).toMatchObject({ fullName: '山田 太郎', candidatePassport: { fullNameCyrillic: 'Алимов Анвар' }, lastImportedFrom: 'Алимов Анвар' });
  });
});
