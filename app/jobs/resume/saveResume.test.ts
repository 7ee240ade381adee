import { afterEach, describe, expect, it, vi } from 'vitest';
import { saveResumeBlob } from './saveResume';

describe('saveResumeBlob', () => {
  afterEach(() => {
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  it('refuses a missing blob', () => {
    expect(() => saveResumeBlob(null, 'Ali')).toThrow('saveResumeBlob: blob is required');
  });

  it('downloads under the cleaned name and releases the URL afterwards', () => {
    vi.useFakeTimers();
    const created = vi.fn(() => 'blob:test/1');
    const revoked = vi.fn();
    Object.assign(URL, { createObjectURL: created, revokeObjectURL: revoked });
    const clicked: string[] = [];
    vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
      clicked.push(this.download);
    });
    expect(saveResumeBlob(new Blob(['%PDF']), 'Ali  Valiyev.pdf')).toBe('Rirekisho_Ali_Valiyev.pdf');
    expect(clicked).toEqual(['Rirekisho_Ali_Valiyev.pdf']);
    expect(document.querySelector('a[download]')).toBeNull();
    expect(revoked).not.toHaveBeenCalled();
    vi.advanceTimersByTime(60_000);
    expect(revoked).toHaveBeenCalledWith('blob:test/1');
  });

  it('hands the document to a tab opened in advance', () => {
    Object.assign(URL, { createObjectURL: () => 'blob:test/2', revokeObjectURL: () => undefined });
    const tab = { closed: false, location: { href: '' } } as unknown as Window;
    saveResumeBlob(new Blob(['%PDF']), '...', { targetWindow: tab });
    expect(tab.location.href).toBe('blob:test/2');
  });
});
