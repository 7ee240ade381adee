import { beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { loadTestEngine } from '../../platform/testing/engine';
import {
  PREP_DRAFT_EVENT,
  buildSharePackage,
  importPrepDraft,
  loadPrepDraft,
  prepDraftKey,
  prepDraftOwner,
  savePrepDraft,
  shareCodeOf,
} from './prepDraft';

beforeAll(loadTestEngine);
beforeEach(() => localStorage.clear());

const now = new Date('2026-06-01T03:00:00Z');

describe('the prep draft', () => {
  it('belongs to the user, or to nobody for guests', () => {
    expect(prepDraftOwner(null, { id: 'u1', email: 'a@b.c' })).toBe('u1');
    expect(prepDraftOwner('guest', { email: 'a@b.c' })).toBe('a@b.c');
    expect(prepDraftOwner('anon_candidate')).toBe('');
    expect(prepDraftKey('')).toBe('zelvo_ssw_prep_draft_v1');
    expect(prepDraftKey('u1')).toBe('zelvo_ssw_prep_draft_v1:u1');
  });

  it('is stored merged and without personal numbers, and announces each save', () => {
    const heard = vi.fn();
    window.addEventListener(PREP_DRAFT_EVENT, heard);
    savePrepDraft('u1', { visaStatus: '留学', candidatePassport: { jlptLevel: 'N4', passportNumber: 'AA1234567' } }, { now });
    savePrepDraft('u1', { myNumber: '123412341234', candidatePassport: { targetSector: 'bus' } }, { now });
    window.removeEventListener(PREP_DRAFT_EVENT, heard);
    expect(heard).toHaveBeenCalledTimes(2);
    expect(loadPrepDraft('u1')).toEqual({
      visaStatus: '留学',
      candidatePassport: { jlptLevel: 'N4', targetSector: 'bus' },
      updatedAt: '2026-06-01T03:00:00.000Z',
    });
    expect(localStorage.getItem(prepDraftKey('u1'))).not.toMatch(/AA1234567|123412341234/);
  });

  it('is not written in read-only modes', () => {
    savePrepDraft('u1', { visaStatus: '留学' }, { readOnly: true });
    expect(loadPrepDraft('u1')).toEqual({});
  });
});

describe('sharing and importing', () => {
  const draft = {
    fullName: '山田 太郎',
    candidatePassport: { fullNameCyrillic: 'Алимов Анвар Рустамович', passportNumber: 'AB7654321', residenceCardNumber: 'UH12345678CD', visaStatus: '特定活動' },
    zairyuCardNumber: 'UH12345678CD',
  };

  it('restores a shared code without passport and residence-card numbers, names intact', () => {
    // A package made elsewhere may still carry the numbers: build it by hand, as an older app would.
    const code = 'ZELVO-SSW:' + Buffer.from(JSON.stringify({ format: 'zelvo-ssw-prep-v1', version: 1, exportedAt: '2026-05-30T00:00:00Z', senderName: 'Анвар', senderRole: 'driver', draft })).toString('base64');
    const result = importPrepDraft('u2', `Here is my passport: ${code}`, { now });
    expect(result.ok).toBe(true);
    const stored = loadPrepDraft('u2');
    expect(stored.fullName).toBe('山田 太郎');
    expect(stored.candidatePassport).toEqual({ fullNameCyrillic: 'Алимов Анвар Рустамович', visaStatus: '特定活動' });
    expect(stored).not.toHaveProperty('zairyuCardNumber');
    expect(stored.lastImportedFrom).toBe('Анвар');
    expect(stored.sharedMeta).toEqual({ senderName: 'Анвар', senderRole: 'driver', exportedAt: '2026-05-30T00:00:00Z', importedAt: '2026-06-01T03:00:00.000Z' });
  });

  it('round-trips our own share code and merges over the stored draft', () => {
    savePrepDraft('u3', { candidatePassport: { targetSector: 'taxi', jlptLevel: 'N3' } }, { now });
    const pkg = buildSharePackage(draft, 'Алимов Анвар', '', now);
    expect(pkg.senderRole).toBe('driver');
    expect(JSON.stringify(pkg)).not.toMatch(/AB7654321|UH12345678CD/);
    expect(importPrepDraft('u3', shareCodeOf(pkg), { now }).ok).toBe(true);
    expect(loadPrepDraft('u3').candidatePassport).toEqual({ targetSector: 'taxi', jlptLevel: 'N3', fullNameCyrillic: 'Алимов Анвар Рустамович', visaStatus: '特定活動' });
  });

  it('takes a bare draft object or JSON text, and names what is wrong with anything else', () => {
    expect(importPrepDraft('u4', { visaStatus: 'ssw1' }, { now })).toMatchObject({ ok: true, draft: { visaStatus: 'ssw1', lastImportedFrom: 'shared' } });
    expect(importPrepDraft('u4', '{"jlptLevel":"N2"}', { now }).ok).toBe(true);
    expect(importPrepDraft('u4', '   ')).toEqual({ ok: false, error: 'EMPTY_INPUT' });
    expect(importPrepDraft('u4', null)).toEqual({ ok: false, error: 'EMPTY_INPUT' });
    expect(importPrepDraft('u4', '{broken')).toEqual({ ok: false, error: 'INVALID_JSON' });
    expect(importPrepDraft('u4', 'ZELVO-SSW:%%%')).toEqual({ ok: false, error: 'INVALID_JSON' });
    expect(importPrepDraft('u4', '[1,2]')).toEqual({ ok: false, error: 'INVALID_FORMAT' });
    expect(loadPrepDraft('u4')).toMatchObject({ visaStatus: 'ssw1', jlptLevel: 'N2' });
  });
});
